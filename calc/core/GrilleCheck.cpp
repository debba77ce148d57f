/*
 * Builds the grille page's check texts from the grille choice: the proposed grille with its own
 * gross area, and that text with the area per grille put in front. Both areas pass through one
 * formatter that rounds them to the shown step and appends the m2 unit. GrilleCheckText builds on
 * ProposedGrilleText, so both stay empty until a proposal exists.
 */
#include "calc/core/GrilleCheck.h"

#include "numbers/NumberText.h"
#include "texts/UserTexts.h"

namespace zef {

namespace {

constexpr double kAreaStep = 0.0001;

std::string SquareMetresText(double area)
{
    double rounded = area;  // kept as it is where the rounding cannot take it
    RoundToStep(area, kAreaStep, rounded);
    return RealToText(rounded) + " " + std::string(Text(UserText::SquareMetres));
}

}  // namespace

std::string ProposedGrilleText(const GrilleSelection& grilles)
{
    // Tested first: when no size fits, SizeArea is empty too, and the test below would hide this
    // notice.
    if (grilles.Size() == Text(UserText::NoStandardSize))
        return std::string(Text(UserText::NoStandardGrilleSize));
    // No proposal yet: Size is still "0" and no area is held.
    if (!grilles.SizeArea())
        return {};
    return std::string(Text(UserText::ProposedGrille)) + " " + grilles.Size() + ", " +
           SquareMetresText(*grilles.SizeArea());
}

std::string GrilleCheckText(const GrilleSelection& grilles)
{
    const std::string proposed = ProposedGrilleText(grilles);
    const std::optional<double> perGrille = grilles.AreaPerGrille();
    // With the no-size notice, the proposed text is not empty, so the area per grille is still
    // shown beside it.
    if (proposed.empty() || !perGrille)
        return {};
    return std::string(Text(UserText::AreaPerGrilleSymbol)) + " = " + SquareMetresText(*perGrille) + "; " + proposed;
}

}  // namespace zef
