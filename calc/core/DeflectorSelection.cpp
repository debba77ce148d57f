#include "calc/core/DeflectorSelection.h"

#include "calc/core/DeflectorDiameterTable.h"
#include "params/ParameterNames.h"

namespace zef {

DeflectorSelection::DeflectorSelection(NamedValueStore& store, MessageService& messages)
    : diameter_(store.Bind(names::kDeflectorDiameter)), formula_(&messages)
{
    formula_.SetArgumentCount(2);
    formula_.ConnectArgument(1, &diameter_);
    formula_.ConnectArgument(2, &count_);
    formula_.SetFormulaText("%1 / %2^0.5");
    formula_.SetResultKind(THIMathParse::ResultKind::Real);
    formula_.SetDefaultValue(0.0);
    formula_.SetAngleUnit(THIMathParse::AngleUnit::Radians);
}

std::optional<std::string> DeflectorSelection::Propose(int count)
{
    count_.Set(DataValue::Integer(count));
    formula_.Evaluate();
    if (formula_.LastError())
        return std::nullopt;
    return ChooseDeflectorDiameter(formula_.LastResult());
}

}  // namespace zef
