#include "calc/core/RoomVolumeFormula.h"

namespace zef {

RoomVolumeFormula::RoomVolumeFormula(MessageService& messages, ArgumentSource& width,
                                     ArgumentSource& length, ArgumentSource& height,
                                     ArgumentSource& equipmentVolume)
    : formula_(&messages)
{
    formula_.SetArgumentCount(4);
    formula_.ConnectArgument(1, &width);
    formula_.ConnectArgument(2, &length);
    formula_.ConnectArgument(3, &height);
    formula_.ConnectArgument(4, &equipmentVolume);
    formula_.SetFormulaText("%1*%2*%3-%4");
    formula_.SetResultKind(THIMathParse::ResultKind::Real);
    formula_.SetDefaultValue(0.0);
    formula_.SetAngleUnit(THIMathParse::AngleUnit::Radians);
}

std::optional<double> RoomVolumeFormula::Evaluate()
{
    formula_.Evaluate();
    if (formula_.LastError())
        return std::nullopt;
    return formula_.LastResult();
}

}  // namespace zef
