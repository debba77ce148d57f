#pragma once

#include <string>

#include "calc/core/BoilerRoomCalculation.h"

namespace zef::cli {

// The room as one JSON object: every named value of the calculation under its name (a number, a
// text where the named value holds one, null while it holds nothing), then the counts and
// proposals of the grille and deflector pages under their captions (the size a text).
std::string ResultJson(const BoilerRoomCalculation& room);

}  // namespace zef::cli
