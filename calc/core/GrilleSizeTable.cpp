#include "calc/core/GrilleSizeTable.h"

#include <cmath>
#include <string>

#include "formula/THIMath.h"
#include "numbers/NumberText.h"

namespace zef {

namespace {

constexpr std::int64_t kSquareMillimetresPerSquareMetre = 1'000'000;
// More whole square metres than this cover no grille, whatever the count.
constexpr std::size_t kMostWholeDigits = 6;

// The number of `decimal` (a number text without exponent: an optional minus sign, digits and
// perhaps a point and more digits) in m2, in square millimetres rounded up to the next whole one;
// nullopt when it is larger than any grille. A number not above 0 gives 0.
std::optional<std::int64_t> SquareMillimetresRoundedUp(std::string_view decimal)
{
    if (decimal.starts_with('-'))
        return 0;
    const std::size_t point = decimal.find('.');
    const std::string_view whole = decimal.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : decimal.substr(point + 1);
    if (whole.size() > kMostWholeDigits)
        return std::nullopt;
    std::int64_t squareMillimetres = 0;
    for (const char digit : whole)
        squareMillimetres = squareMillimetres * 10 + (digit - '0');
    std::int64_t scale = kSquareMillimetresPerSquareMetre;
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        if (scale > 1) {
            squareMillimetres = squareMillimetres * 10 + (fraction[i] - '0');
            scale /= 10;
        } else if (fraction[i] != '0') {
            return squareMillimetres + 1;  // a remainder below one square millimetre
        }
    }
    return squareMillimetres * scale;
}

}  // namespace

double GrilleSize::AreaInSquareMetres() const
{
    return static_cast<double>(AreaInSquareMillimetres()) / kSquareMillimetresPerSquareMetre;
}

const std::array<GrilleSize, 20>& GrilleSizeTable()
{
    static const std::array<GrilleSize, 20> table{{
        {"200х100", 200, 100},     {"300х100", 300, 100},     {"300х200", 300, 200},     {"400х200", 400, 200},
        {"500х200", 500, 200},     {"600х200", 600, 200},     {"700х200", 700, 200},     {"800х200", 800, 200},
        {"600х300", 600, 300},     {"400х600", 400, 600},     {"600х600", 600, 600},     {"600х1200", 600, 1200},
        {"1000х1000", 1000, 1000}, {"1200х1000", 1200, 1000}, {"1200х1200", 1200, 1200}, {"1400х1200", 1400, 1200},
        {"1600х1200", 1600, 1200}, {"1800х1200", 1800, 1200}, {"2000х1200", 2000, 1200}, {"2000х1600", 2000, 1600},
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

std::optional<GrilleSize> ChooseGrilleSize(std::string_view grilleAreaText, int count)
{
    const double grilleArea = TextToReal(grilleAreaText);
    if (!std::isfinite(grilleArea))
        return std::nullopt;
    // The area as the field shows it, a decimal, so that 0.06 is 0.06 and not the double near it.
    const std::optional<std::int64_t> required = SquareMillimetresRoundedUp(RealToText(grilleArea));
    if (!required)
        return std::nullopt;
    // grille area / count <= own area  <=>  grille area <= own area * count; with whole square
    // millimetres on the right, rounding the left up to a whole one changes nothing.
    for (const GrilleSize& size : GrilleSizeTable()) {
        if (*required <= size.AreaInSquareMillimetres() * count)
            return size;
    }
    return std::nullopt;
}

}  // namespace zef
