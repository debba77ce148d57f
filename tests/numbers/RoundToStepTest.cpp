#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "numbers/NumberText.h"

namespace zef {
namespace {

TEST(RoundToStep, RoundsToTheNearestMultipleTiesToEven)
{
    const struct {
        const char* name;
        double value;
        double step;
        std::string expected;
    } cases[] = {
        {"0.25 by 0.1: quotient just below 2.5", 0.25, 0.1, "0.2"},
        {"0.35 by 0.1", 0.35, 0.1, "0.3"},
        {"1.45 by 0.1", 1.45, 0.1, "1.4"},
        {"11.95 by 0.1", 11.95, 0.1, "11.9"},
        {"0.15 by 0.1", 0.15, 0.1, "0.1"},
        {"-0.05 by 0.1 is zero", -0.05, 0.1, "0"},
        {"135.66 by 0.1", 135.66, 0.1, "135.7"},
        {"formula result by 0.0001", 243.75775971438173, 0.0001, "243.7578"},
        {"0.0844444 by 0.0001", 0.0844444, 0.0001, "0.0844"},
        {"2.5 by 1: tie to even below", 2.5, 1.0, "2"},
        {"3.5 by 1: tie to even above", 3.5, 1.0, "4"},
        {"-2.5 by 1: tie to even", -2.5, 1.0, "-2"},
        {"-3.5 by 1: tie to even", -3.5, 1.0, "-4"},
        {"0.5 by 1: tie to zero", 0.5, 1.0, "0"},
        {"negative step", 0.26, -0.1, "0.3"},
        {"step larger than the value", 3.0, 10.0, "0"},
        {"step 5", 12.5, 5.0, "10"},
        {"value read from a field", 0.30000000000000004, 0.0001, "0.3"},
        {"large quotient still within 64 bits", 9.2e14, 0.0001, "920000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double result = -1.0;
        EXPECT_TRUE(RoundToStep(c.value, c.step, result));
        EXPECT_EQ(RealToText(result), c.expected);
    }
}

// Values whose multiple lies close to the middle between two doubles: the product of the integer
// and the step must be rounded to a double once. Rounded twice (first to an extended format),
// 177.85 to 0.0001 becomes the double above 177.85, and 0.1 then gives 177.9.
TEST(RoundToStep, RoundsTheProductOnce)
{
    const struct {
        const char* value;
        std::string byTenThousandth;  // the double, to 17 significant digits
        std::string thenByTenth;
    } cases[] = {
        {"177.85", "177.84999999999999", "177.8"}, {"711.15", "711.14999999999998", "711.1"},
        {"711.65", "711.64999999999998", "711.6"}, {"5690.95", "5690.9499999999998", "5690.9"},
        {"11378.15", "11378.15", "11378.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        double first = 0.0;
        EXPECT_TRUE(RoundToStep(std::strtod(c.value, nullptr), 0.0001, first));
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.17g", first);
        EXPECT_EQ(digits, c.byTenThousandth);
        double second = 0.0;
        EXPECT_TRUE(RoundToStep(first, 0.1, second));
        EXPECT_EQ(RealToText(second), c.thenByTenth);
    }
}

// The exact multiple, found with integers: value and step are integers times powers of two, so
// the nearest integer to their quotient (ties to even) and the product of that integer and the
// step are exact in 128 bits; the product is then rounded to a double once, half to even.
class ExactMultiple {
public:
    static double Of(double value, double step)
    {
        const Binary v = Decompose(value);
        const Binary s = Decompose(step);
        Wide numerator = v.mantissa < 0 ? -Wide(v.mantissa) : Wide(v.mantissa);
        Wide denominator = s.mantissa < 0 ? -Wide(s.mantissa) : Wide(s.mantissa);
        const int shift = v.exponent - s.exponent;
        if (shift >= 0)
            numerator <<= shift;
        else
            denominator <<= -shift;
        Wide whole = numerator / denominator;
        const Wide twiceRest = 2 * (numerator % denominator);
        if (twiceRest > denominator || (twiceRest == denominator && whole % 2 == 1))
            ++whole;
        const bool negative = (v.mantissa < 0) != (s.mantissa < 0);
        const Wide product = whole * (s.mantissa < 0 ? -Wide(s.mantissa) : Wide(s.mantissa));
        const double magnitude = Rounded(product, s.exponent);
        return negative ? -magnitude : magnitude;
    }

private:
    __extension__ typedef __int128 Wide;
    struct Binary {
        std::int64_t mantissa;  // the value is mantissa × 2^exponent
        int exponent;
    };

    static Binary Decompose(double x)
    {
        int exponent = 0;
        const double fraction = std::frexp(x, &exponent);
        return {static_cast<std::int64_t>(std::ldexp(fraction, 53)), exponent - 53};
    }

    // p × 2^exponent to the nearest double, half to even; p ≥ 0.
    static double Rounded(Wide p, int exponent)
    {
        int bits = 0;
        for (Wide rest = p; rest != 0; rest >>= 1)
            ++bits;
        if (bits > 53) {
            const int dropped = bits - 53;
            const Wide rest = p & ((Wide(1) << dropped) - 1);
            const Wide half = Wide(1) << (dropped - 1);
            p >>= dropped;
            exponent += dropped;
            if (rest > half || (rest == half && p % 2 == 1))
                ++p;
        }
        return std::ldexp(static_cast<double>(static_cast<std::int64_t>(p)), exponent);
    }
};

// Every x.x5 from 0.05 to 19999.95 and its negative, rounded as the calculation rounds the air and
// gas volumes: to 0.0001, then to 0.1.
TEST(RoundToStep, AgreesWithTheExactMultipleForGeneratedTies)
{
    int checked = 0;
    for (int hundredths = 5; hundredths < 2000000; hundredths += 10) {
        for (int sign : {1, -1}) {
            const std::string text = (sign < 0 ? "-" : "") + std::to_string(hundredths / 100) + "." +
                                     std::to_string(hundredths / 10 % 10) + "5";
            const double value = std::strtod(text.c_str(), nullptr);
            double first = 0.0;
            double second = 0.0;
            ASSERT_TRUE(RoundToStep(value, 0.0001, first)) << text;
            ASSERT_TRUE(RoundToStep(first, 0.1, second)) << text;
            ASSERT_EQ(first, ExactMultiple::Of(value, 0.0001)) << text;
            ASSERT_EQ(second, ExactMultiple::Of(first, 0.1)) << text;
            double direct = 0.0;
            ASSERT_TRUE(RoundToStep(value, 0.1, direct)) << text;
            ASSERT_EQ(direct, ExactMultiple::Of(value, 0.1)) << text;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 400000);
}

// Quotients of every size up to 2^52 (beyond it the quotient's own precision decides), most of
// them on or a hair beside a middle between two multiples, for steps of the calculations and
// others: the double quotient's quick way (below 2^51) and the extended one give the exact
// multiple alike.
TEST(RoundToStep, AgreesWithTheExactMultipleForQuotientsOfEverySize)
{
    std::mt19937_64 random(51);
    std::uniform_real_distribution<double> bits(0.0, 52.0);
    const double steps[] = {0.0001, 0.1, 1.0, 0.7, 0.25, 3e-5, 1234.5};
    for (int i = 0; i < 50000; ++i) {
        const double step = steps[i % std::size(steps)];
        const double whole = std::floor(std::exp2(bits(random)));
        double value = (i % 3 == 0 ? whole : whole + 0.5) * step * (i % 2 ? -1 : 1);
        if (i % 5 == 1)
            value = std::nextafter(value, 0.0);
        else if (i % 5 == 2)
            value = std::nextafter(value, 1e300);
        double result = 0.0;
        ASSERT_TRUE(RoundToStep(value, step, result)) << value << " / " << step;
        ASSERT_EQ(result, ExactMultiple::Of(value, step)) << std::hexfloat << value << " / " << step;
    }
}

TEST(RoundToStep, FailsWithoutTouchingTheResult)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double value;
        double step;
    } cases[] = {
        {"zero step", 5.0, 0.0},
        {"negative zero step", 5.0, -0.0},
        {"quotient beyond 64 bits", 1e300, 0.1},
        {"quotient exactly 2^63", 9223372036854775808.0, 1.0},
        {"infinite value", infinity, 0.1},
        {"NaN value", std::numeric_limits<double>::quiet_NaN(), 0.1},
        {"NaN step", 1.0, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double result = 42.0;
        EXPECT_FALSE(RoundToStep(c.value, c.step, result));
        EXPECT_EQ(result, 42.0);
    }
}

TEST(RoundToStep, ReachesTheEndsOfThe64BitRange)
{
    double result = 0.0;
    ASSERT_TRUE(RoundToStep(-9223372036854775808.0, 1.0, result));
    EXPECT_EQ(result, -9223372036854775808.0);
    ASSERT_TRUE(RoundToStep(9223372036854774784.0, 1.0, result));  // largest double below 2^63
    EXPECT_EQ(result, 9223372036854774784.0);
    ASSERT_TRUE(RoundToStep(1e300, 1e290, result));
    EXPECT_EQ(result, 1e300);
}

}  // namespace
}  // namespace zef
