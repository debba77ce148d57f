#pragma once

// The hints (tooltips) of the main window's controls, as the Linux window gives them: balloons
// over the source data, plain boxes over the result pages.

#include <array>
#include <span>

#include "texts/UserTexts.h"

namespace zef::win32::hints {

inline constexpr UserText kBoilerTypeList = UserText::BoilerTypeHint;
inline constexpr UserText kRoomVolumeButton = UserText::RoomVolumeButtonHint;
// In the order of the source fields, top to bottom.
inline constexpr std::array<UserText, 7> kSourceFields{
    UserText::PowerHint,       UserText::EfficiencyHint,  UserText::HeatingValueHint, UserText::RoomVolumeHint,
    UserText::AirExchangeHint, UserText::AirVelocityHint, UserText::ExcessAirHint};

inline constexpr std::array<UserText, 4> kGeneralRows{UserText::GasConsumptionHint, UserText::CombustionAirHint,
                                                      UserText::SupplyAirHint, UserText::ExhaustAirHint};
inline constexpr std::array<UserText, 4> kGrilleRows{UserText::FreeSectionHint, UserText::GrilleAreaHint,
                                                     UserText::GrilleCountHint, UserText::GrilleSizeHint};
inline constexpr std::array<UserText, 3> kDeflectorRows{UserText::ComputedDiameterHint, UserText::DeflectorCountHint,
                                                        UserText::RequiredDiameterHint};
inline constexpr std::array<UserText, 2> kGlazingRows{UserText::SmallRoomsGlazingHint,
                                                      UserText::BuiltInRoomsGlazingHint};
// Each page's rows' hints, in tab order, and the count selectors'.
inline constexpr std::array<std::span<const UserText>, 4> kPageRows{kGeneralRows, kGrilleRows, kDeflectorRows,
                                                                    kGlazingRows};
inline constexpr UserText kGrilleCountSelector = UserText::GrilleCountSelectorHint;
inline constexpr UserText kDeflectorCountSelector = UserText::DeflectorCountSelectorHint;

}  // namespace zef::win32::hints
