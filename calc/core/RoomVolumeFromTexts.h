#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "calc/core/ValueArguments.h"
#include "numbers/NumberText.h"
#include "platform/MessageService.h"

namespace zef {

// The room volume window's calculation from the texts of its four fields, in their order: the
// width, length and height of the boiler room (m) and the volume of its equipment (m3). Each
// text is judged as a number field judges it, a decimal comma and thousands separators taken as
// the field takes them (NumberFieldInput); the free volume reads a complete number as its
// number and any other text as 0, as the window's fields count an empty or unfinished text. A
// front end that takes complete numbers only refuses the texts by their judgements before it
// evaluates.
class RoomVolumeFromTexts {
public:
    static constexpr std::size_t kTextCount = 4;

    explicit RoomVolumeFromTexts(const std::array<std::string, kTextCount>& texts);

    // Accept for a complete number; Unfinished for the beginning of one ("", "-", "1e"), counted
    // as 0; Revert for any other text, which no field holds, counted as 0 too.
    const std::array<NumberEdit, kTextCount>& Judgements() const { return judgements_; }

    // The volume by the window's formula element (RoomVolumeFormula), not rounded; nothing when
    // the evaluation failed, after its message has been shown through `messages`.
    std::optional<double> Evaluate(MessageService& messages);

private:
    std::array<NumberEdit, kTextCount> judgements_{};
    std::array<HeldArgument, kTextCount> arguments_;
};

}  // namespace zef
