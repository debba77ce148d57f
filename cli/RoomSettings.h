#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/core/BoilerRoomCalculation.h"
#include "texts/EnumTable.h"

namespace zef::cli {

// What may be set for a boiler room, by an option (--power 120) or by a column of a CSV file
// (power): the seven source values, the power unit, the boiler type and the two counts.
enum class RoomSetting {
    Power,
    Unit,
    Efficiency,
    HeatingValue,
    Volume,
    AirExchange,
    Velocity,
    ExcessAir,
    Chamber,
    Grilles,
    Deflectors,
    Count,
};

struct RoomSettingName {
    std::string_view name;  // the option without its dashes, the CSV column
    RoomSetting setting;
};

// In the order in which they are applied to a room, and listed in a CSV row.
inline constexpr EnumTable<&RoomSettingName::setting> kRoomSettings{{
    {"power", RoomSetting::Power},
    {"unit", RoomSetting::Unit},
    {"efficiency", RoomSetting::Efficiency},
    {"heating-value", RoomSetting::HeatingValue},
    {"volume", RoomSetting::Volume},
    {"air-exchange", RoomSetting::AirExchange},
    {"velocity", RoomSetting::Velocity},
    {"excess-air", RoomSetting::ExcessAir},
    {"chamber", RoomSetting::Chamber},
    {"grilles", RoomSetting::Grilles},
    {"deflectors", RoomSetting::Deflectors},
}};

// The setting of an option or column name, in any letter case ("Power" is "power").
std::optional<RoomSetting> FindRoomSetting(std::string_view name);

// The option that sets `setting`: its name after two dashes.
std::string OptionName(RoomSetting setting);

// Gives the room the setting's text: a source value as typed into its field (a number text,
// with a decimal comma and thousands separators taken as NumberFieldInput takes them; no
// beginning of one), a unit by its short or its Russian name, "open" or "closed" (or
// "открытая", "закрытая"), a count from 1
// to 4. Returns why the text was refused, with the room left as it was.
std::optional<std::string> ApplyRoomSetting(BoilerRoomCalculation& room, RoomSetting setting, std::string_view text);

// The setting as the room holds it, in the form it is given in.
std::string_view RoomSettingText(const BoilerRoomCalculation& room, RoomSetting setting);

}  // namespace zef::cli
