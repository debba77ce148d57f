#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zef {

// One standard louver grille: its size text (width "х" height in millimetres, with the Cyrillic
// letter "х") and the two numbers of that text.
struct GrilleSize {
    std::string_view sizeText;
    int width;   // mm
    int height;  // mm

    // The grille's own gross area, exact in whole square millimetres.
    constexpr std::int64_t AreaInSquareMillimetres() const { return std::int64_t{width} * height; }
    // The same area in m2, for showing it.
    double AreaInSquareMetres() const;
};

// The standard grille sizes, in the order in which they are offered: their areas rise strictly.
const std::array<GrilleSize, 20>& GrilleSizeTable();

// The area each of `count` grilles must have: the number read from the grille-area field's text
// divided by the count (at least 1); nullopt when the quotient is no finite number, in which case
// no size is proposed.
std::optional<double> AreaPerGrille(std::string_view grilleAreaText, int count);

// The first size of the table, in its order, whose own gross area is not smaller than the area
// per grille: the number of the grille-area field's text divided by `count`. The comparison is
// exact: that number, as its number text, against the size's whole square millimetres times the
// count, so that an area per grille equal to a size's own area takes that size. nullopt when no
// size covers it (more than the 3.2 m2 of "2000х1600" per grille).
std::optional<GrilleSize> ChooseGrilleSize(std::string_view grilleAreaText, int count);

}  // namespace zef
