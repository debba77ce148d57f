#pragma once

#include <string>

#include "calc/core/BoilerRoomCalculation.h"

namespace zef::cli {

// The room as the window shows it, one line per field: the source data ("Исходные данные",
// the boiler type and each field under its label) and then each result page under its tab's
// caption, each row as "caption: text".
std::string ResultText(const BoilerRoomCalculation& room);

}  // namespace zef::cli
