#pragma once

#include <cstdint>

namespace zef {

// The combustion chamber of the boilers, in the order of the boiler type list. Boilers with an
// open combustion chamber take their combustion air from the room, so it is added to the supply
// air and taken off the exhaust air; closed chambers draw it from outside.
enum class Chamber { Open, Closed, Count };

// The value of "камеры сгорания": the list position, 0 open, 1 closed.
inline constexpr int ChamberTypeValue(Chamber chamber) { return static_cast<int>(chamber); }

// The chamber that a value of "камеры сгорания" (read as an integer) names: 1 is the closed
// chamber; 0, an empty value and any other number the open chamber, the boiler type the program
// starts with.
inline constexpr Chamber ChamberOfValue(std::int32_t value) { return value == 1 ? Chamber::Closed : Chamber::Open; }

}  // namespace zef
