#pragma once

#include <string>
#include <string_view>

#include "calc/core/BoilerRoomCalculation.h"
#include "cli/StandardErrorMessages.h"
#include "cli/StandardOutput.h"

namespace zef::cli {

// Calculates one boiler room per data row of a CSV file's bytes (the file named `source`; see
// zef-calc --help for its form). Every room starts from the room as `room` holds it now, takes
// the row's columns and is calculated; one CSV row per room goes to `out`: its inputs, all its
// results and an error column, in the file's encoding (cli/CsvEncoding.h; with its UTF-8 byte
// order mark, when it had one) and with its decimal mark. A bad row is reported on standard
// error with its line number, column and value, and the other rows are still calculated; an
// output that cannot be written ends the batch (`out` keeps why).
// Returns the exit status: kDone, kNotCalculated when a row was bad, kWrongRequest when the
// header cannot be used (cli/ExitStatus.h).
int RunCsvBatch(std::string_view bytes, const std::string& source, BoilerRoomCalculation& room,
                StandardErrorMessages& messages, StandardOutput& out);

}  // namespace zef::cli
