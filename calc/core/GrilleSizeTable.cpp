#include "calc/core/GrilleSizeTable.h"

#include "formula/THIMath.h"
#include "numbers/NumberText.h"

namespace zef {

const std::array<GrilleSize, 20>& GrilleSizeTable()
{
    static const std::array<GrilleSize, 20> table{{
        {"200х100", 0.03},   {"300х100", 0.06},   {"300х200", 0.08},  {"400х200", 0.1},    {"500х200", 0.12},
        {"600х200", 0.14},   {"700х200", 0.16},   {"800х200", 0.18},  {"600х300", 0.24},   {"400х600", 0.36},
        {"600х600", 0.72},   {"600х1200", 1},     {"1000х1000", 1.2}, {"1200х1000", 1.44}, {"1200х1200", 1.68},
        {"1400х1200", 1.92}, {"1600х1200", 2.16}, {"1800х1200", 2.4}, {"2000х1200", 3.2},  {"2000х1600", 4},
    }};
    return table;
}

std::optional<double> AreaPerGrille(std::string_view grilleAreaText, int count)
{
    // The dividing element: the area handed in, divided by the grille count.
    THIMath perGrille(THIMath::Operation::Divide);
    perGrille.SetSecondOperand(0.0, [count] { return std::optional<DataValue>(DataValue::Integer(count)); });
    const std::optional<DataValue> area = perGrille.Compute(DataValue::Real(TextToReal(grilleAreaText)));
    if (!area)
        return std::nullopt;
    return AsReal(*area);
}

std::optional<std::string> ChooseGrilleSize(double areaPerGrille)
{
    for (const GrilleSize& row : GrilleSizeTable()) {
        if (row.threshold > areaPerGrille)
            return std::string(row.sizeText);
    }
    return std::nullopt;
}

}  // namespace zef
