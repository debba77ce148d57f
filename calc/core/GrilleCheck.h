#pragma once

#include <string>

#include "calc/core/GrilleSelection.h"

namespace zef {

// What the proposed grille offers, for checking it against the area each grille must have:
// "решетка 300х200, 0.06 м2" (its size and its own gross area), "размер решетки не найден" when
// no standard size covers the area, and the empty text before the first proposal.
std::string ProposedGrilleText(const GrilleSelection& grilles);

// The check the grille page shows: the area per grille, rounded to 0.0001 m2 as the note prints
// it, beside what the proposed grille offers ("F1 = 0.0441 м2; решетка 300х200, 0.06 м2"); the
// empty text before the first proposal.
std::string GrilleCheckText(const GrilleSelection& grilles);

}  // namespace zef
