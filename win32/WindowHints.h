/*
 * Pairs the main window's controls with their hint texts. Single controls get a constant each, the
 * source data fields get an EnumTable keyed by SourceField, and each result page gets an array of
 * row hints, gathered through spans into an EnumTable keyed by ResultTab.
 */
#pragma once

// The hints (tooltips) of the main window's controls, as the Linux window gives them: balloons
// over the source data, plain boxes over the result pages.

#include <array>
#include <span>

#include "calc/core/ResultTabs.h"
#include "calc/core/SourceFields.h"
#include "texts/EnumTable.h"
#include "texts/UserTexts.h"

namespace zef::win32::hints {

inline constexpr UserText kBoilerTypeList = UserText::BoilerTypeHint;
inline constexpr UserText kRoomVolumeButton = UserText::RoomVolumeButtonHint;
struct SourceFieldHint {
    SourceField field;
    UserText hint;
};
// Each of the seven source fields has exactly one hint.
inline constexpr EnumTable<&SourceFieldHint::field> kSourceFields{{
    {SourceField::Power, UserText::PowerHint},
    {SourceField::Efficiency, UserText::EfficiencyHint},
    {SourceField::HeatingValue, UserText::HeatingValueHint},
    {SourceField::RoomVolume, UserText::RoomVolumeHint},
    {SourceField::AirExchange, UserText::AirExchangeHint},
    {SourceField::AirVelocity, UserText::AirVelocityHint},
    {SourceField::ExcessAir, UserText::ExcessAirHint},
}};

// The sizes 4, 5, 3 and 2 match the counts of layout's rows for the same pages, so row i of a page
// takes hint i.
inline constexpr std::array<UserText, 4> kGeneralRows{UserText::GasConsumptionHint, UserText::CombustionAirHint,
                                                      UserText::SupplyAirHint, UserText::ExhaustAirHint};
inline constexpr std::array<UserText, 5> kGrilleRows{UserText::FreeSectionHint, UserText::GrilleAreaHint,
                                                     UserText::GrilleCountHint, UserText::GrilleSizeHint,
                                                     UserText::GrilleCheckHint};
inline constexpr std::array<UserText, 3> kDeflectorRows{UserText::ComputedDiameterHint, UserText::DeflectorCountHint,
                                                        UserText::RequiredDiameterHint};
inline constexpr std::array<UserText, 2> kGlazingRows{UserText::SmallRoomsGlazingHint,
                                                      UserText::BuiltInRoomsGlazingHint};
// Each result page's rows' hints, top to bottom; then the count selectors'.
struct PageHints {
    ResultTab page;
    // The span views one of the inline constexpr arrays above, which live for the whole program.
    std::span<const UserText> rows;
};
inline constexpr EnumTable<&PageHints::page> kPageRows{{
    {ResultTab::General, kGeneralRows},
    {ResultTab::Grille, kGrilleRows},
    {ResultTab::Deflector, kDeflectorRows},
    {ResultTab::Glazing, kGlazingRows},
}};
// The count selectors' hints are kept apart from the rows, for the grille page and the deflector
// page, whose layout gives each of them a count row.
inline constexpr UserText kGrilleCountSelector = UserText::GrilleCountSelectorHint;
inline constexpr UserText kDeflectorCountSelector = UserText::DeflectorCountSelectorHint;

}  // namespace zef::win32::hints
