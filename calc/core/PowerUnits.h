#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "numbers/DataValue.h"

namespace zef {

// A unit in which the boiler room's heat output may be entered, in the order of the power unit
// list.
enum class PowerUnit { Kilowatt, Megawatt, KilocaloriePerHour, GigacaloriePerHour };

// A unit's entry of the power unit list: the name the list shows, the name zef-calc takes and
// prints, and the factor that turns the unit into kilowatts, the unit the formulas use.
struct PowerUnitEntry {
    PowerUnit unit;
    const char* name;
    std::string_view optionName;
    double factorToKilowatts;
};

// In the order of PowerUnit, which is the order of the list.
inline constexpr std::array<PowerUnitEntry, 4> kPowerUnits{{
    {PowerUnit::Kilowatt, "кВт", "kW", 1.0},
    {PowerUnit::Megawatt, "МВт", "MW", 1000.0},
    {PowerUnit::KilocaloriePerHour, "ккал/час", "kcal/h", 0.001163},
    {PowerUnit::GigacaloriePerHour, "Гкал/час", "Gcal/h", 1163.0},
}};
static_assert(
    [] {
        for (std::size_t i = 0; i < kPowerUnits.size(); ++i)
            if (static_cast<std::size_t>(kPowerUnits[i].unit) != i)
                return false;
        return true;
    }(),
    "each power unit stands at its own position");

inline constexpr const PowerUnitEntry& EntryOf(PowerUnit unit) { return kPowerUnits[static_cast<std::size_t>(unit)]; }

// The unit at a position of the list; none for a position outside it (-1: nothing chosen).
inline constexpr std::optional<PowerUnit> PowerUnitAt(int position)
{
    if (position < 0 || position >= static_cast<int>(kPowerUnits.size()))
        return std::nullopt;
    return kPowerUnits[static_cast<std::size_t>(position)].unit;
}

// The heat output in kilowatts (formula argument %1): an empty value while no unit is chosen,
// otherwise Real(factor × power); a power that is not a number counts as 0.
DataValue ConvertedPower(std::optional<PowerUnit> unit, const DataValue& power);

}  // namespace zef
