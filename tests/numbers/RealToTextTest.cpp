#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "numbers/NumberText.h"

namespace zef {
namespace {

struct RealToTextCase {
    const char* name;
    double value;
    std::string expected;
};

TEST(RealToText, WritesFifteenRoundedDigitsWithoutExponent)
{
    const RealToTextCase cases[] = {
        {"integer", 29.0, "29"},
        {"tenth", 0.1, "0.1"},
        {"sum with a binary tail", 0.1 + 0.2, "0.3"},
        {"third rounds down", 1.0 / 3.0, "0.333333333333333"},
        {"two thirds round up", 2.0 / 3.0, "0.666666666666667"},
        {"negative", -2.5, "-2.5"},
        {"nine integer digits", 123456789.12345679, "123456789.123457"},
        {"formula result", 243.75775971438173, "243.757759714382"},
        {"trailing zeros of an integer stay", 1200.0, "1200"},
        {"one and a half", 1.5, "1.5"},
        {"ten-thousandth", 0.0001, "0.0001"},
        {"ten to the minus seven", 1e-7, "0.0000001"},
        {"ten to the fifteen", 1e15, "1000000000000000"},
        {"ten to the twenty", 1e20, "100000000000000000000"},
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"rounding carries into a new digit", 0.99999999999999994, "1"},
        {"rounding carries past fifteen digits", 999999999999999.5, "1000000000000000"},
        {"ten-thousandths just below 10^11 round up to it", 99999999999.99999, "100000000000"},
        {"exact tie rounds to even (down)", 1000000000000005.0, "1000000000000000"},
        {"exact tie rounds to even (up)", 1000000000000015.0, "1000000000000020"},
        {"above a tie rounds up", 1000000000000005.2, "1000000000000010"},
        {"fifteen digits kept whole", 123456789012345.0, "123456789012345"},
        {"sixteenth digit dropped", 0.1234567890123456, "0.123456789012346"},
        {"rounded step result", 11.9, "11.9"},
        {"negative small", -0.000123, "-0.000123"},
        {"infinity is no number text", std::numeric_limits<double>::infinity(), "inf"},
        {"negative infinity", -std::numeric_limits<double>::infinity(), "-inf"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RealToText(c.value), c.expected);
    }
}

TEST(RealToText, ExtremeDoublesWriteAllTheirZeros)
{
    EXPECT_EQ(RealToText(std::numeric_limits<double>::max()), "179769313486232" + std::string(294, '0'));
    EXPECT_EQ(RealToText(-std::numeric_limits<double>::max()), "-179769313486232" + std::string(294, '0'));
    EXPECT_EQ(RealToText(std::numeric_limits<double>::min()), "0." + std::string(307, '0') + "22250738585072");
    EXPECT_EQ(RealToText(std::numeric_limits<double>::denorm_min()), "0." + std::string(323, '0') + "494065645841247");
}

TEST(IntegerToText, WritesDecimalDigits)
{
    EXPECT_EQ(IntegerToText(0), "0");
    EXPECT_EQ(IntegerToText(42), "42");
    EXPECT_EQ(IntegerToText(-7), "-7");
    EXPECT_EQ(IntegerToText(std::numeric_limits<std::int32_t>::max()), "2147483647");
    EXPECT_EQ(IntegerToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

// Checks the layout of a text against the number text syntax that RealToText promises: an
// optional "-", digits, at most one "." followed by digits, no trailing zero after a point.
void ExpectCanonicalNumberText(const std::string& text)
{
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(IsNumberText(text)) << text;
    EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
    EXPECT_EQ(text.find('-', 1), std::string::npos) << text;
    if (text.find('.') != std::string::npos) {
        EXPECT_NE(text.back(), '0') << text;
        EXPECT_NE(text.back(), '.') << text;
    }
}

// Number -> text -> number over the magnitudes a calculation meets: the text is a number text
// and reads back within the fifteen digits it keeps.
TEST(RealToText, RoundTripsThroughTextToReal)
{
    std::mt19937_64 random(20240517);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::bernoulli_distribution negative(0.3);
    for (int i = 0; i < 20000; ++i) {
        const double value = (negative(random) ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = RealToText(value);
        SCOPED_TRACE(text);
        ExpectCanonicalNumberText(text);
        const double back = TextToReal(text);
        EXPECT_LE(std::fabs(back - value), 1e-14 * std::fabs(value));
    }
}

// Values already rounded to the steps the calculations use come back with the same text.
TEST(RealToText, RoundedValuesKeepTheirTextThroughARoundTrip)
{
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> tenThousandths(-100000000, 100000000);
    for (int i = 0; i < 20000; ++i) {
        double rounded = 0.0;
        const double value = tenThousandths(random) * 0.0001;
        ASSERT_TRUE(RoundToStep(value, 0.0001, rounded)) << std::hexfloat << value;
        const std::string text = RealToText(rounded);
        SCOPED_TRACE(text);
        EXPECT_EQ(RealToText(TextToReal(text)), text);
        if (const auto point = text.find('.'); point != std::string::npos) {
            EXPECT_LE(text.size() - point - 1, 4u) << "at most four decimals";
        }
    }
}

// The fifteen digits are the correctly rounded ones, for doubles with short decimal forms (as
// calculations give, multiples of 0.0001 among them) and for arbitrary ones: compared with the C library's own rounding
// to as many decimals as fifteen significant digits leave, with its trailing zeros removed.
TEST(RealToText, DigitsAreTheFifteenCorrectlyRoundedOnes)
{
    const auto expected = [](double value) {
        char scientific[40];
        std::snprintf(scientific, sizeof scientific, "%.14e", value);
        const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, 14 - exponent), value);
        std::string text = fixed;
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
        return text == "-0" ? std::string("0") : text;
    };
    // Around each power of ten, where the grid of fifteen digits changes its step.
    for (int exponent = -6; exponent <= 14; ++exponent) {
        double value = std::pow(10.0, exponent);
        for (int step = 0; step < 4; ++step)
            value = std::nextafter(value, 0.0);
        for (int step = 0; step < 8; ++step, value = std::nextafter(value, 1e300))
            ASSERT_EQ(RealToText(value), expected(value)) << std::hexfloat << value;
    }
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::int64_t> whole(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> decimals(0, 20);
    std::uniform_real_distribution<double> magnitude(-12.0, 14.0);
    for (int i = 0; i < 30000; ++i) {
        // A decimal of up to 15 digits read as a double, then an arbitrary double.
        const std::string decimal = std::to_string(whole(random)) + "e-" + std::to_string(decimals(random));
        const double shortForm = std::strtod(decimal.c_str(), nullptr);
        const double anyForm = std::pow(10.0, magnitude(random)) * (i % 2 ? 1 : -1);
        // A multiple of 0.0001 as the calculation rounds its results.
        const double rounded = static_cast<double>(whole(random)) * 0.0001;
        for (const double value :
             {shortForm, anyForm, std::nextafter(shortForm, 0.0), rounded, std::nextafter(rounded, 1e300)}) {
            if (std::fabs(value) >= 1e15)
                continue;
            ASSERT_EQ(RealToText(value), expected(value)) << std::hexfloat << value;
        }
    }
}

}  // namespace
}  // namespace zef
