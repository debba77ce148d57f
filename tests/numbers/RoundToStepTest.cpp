#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "formula/NumberText.h"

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
        ASSERT_TRUE(RoundToStep(c.value, c.step, result));
        EXPECT_EQ(RealToText(result), c.expected);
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
