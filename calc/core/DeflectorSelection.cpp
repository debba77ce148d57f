#include "calc/core/DeflectorSelection.h"

#include <cmath>

#include "calc/core/CountRange.h"
#include "calc/core/DeflectorDiameterTable.h"
#include "formula/FormulaSetUp.h"
#include "params/ParameterNames.h"
#include "texts/UserTexts.h"

namespace zef {

DeflectorSelection::DeflectorSelection(NamedValueStore& store, MessageService& messages)
    : exhaustDiameter_(store.Bind(names::kDeflectorDiameter)), formula_(&messages)
{
    SetUpFormula(formula_, {&exhaustDiameter_, &countArgument_}, "%1 / %2^0.5");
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

bool DeflectorSelection::FitsAtTheLargestCount() const
{
    if (!state_.perDeflector)
        return false;
    // The exhaust's diameter d * sqrt(N) shared by the largest count.
    const double largest = *state_.perDeflector * std::sqrt(state_.count) / std::sqrt(kMaximumCount);
    return ChooseDeflectorDiameter(largest).has_value();
}

void DeflectorSelection::Propose()
{
    countArgument_.Set(DataValue::Integer(state_.count));
    formula_.Evaluate();
    if (formula_.LastError())
        return;
    state_.perDeflector = formula_.LastResult();
    // A room too large for every standard deflector says so: never the diameter of an earlier room.
    state_.diameter =
        ChooseDeflectorDiameter(*state_.perDeflector).value_or(std::string(Text(UserText::NoStandardSize)));
}

}  // namespace zef
