#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zef {

// One standard louver grille: its size text (width "х" height in millimetres, with the Cyrillic
// letter "х") and the area in m2 above which the next size takes over. The threshold of a row is
// the gross area of the size in the next row, so a size is proposed for an area per grille from
// its own area up to (not including) the next size's area.
struct GrilleSize {
    std::string_view sizeText;
    double threshold;
};

// The standard grille sizes; the thresholds rise strictly.
const std::array<GrilleSize, 20>& GrilleSizeTable();

// The area each of `count` grilles must have: the number read from the grille-area field's text
// divided by the count (at least 1); nullopt when the quotient is no finite number, in which case
// no size is proposed.
std::optional<double> AreaPerGrille(std::string_view grilleAreaText, int count);

// The size text of the first row whose threshold is strictly greater than `areaPerGrille`;
// nullopt when no row qualifies (4 m2 or more), in which case the previous proposal stands.
std::optional<std::string> ChooseGrilleSize(double areaPerGrille);

}  // namespace zef
