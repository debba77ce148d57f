#pragma once

#include <array>

#include "formula/DataValue.h"

namespace zef {

// A unit in which the boiler room's heat output may be entered, with the factor that turns it
// into kilowatts, the unit the formulas use.
struct PowerUnit {
    const char* name;
    double factorToKilowatts;
};

// In the order of the power unit list: the list position selects the unit.
inline constexpr std::array<PowerUnit, 4> kPowerUnits{{
    {"кВт", 1.0},
    {"МВт", 1000.0},
    {"ккал/час", 0.001163},
    {"Гкал/час", 1163.0},
}};

inline constexpr int kNoPowerUnit = -1;

// The heat output in kilowatts (formula argument %1): an empty value while no unit is chosen
// (`unitIndex` outside the list), otherwise Real(factor × power); a power that is not a number
// counts as 0.
DataValue ConvertedPower(int unitIndex, const DataValue& power);

}  // namespace zef
