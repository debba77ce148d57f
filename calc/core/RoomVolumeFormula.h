#pragma once

#include <optional>

#include "formula/ArgumentSource.h"
#include "formula/THIMathParse.h"
#include "platform/MessageService.h"

namespace zef {

// The room volume window's formula element: the free volume of the boiler room,
// "%1*%2*%3-%4" = width × length × height − equipment volume (m3), each argument read from its
// source at evaluation time. No error handler is connected, so a failing evaluation (an
// overflow) shows the evaluator's "String-Debug" message through `messages`.
class RoomVolumeFormula {
public:
    RoomVolumeFormula(MessageService& messages, ArgumentSource& width, ArgumentSource& length, ArgumentSource& height,
                      ArgumentSource& equipmentVolume);
    RoomVolumeFormula(const RoomVolumeFormula&) = delete;
    RoomVolumeFormula& operator=(const RoomVolumeFormula&) = delete;

    // The volume, not rounded; nullopt when the evaluation failed (its message has been shown).
    std::optional<double> Evaluate();

private:
    THIMathParse formula_;
};

}  // namespace zef
