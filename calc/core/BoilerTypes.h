#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "params/ChamberType.h"
#include "texts/EnumTable.h"

namespace zef {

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
inline constexpr EnumTable<&ChamberEntry::chamber> kBoilerTypes{{
    {Chamber::Open, "Котлы с открытой камерой сгорания", "open", "открытая", "%5*%7+%6", "%11-%6",
     "(%5*%7+%6)/(3600*%8)"},
    {Chamber::Closed, "Котлы с закрытой камерой сгорания", "closed", "закрытая", "%5*%7", "%11", "(%5*%7)/(3600*%8)"},
}};

inline constexpr const ChamberEntry& EntryOf(Chamber chamber) { return kBoilerTypes[chamber]; }

// The boiler type at a position of the list; none for a position outside it (-1: nothing chosen).
inline constexpr std::optional<Chamber> ChamberAt(int position)
{
    if (position < 0 || position >= static_cast<int>(kBoilerTypes.size()))
        return std::nullopt;
    return kBoilerTypes.at(static_cast<std::size_t>(position)).chamber;
}

}  // namespace zef
