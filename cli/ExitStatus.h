#pragma once

namespace zef::cli {

// zef-calc's exit status, by which scripts tell the outcomes apart.
inline constexpr int kDone = 0;
// A step could not be calculated, a source value is one no boiler room can have, a CSV row was
// bad, or the report could not be written.
inline constexpr int kNotCalculated = 1;
// A wrong command line, or a file of --inputs or --csv that cannot be read or used.
inline constexpr int kWrongRequest = 2;

}  // namespace zef::cli
