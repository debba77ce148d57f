#pragma once

#include <string>

#include "calc/core/BoilerRoomCalculation.h"

namespace zef::cli {

// The line for a calculation that did not complete: "not calculated: " and the names of the
// steps that failed, separated by "; "; for a refused source value, the window's message that
// names its field.
std::string NotCalculatedMessage(const BoilerRoomCalculation& room, const CalculationOutcome& outcome);

}  // namespace zef::cli
