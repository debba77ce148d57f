/*
 * Wraps one parsed formula over four argument sources and turns its evaluation into an optional
 * volume.
 */
#include "calc/core/RoomVolumeFormula.h"

#include "formula/FormulaSetUp.h"

namespace zef {

RoomVolumeFormula::RoomVolumeFormula(MessageService& messages, ArgumentSource& width, ArgumentSource& length,
                                     ArgumentSource& height, ArgumentSource& equipmentVolume)
    : formula_(&messages)
{
    // The sources are bound in the order %1 to %4, so the fourth, equipment volume, is the one
    // subtracted.
    SetUpFormula(formula_, {&width, &length, &height, &equipmentVolume}, "%1*%2*%3-%4");
}

std::optional<double> RoomVolumeFormula::Evaluate()
{
    formula_.Evaluate();
    // The error is checked after each evaluation, so the result of a failed run is not returned.
    if (formula_.LastError())
        return std::nullopt;
    return formula_.LastResult();
}

}  // namespace zef
