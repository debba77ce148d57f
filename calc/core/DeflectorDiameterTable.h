#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zef {

// One standard deflector diameter in millimetres, as the text that is shown and as its number.
struct DeflectorDiameter {
    std::string_view text;
    double millimetres;
};

// The standard deflector diameters, rising strictly from "16" to "1200".
const std::array<DeflectorDiameter, 20>& DeflectorDiameterTable();

// The first standard diameter not smaller than `diameter` (an equal one qualifies); nullopt above
// 1200 mm, in which case the previous proposal stands.
std::optional<std::string> ChooseDeflectorDiameter(double diameter);

}  // namespace zef
