#pragma once

#include <array>
#include <cstddef>

#include "texts/EnumTable.h"
#include "texts/UserTexts.h"

namespace zef {

// The seven number fields of the source data, in the order of the panel from top to bottom.
enum class SourceField { Power, Efficiency, HeatingValue, RoomVolume, AirExchange, AirVelocity, ExcessAir, Count };

inline constexpr std::size_t kSourceFieldCount = kEnumeratorCount<SourceField>;

inline constexpr std::array<SourceField, kSourceFieldCount> kSourceFields = Enumerators<SourceField>();

// The order in which the fields are filled from their named values after the saved inputs have
// been loaded.
inline constexpr std::array<SourceField, kSourceFieldCount> kSourceFillOrder = {
    SourceField::RoomVolume,  SourceField::HeatingValue, SourceField::Efficiency, SourceField::Power,
    SourceField::AirExchange, SourceField::AirVelocity,  SourceField::ExcessAir,
};

// A field's named value, which it publishes and is filled from, and the caption of its label.
struct SourceFieldText {
    SourceField field;
    const char* namedValue;
    UserText caption;
};

const SourceFieldText& SourceFieldTexts(SourceField field);

inline constexpr std::size_t Index(SourceField field) { return static_cast<std::size_t>(field); }

}  // namespace zef
