#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zef {

// The combustion chamber of the boilers, in the order of the boiler type list. Boilers with an
// open combustion chamber take their combustion air from the room, so it is added to the supply
// air and taken off the exhaust air; closed chambers draw it from outside.
enum class Chamber { Open, Closed };

// A boiler type of the boiler type list: the name the list shows, the name zef-calc takes and
// prints, its short Russian name (as a CSV cell may give it), and its formula texts for the supply air, the exhaust air
// and the required free section of the grille.
struct ChamberEntry {
    Chamber chamber;
    const char* name;
    std::string_view optionName;
    std::string_view shortName;
    const char* supplyAirFormula;    // "Объем воздуха поступающий в котельную"
    const char* exhaustAirFormula;   // "Объем воздуха выходящий из котельной"
    const char* freeSectionFormula;  // "Необходимая площадь решетки"
};

// In the order of Chamber, which is the order of the list.
inline constexpr std::array<ChamberEntry, 2> kBoilerTypes{{
    {Chamber::Open, "Котлы с открытой камерой сгорания", "open", "открытая", "%5*%7+%6", "%11-%6",
     "(%5*%7+%6)/(3600*%8)"},
    {Chamber::Closed, "Котлы с закрытой камерой сгорания", "closed", "закрытая", "%5*%7", "%11", "(%5*%7)/(3600*%8)"},
}};
static_assert(
    [] {
        for (std::size_t i = 0; i < kBoilerTypes.size(); ++i)
            if (static_cast<std::size_t>(kBoilerTypes[i].chamber) != i)
                return false;
        return true;
    }(),
    "each boiler type stands at its own position");

inline constexpr const ChamberEntry& EntryOf(Chamber chamber)
{
    return kBoilerTypes[static_cast<std::size_t>(chamber)];
}

// The boiler type at a position of the list; none for a position outside it (-1: nothing chosen).
inline constexpr std::optional<Chamber> ChamberAt(int position)
{
    if (position < 0 || position >= static_cast<int>(kBoilerTypes.size()))
        return std::nullopt;
    return kBoilerTypes[static_cast<std::size_t>(position)].chamber;
}

// The value of "камеры сгорания": the list position, 0 open, 1 closed.
inline constexpr int ChamberTypeValue(Chamber chamber) { return static_cast<int>(chamber); }

}  // namespace zef
