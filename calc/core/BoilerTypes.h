#pragma once

#include <array>

namespace zef {

// A boiler type of the boiler type list with its formula texts for the supply air, the exhaust
// air and the required free section of the grille. Boilers with an open combustion chamber take
// their combustion air from the room, so it is added to the supply air and taken off the
// exhaust air; closed chambers draw it from outside.
struct BoilerType {
    const char* name;
    const char* supplyAirFormula;    // "Объем воздуха поступающий в котельную"
    const char* exhaustAirFormula;   // "Объем воздуха выходящий из котельной"
    const char* freeSectionFormula;  // "Необходимая площадь решетки"
};

// In the order of the boiler type list; the list position is the value of "камеры сгорания".
inline constexpr std::array<BoilerType, 2> kBoilerTypes{{
    {"Котлы с открытой камерой сгорания", "%5*%7+%6", "%11-%6", "(%5*%7+%6)/(3600*%8)"},
    {"Котлы с закрытой камерой сгорания", "%5*%7", "%11", "(%5*%7)/(3600*%8)"},
}};

inline constexpr int kOpenChamber = 0;
inline constexpr int kClosedChamber = 1;

}  // namespace zef
