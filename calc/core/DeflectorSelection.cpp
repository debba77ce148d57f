#include "calc/core/DeflectorSelection.h"

#include "calc/core/CountRange.h"
#include "calc/core/DeflectorDiameterTable.h"
#include "params/ParameterNames.h"

namespace zef {

DeflectorSelection::DeflectorSelection(NamedValueStore& store, MessageService& messages)
    : exhaustDiameter_(store.Bind(names::kDeflectorDiameter)), formula_(&messages)
{
    formula_.SetArgumentCount(2);
    formula_.ConnectArgument(1, &exhaustDiameter_);
    formula_.ConnectArgument(2, &countArgument_);
    formula_.SetFormulaText("%1 / %2^0.5");
    formula_.SetResultKind(THIMathParse::ResultKind::Real);
    formula_.SetDefaultValue(0.0);
    formula_.SetAngleUnit(THIMathParse::AngleUnit::Radians);
}

void DeflectorSelection::Refresh()
{
    state_.refreshed = true;
    Propose();
}

void DeflectorSelection::SetCount(int count)
{
    state_.count = ClampCount(count);
    if (state_.refreshed)
        Propose();
}

void DeflectorSelection::Propose()
{
    countArgument_.Set(DataValue::Integer(state_.count));
    formula_.Evaluate();
    if (formula_.LastError())
        return;
    if (auto diameter = ChooseDeflectorDiameter(formula_.LastResult()))
        state_.diameter = std::move(*diameter);
}

}  // namespace zef
