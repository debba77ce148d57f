/*
 * Holds the twenty standard deflector diameters, built once as a function-local static, and picks
 * the smallest one that is not below a computed diameter.
 */
#include "calc/core/DeflectorDiameterTable.h"

namespace zef {

const std::array<DeflectorDiameter, 20>& DeflectorDiameterTable()
{
    static const std::array<DeflectorDiameter, 20> table{{
        {"16", 16},   {"25", 25},   {"32", 32},   {"40", 40},   {"50", 50},     {"80", 80},     {"100", 100},
        {"125", 125}, {"150", 150}, {"200", 200}, {"250", 250}, {"300", 300},   {"350", 350},   {"414", 414},
        {"518", 518}, {"616", 616}, {"704", 704}, {"802", 802}, {"1000", 1000}, {"1200", 1200},
    }};
    return table;
}

std::optional<std::string> ChooseDeflectorDiameter(double diameter)
{
    for (const DeflectorDiameter& row : DeflectorDiameterTable()) {
        // The table rises, so the first row that is not below the diameter is the smallest fit:
        // 260 gives "300", 16 gives "16", 1300 finds no row.
        if (diameter <= row.millimetres)
            return std::string(row.text);
    }
    return std::nullopt;
}

}  // namespace zef
