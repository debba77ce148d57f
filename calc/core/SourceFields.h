#pragma once

#include <array>
#include <cstddef>

#include "texts/UserTexts.h"

namespace zef {

// The seven number fields of the source data, in the order of the panel from top to bottom.
enum class SourceField { Power, Efficiency, HeatingValue, RoomVolume, AirExchange, AirVelocity, ExcessAir };

inline constexpr std::size_t kSourceFieldCount = 7;

inline constexpr std::array<SourceField, kSourceFieldCount> kSourceFields = {
    SourceField::Power,       SourceField::Efficiency,  SourceField::HeatingValue, SourceField::RoomVolume,
    SourceField::AirExchange, SourceField::AirVelocity, SourceField::ExcessAir,
};

// The order in which the fields are filled from their named values after the saved inputs have
// been loaded.
inline constexpr std::array<SourceField, kSourceFieldCount> kSourceFillOrder = {
    SourceField::RoomVolume,  SourceField::HeatingValue, SourceField::Efficiency, SourceField::Power,
    SourceField::AirExchange, SourceField::AirVelocity,  SourceField::ExcessAir,
};

// A field's named value, which it publishes and is filled from, and the caption of its label.
struct SourceFieldText {
    const char* namedValue;
    UserText caption;
};

const SourceFieldText& SourceFieldTexts(SourceField field);

inline constexpr std::size_t Index(SourceField field) { return static_cast<std::size_t>(field); }

}  // namespace zef
