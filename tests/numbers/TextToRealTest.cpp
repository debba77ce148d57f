/*
 * Tests for TextToReal and TextToInteger. TextToReal results are compared with exact doubles
 * written in hexadecimal, so each case pins the last bits that its digit-by-digit accumulation
 * produces. A second group feeds read values to RealToText to show those bits stay out of the
 * shown digits. Further cases cover the sign of zero, exponents or mantissas beyond the double
 * range, and TextToInteger's stricter reading and 32-bit wrap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/NumberText.h"

namespace zef {
namespace {

// One input text and the exact double TextToReal must return for it; used by two of the tests.
struct TextToRealCase {
    const char* name;
    std::string_view text;
    double expected;
};

// Exact doubles: the digit-by-digit reading differs from the nearest double in the last bits, and
// the roundings to 0.0001 and 0.1 see those bits.
TEST(TextToReal, ReadsDigitByDigit)
{
    // Hexadecimal literals keep the expected bits exact, since a decimal literal would give the
    // nearest double, which these cases differ from. Any character the reader does not use is
    // skipped, while a second point or a non-digit inside the exponent ends the reading.
    const TextToRealCase cases[] = {
        {"plain decimal", "12.5", 12.5},
        {"negative fraction one unit beyond -0.75", "-0.75", -0x1.8000000000001p-1},
        {"exponent", "1.5e3", 1500.0},
        {"upper-case negative exponent", "2E-3", 0.002},
        {"comma is skipped", "1,5", 15.0},
        {"blank is skipped", "12 345", 12345.0},
        {"plus is skipped", "+5", 5.0},
        {"second point stops", "1.2.3", 1.2},
        {"point first", ".5", 0.5},
        {"minus only as first character", "5-3", 53.0},
        {"letters only", "abc", 0.0},
        {"empty text", "", 0.0},
        {"lone minus", "-", 0.0},
        {"Cyrillic letters are skipped",
         "1\xD0\xB0"
         "2",
         12.0},
        {"exponent stops at its first non-digit", "1e2x5", 100.0},
        {"exponent after a blank reads as 0", "3e 5", 3.0},
        {"exponent sign plus", "7e+2", 700.0},
        {"no exponent digits", "4e", 4.0},
        {"exponent after the point", "2.e1", 20.0},
        // 3 * (1 * 0.1) is one unit above the double nearest to 0.3.
        {"0.3 accumulates above the nearest double", "0.3", 0x1.3333333333334p-2},
        {"0.0001 accumulates above the nearest double", "0.0001", 0x1.a36e2eb1c432fp-14},
        {"0.0844 accumulates above the nearest double", "0.0844", 0x1.59b3d07c84b5fp-4},
        {"1.15 accumulates above the nearest double", "1.15", 0x1.2666666666667p+0},
        {"long fraction accumulates below", "12.345678901234567", 0x1.8b0fcd32f7079p+3},
        {"243.7577 happens to be nearest", "243.7577", 0x1.e783f141205bcp+7},
        // 10^25 squared up in extended precision, the product rounded twice.
        {"extended power rounds twice", "83e25", 0x1.5747ab143e354p+89},
        {"small exponent", "1e-5", 0x1.4f8b588e368f1p-17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_EQ uses ==, so a result one unit off fails; the text is streamed so the input
        // shows beside the trace.
        EXPECT_EQ(TextToReal(c.text), c.expected) << c.text;
    }
}

// The last bits that the reading adds stay below the fifteen digits that are shown.
TEST(TextToReal, ReadValuesShowAsTheirText)
{
    // Each text is already in the form RealToText writes, with no trailing zeros and no exponent
    // even at 26 digits, so the round trip must return it unchanged.
    for (const char* text : {"12.5", "-0.75", "0.3", "0.0001", "0.0844", "1.15", "243.7577", "135.66", "0.002", "1500",
                             "83000000000000000000000000"}) {
        EXPECT_EQ(RealToText(TextToReal(text)), text);
    }
}

// == cannot tell -0.0 from 0.0, so the sign bit is checked instead.
TEST(TextToReal, NegativeZeroKeepsItsSign)
{
    EXPECT_TRUE(std::signbit(TextToReal("-0")));
    EXPECT_FALSE(std::signbit(TextToReal("0")));
}

// Overflowing exponents saturate to infinity of the text's sign, underflowing ones to 0, and a
// zero mantissa stays 0 whatever the exponent.
TEST(TextToReal, ExponentsBeyondTheRangeGiveInfinityOrZero)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const TextToRealCase cases[] = {
        {"just above the largest double", "1e309", infinity},
        {"far above", "1e99999", infinity},
        {"beyond the extended range", "5e2000000000", infinity},
        {"negative far above", "-2e400", -infinity},
        {"just below the smallest", "1e-400", 0.0},
        {"most negative exponent", "1e-2147483648", 0.0},
        {"zero mantissa with a huge exponent", "0e99999", 0.0},
        {"smallest subnormal", "5e-324", 0x0.0000000000001p-1022},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextToReal(c.text), c.expected);
    }
    // 400 nines overflow the mantissa to infinity before any exponent applies; the test then
    // requires e-300 to leave it infinite but e-99999 to bring it to 0.
    const std::string hugeMantissa(400, '9');
    EXPECT_EQ(TextToReal(hugeMantissa), infinity) << "400 digits overflow the mantissa";
    EXPECT_EQ(TextToReal(hugeMantissa + "e-99999"), 0.0) << "an overflowed mantissa scaled to 0";
    EXPECT_EQ(TextToReal(hugeMantissa + "e-300"), infinity) << "an overflowed mantissa stays";
}

// A sign is allowed only as the first character, a leading blank or letter gives 0, and reading
// stops at the first non-digit. Digits wrap modulo 2^32, so 4294967297 = 2^32 + 1 gives 1.
TEST(TextToInteger, ReadsSignAndDigitsAndWraps)
{
    const struct {
        const char* name;
        std::string_view text;
        std::int32_t expected;
    } cases[] = {
        {"digits", "42", 42},
        {"minus", "-7", -7},
        {"plus", "+8", 8},
        {"stops at the point", "12.7", 12},
        {"leading blank gives 0", " 5", 0},
        {"letter first gives 0", "x5", 0},
        {"empty", "", 0},
        {"lone sign", "-", 0},
        {"double sign", "--5", 0},
        {"largest", "2147483647", 2147483647},
        {"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"one above the largest wraps", "2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2^32 + 1 wraps to 1", "4294967297", 1},
        {"long digits wrap", "99999999999", 1215752191},
        {"many digits wrap without fault", "123456789012345678901234567890", 1312754386},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextToInteger(c.text), c.expected);
    }
}

}  // namespace
}  // namespace zef
