#pragma once

#include <string>

#include "formula/FormulaProgram.h"

namespace zef {

// Parses a formula text for an element with `argumentCount` argument slots into the steps its
// evaluation performs, in their order. The parser follows the grammar rule by rule as the
// evaluation would read the text, and writes each step where the evaluation would perform it,
// with the scanner's position at that moment; where the text stops being a formula, it records
// the error and its position, so that an evaluation of the parsed form reads the same arguments
// and meets the same first fault as one that reads the text afresh.
FormulaProgram ParseFormula(const std::string& text, int argumentCount);

}  // namespace zef
