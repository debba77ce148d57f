/*
 * Tests the split of a positive double into a given number of rounded significant decimal digits
 * plus the decimal exponent of the first digit, so 1/3 at fifteen digits is 333333333333333 with
 * exponent -1. Where the library has to_chars, the printf route and the to_chars route must agree
 * digit for digit and on the exponent for a large set of awkward values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "numbers/DecimalDigits.h"

namespace zef {
namespace {

// Views only the first count characters of the digits buffer, so the comparison ignores anything
// stored past them.
std::string_view Digits(const DecimalDigits& decimal)
{
    return {decimal.digits, static_cast<std::size_t>(decimal.count)};
}

#if defined(__cpp_lib_to_chars)
// The doubles where digit rounding goes wrong first: the ends of the range, denormals, powers of
// ten and their neighbours, exact ties at fifteen digits, and random bit patterns of every
// exponent.
std::vector<double> AwkwardDoubles()
{
    std::vector<double> values = {
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        0.1,
        0.5,
        1.0,
        9.5,
        1000000000000005.0,
        1000000000000015.0,
        999999999999999.5,
        0.99999999999999994,
        243.75775971438173,
    };
    // Powers of ten from 1e-323, a denormal, up to 1e308, each with the doubles just below and
    // just above it.
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const double power = std::pow(10.0, exponent);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, std::numeric_limits<double>::infinity()));
    }
    // A fixed seed makes each run check the same values.
    std::mt19937_64 random(1251);
    for (int i = 0; i < 100000; ++i) {
        // Clearing the top bit keeps the sign positive; patterns that decode to zero, infinity or
        // NaN are dropped below.
        const std::uint64_t bits = random() & 0x7FFF'FFFF'FFFF'FFFFu;
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value > 0) {
            values.push_back(value);
        }
    }
    return values;
}

TEST(DecimalDigits, PrintfAndToCharsGiveTheSameDigits)
{
    // Fifteen digits and seventeen digits, the most a double needs to read back unchanged, are
    // both compared.
    for (const int significant : {15, 17}) {
        for (const double value : AwkwardDoubles()) {
            const DecimalDigits byPrintf = DecimalDigitsByPrintf(value, significant);
            const DecimalDigits byToChars = DecimalDigitsByToChars(value, significant);
            // Hex float output shows the failing double exactly.
            ASSERT_EQ(Digits(byPrintf), Digits(byToChars)) << std::hexfloat << value;
            ASSERT_EQ(byPrintf.exponent, byToChars.exponent) << std::hexfloat << value;
        }
    }
}
#endif

TEST(DecimalDigits, GivesExactlyTheDigitsAskedFor)
{
    const DecimalDigits third = ToDecimalDigits(1.0 / 3.0, 15);
    EXPECT_EQ(Digits(third), "333333333333333");
    EXPECT_EQ(third.exponent, -1);
    const DecimalDigits largest = DecimalDigitsByPrintf(std::numeric_limits<double>::max(), 15);
    EXPECT_EQ(Digits(largest), "179769313486232");
    EXPECT_EQ(largest.exponent, 308);
    const DecimalDigits smallest = DecimalDigitsByPrintf(std::numeric_limits<double>::denorm_min(), 15);
    EXPECT_EQ(Digits(smallest), "494065645841247");
    EXPECT_EQ(smallest.exponent, -324);
}

}  // namespace
}  // namespace zef
