/*
 * Describes the four result pages as constant row tables, top to bottom. It turns each row into
 * the text its field shows, and for the two proposal rows into the hint that may replace that
 * text. Named-value rows carry a value name and are read from the calculation's store. The other
 * rows carry a null name and are answered by the grille or deflector choice. kTabTexts holds one
 * entry per page, and ResultTabTexts looks an entry up by its page.
 */
#include "calc/core/ResultTabs.h"

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/core/GrilleCheck.h"
#include "numbers/NumberText.h"
#include "params/ParameterNames.h"

namespace zef {

namespace {

constexpr ResultRow kGeneralRows[] = {
    {UserText::GasConsumptionCaption, RowContent::NamedValue, names::kGasConsumption},
    {UserText::CombustionAirCaption, RowContent::NamedValue, names::kCombustionAir},
    {UserText::SupplyAirCaption, RowContent::NamedValue, names::kSupplyAir},
    {UserText::ExhaustAirCaption, RowContent::NamedValue, names::kExhaustAir},
};

// Only the first two rows come from the store; the count, size and check are computed by the
// grille choice.
constexpr ResultRow kGrilleRows[] = {
    {UserText::FreeSectionCaption, RowContent::NamedValue, names::kGrilleFreeSection},
    {UserText::GrilleAreaCaption, RowContent::NamedValue, names::kGrilleArea},
    {UserText::GrilleCountCaption, RowContent::GrilleCount, nullptr},
    {UserText::GrilleSizeCaption, RowContent::GrilleSize, nullptr},
    {UserText::GrilleCheckCaption, RowContent::GrilleCheck, nullptr},
};

constexpr ResultRow kDeflectorRows[] = {
    {UserText::ComputedDiameterCaption, RowContent::NamedValue, names::kDeflectorDiameter},
    {UserText::DeflectorCountCaption, RowContent::DeflectorCount, nullptr},
    {UserText::RequiredDiameterCaption, RowContent::DeflectorDiameter, nullptr},
};

constexpr ResultRow kGlazingRows[] = {
    {UserText::SmallRoomsGlazingCaption, RowContent::NamedValue, names::kGlazingSmall},
    {UserText::BuiltInRoomsGlazingCaption, RowContent::NamedValue, names::kGlazingBuiltIn},
};

// One entry for each of the four pages. Each rows span points into a namespace-scope array above,
// so the spans stay valid for the whole program.
constexpr EnumTable<&ResultTabText::page> kTabTexts{{
    {ResultTab::General, UserText::GeneralTab, kGeneralRows},
    {ResultTab::Grille, UserText::GrilleTab, kGrilleRows},
    {ResultTab::Deflector, UserText::DeflectorTab, kDeflectorRows},
    {ResultTab::Glazing, UserText::GlazingTab, kGlazingRows},
}};

}  // namespace

const ResultTabText& ResultTabTexts(ResultTab tab) { return kTabTexts[tab]; }

std::string ResultRowText(const BoilerRoomCalculation& calculation, const ResultRow& row)
{
    switch (row.content) {
    // Breaks out so that the store read after the switch serves this case; every other case
    // returns directly.
    case RowContent::NamedValue:
        break;
    case RowContent::GrilleCount:
        return IntegerToText(calculation.Grilles().Count());
    case RowContent::GrilleSize:
        return calculation.Grilles().Size();
    case RowContent::GrilleCheck:
        return GrilleCheckText(calculation.Grilles());
    case RowContent::DeflectorCount:
        return IntegerToText(calculation.Deflectors().Count());
    case RowContent::DeflectorDiameter:
        return calculation.Deflectors().Diameter();
    }
    // The row's name is bound afresh at each call rather than held.
    return AsText(calculation.Store().Bind(row.namedValue).Read());
}

std::optional<UserText> ResultRowHint(const BoilerRoomCalculation& calculation, const ResultRow& row)
{
    // Raising the count is only offered where it helps: not at the largest count, nor when even
    // the largest count finds no standard size.
    if (row.content == RowContent::GrilleSize && calculation.Grilles().Size() == Text(UserText::NoStandardSize)) {
        // Example: 10 m2 at 2 grilles is 5 m2 each, above the 3.2 m2 of 2000х1600, so no size
        // fits. At 4 grilles it is 2.5 m2 each, which fits, so the hint to raise the count is
        // chosen.
        return calculation.Grilles().FitsAtTheLargestCount() ? UserText::NoStandardGrilleHint
                                                             : UserText::NoStandardGrilleAtMostHint;
    }
    // The deflector row follows the same rule, with its own choice and texts.
    if (row.content == RowContent::DeflectorDiameter &&
        calculation.Deflectors().Diameter() == Text(UserText::NoStandardSize)) {
        return calculation.Deflectors().FitsAtTheLargestCount() ? UserText::NoStandardDeflectorHint
                                                                : UserText::NoStandardDeflectorAtMostHint;
    }
    return std::nullopt;
}

}  // namespace zef
