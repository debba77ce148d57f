#pragma once

#include <initializer_list>
#include <string_view>

#include "formula/ArgumentSource.h"
#include "formula/THIMathParse.h"

namespace zef {

// Sets up a formula element as every calculation of the program uses one: as many arguments as
// `arguments` names, connected to them in order (%1 to the first), a real result, 0 as the
// result after a failure, angles in radians, and `formulaText` when one is given (a calculation
// that runs several formulas sets each text before evaluating it).
void SetUpFormula(THIMathParse& element, std::initializer_list<ArgumentSource*> arguments,
                  std::string_view formulaText = {});

}  // namespace zef
