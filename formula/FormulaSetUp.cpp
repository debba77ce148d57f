/*
 * Configures a formula element with its argument slots, their sources in order, an optional text,
 * a real result, default 0 and radians.
 */
#include "formula/FormulaSetUp.h"

namespace zef {

void SetUpFormula(THIMathParse& element, std::initializer_list<ArgumentSource*> arguments, std::string_view formulaText)
{
    // Must come before the connections, which ignore slots beyond the count.
    element.SetArgumentCount(static_cast<int>(arguments.size()));
    int slot = 1;
    for (ArgumentSource* argument : arguments)
        element.ConnectArgument(slot++, argument);
    if (!formulaText.empty())
        element.SetFormulaText(formulaText);
    element.SetResultKind(THIMathParse::ResultKind::Real);
    element.SetDefaultValue(0.0);
    element.SetAngleUnit(THIMathParse::AngleUnit::Radians);
}

}  // namespace zef
