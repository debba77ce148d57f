#include "calc/core/RoomVolumeFromTexts.h"

#include "calc/core/RoomVolumeFormula.h"

namespace zef {

RoomVolumeFromTexts::RoomVolumeFromTexts(const std::array<std::string, kTextCount>& texts)
{
    for (std::size_t i = 0; i < kTextCount; ++i) {
        DataValue value;  // empty for every text that is no complete number: the formula reads it as 0
        judgements_[i] = JudgeNumberEdit(NumberFieldInput(texts[i]), value);
        arguments_[i].Set(value);
    }
}

std::optional<double> RoomVolumeFromTexts::Evaluate(MessageService& messages)
{
    RoomVolumeFormula formula(messages, arguments_[0], arguments_[1], arguments_[2], arguments_[3]);
    return formula.Evaluate();
}

}  // namespace zef
