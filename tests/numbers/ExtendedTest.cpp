#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "numbers/Extended.h"

namespace zef {
namespace {

// Same double, bit for bit (so +0 and -0 differ), or both NaN.
::testing::AssertionResult SameDouble(double actual, double expected)
{
    if (std::isnan(actual) && std::isnan(expected)) {
        return ::testing::AssertionSuccess();
    }
    // Comparing bytes tells +0 from -0, which == treats as equal.
    if (std::memcmp(&actual, &expected, sizeof actual) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hexfloat << actual << " instead of " << expected;
}

// One operation in extended precision, then one rounding to double: the two roundings the tests
// below expect.
double Product(double a, double b) { return (Extended::FromDouble(a) * Extended::FromDouble(b)).ToDouble(); }
double Quotient(double a, double b) { return (Extended::FromDouble(a) / Extended::FromDouble(b)).ToDouble(); }

// The x86 results, whatever this machine's long double is: a product or quotient rounded to
// 64 bits and then to 53 can differ from the double rounded once.
TEST(Extended, RoundsTwiceAsTheX86UnitDoes)
{
    EXPECT_TRUE(SameDouble(Product(0x1.f42258ca7094p+0, 0x1.fd39d977c239ap+0), 0x1.f16ca785adcb6p+1));
    // Plain double arithmetic gives another result, so this pair really exercises the second
    // rounding.
    EXPECT_NE(0x1.f42258ca7094p+0 * 0x1.fd39d977c239ap+0, 0x1.f16ca785adcb6p+1) << "a double rounding case";
    EXPECT_TRUE(SameDouble(Quotient(0x1.d25b93acfda0bp+0, 0x1.fb731df5a53ap+0), 0x1.d68a217182918p-1));
    EXPECT_NE(0x1.d25b93acfda0bp+0 / 0x1.fb731df5a53ap+0, 0x1.d68a217182918p-1) << "a double rounding case";
}

TEST(Extended, EdgesOfTheRanges)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double largest = std::numeric_limits<double>::max();
    const double tiniest = std::numeric_limits<double>::denorm_min();
    EXPECT_TRUE(SameDouble(Product(largest, 2.0), kInfinity)) << "beyond the double range";
    // Four times the largest double is beyond the double range but not the extended one, so
    // dividing by 8 comes back to exactly half the largest double.
    EXPECT_TRUE(
        SameDouble((Extended::FromDouble(largest) * Extended::FromDouble(4.0) / Extended::FromDouble(8.0)).ToDouble(),
                   largest / 2.0))
        << "the extended range holds what a double cannot";
    // Half of the smallest denormal lies midway between 0 and that denormal, and the tie goes to
    // the even 0.
    EXPECT_TRUE(SameDouble(Quotient(tiniest, 2.0), 0.0)) << "half the smallest denormal ties to even 0";
    EXPECT_TRUE(SameDouble(Quotient(3 * tiniest, 2.0), 2 * tiniest)) << "1.5 denormals tie to 2";
    // The sign survives underflow, giving -0 rather than +0.
    EXPECT_TRUE(SameDouble(Product(-tiniest, 0.25), -0.0));
    EXPECT_TRUE(SameDouble(Quotient(1.0, 0.0), kInfinity));
    EXPECT_TRUE(SameDouble(Quotient(1.0, -0.0), -kInfinity));
    EXPECT_TRUE(std::isnan(Quotient(0.0, 0.0)));
    EXPECT_TRUE(std::isnan(Product(0.0, kInfinity)));
    // -2^63 is exactly representable, so the smallest int64 converts without rounding.
    EXPECT_TRUE(SameDouble(Extended::FromInteger(std::numeric_limits<std::int64_t>::min()).ToDouble(), -0x1p63));
}

TEST(Extended, WholeNumbersAndFractions)
{
    struct Case {
        double value;
        // Nullopt marks a value whose whole number does not fit in an int64, as 2^63 and infinity
        // show below.
        std::optional<std::int64_t> rounded;
        std::optional<std::int64_t> truncated;
        double fraction;
    };
    // Rounding ties to even, truncation goes toward zero, and the fraction keeps the value's sign;
    // 0.5000000000000001, just above a half, is the value that rounds up to 1.
    const Case cases[] = {
        {2.5, 2, 2, 0.5},
        {3.5, 4, 3, 0.5},
        {-2.5, -2, -2, -0.5},
        {-0.3, 0, 0, -0.3},
        {0.5, 0, 0, 0.5},
        {0.5000000000000001, 1, 0, 0.5000000000000001},
        {-7.0, -7, -7, 0.0},  // a whole number's fraction is +0
        {-0x1p63, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min(), 0.0},
        {0x1p63, std::nullopt, std::nullopt, 0.0},
        {std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Extended value = Extended::FromDouble(c.value);
        EXPECT_EQ(value.RoundToInteger(), c.rounded);
        EXPECT_EQ(value.TruncateToInteger(), c.truncated);
        // SameDouble checks the sign of a zero fraction and accepts the NaN fraction of infinity.
        EXPECT_TRUE(SameDouble(value.Fraction().ToDouble(), c.fraction));
    }
}

// Where long double is the x86 80-bit format, every operation must give its results exactly.
#if defined(__x86_64__) || defined(__i386__)
static_assert(std::numeric_limits<long double>::digits == 64);

std::vector<double> VariedDoubles()
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  10.0,
                                  0.0001,
                                  3.0,
                                  1e300,
                                  -1e-300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 random(1184);
    // Exponents run past both ends of the double range, so some values come out infinite, denormal
    // or zero.
    std::uniform_int_distribution<int> exponent(-1080, 1030);
    std::uniform_real_distribution<double> mantissa(-2.0, 2.0);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(std::ldexp(mantissa(random), exponent(random)));
    }
    // Adds everyday magnitudes within ±1e6.
    std::uniform_real_distribution<double> near(-1e6, 1e6);
    for (int i = 0; i < 3000; ++i) {
        values.push_back(near(random));
    }
    return values;
}

TEST(Extended, AgreesWithTheX86UnitOperationByOperation)
{
    const std::vector<double> values = VariedDoubles();
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    for (int i = 0; i < 200000; ++i) {
        const double a = values[pick(random)];
        const double b = values[pick(random)];
        const double c = values[pick(random)];
        // Here long double is the 80-bit type, as the static_assert checks, so it gives the
        // reference results.
        const long double wa = a, wb = b, wc = c;
        const Extended ea = Extended::FromDouble(a), eb = Extended::FromDouble(b), ec = Extended::FromDouble(c);
        SCOPED_TRACE(::testing::Message() << std::hexfloat << a << " " << b << " " << c);
        ASSERT_TRUE(SameDouble((ea * eb).ToDouble(), static_cast<double>(wa * wb)));
        ASSERT_TRUE(SameDouble((ea / eb).ToDouble(), static_cast<double>(wa / wb)));
        // Chains keep the extended results between the steps, where a double could not.
        ASSERT_TRUE(SameDouble((ea * eb / ec).ToDouble(), static_cast<double>(wa * wb / wc)));
        ASSERT_TRUE(SameDouble((ea / eb * ec).ToDouble(), static_cast<double>(wa / wb * wc)));
        const long double q = wa / wb;
        const Extended eq = ea / eb;
        const long double nearest = std::nearbyint(q);
        // The whole numbers are checked only where q is finite and its nearest whole number is
        // below 2^62 in magnitude, so the casts on the reference side stay within int64.
        if (std::isfinite(q) && std::fabs(nearest) < 0x1p62L) {
            ASSERT_EQ(eq.RoundToInteger(), static_cast<std::int64_t>(nearest));
            ASSERT_EQ(eq.TruncateToInteger(), static_cast<std::int64_t>(std::trunc(q)));
        }
        // Multiplying the fraction by b before rounding to double lets its extended bits show in
        // the compared result; when q is infinite both sides give NaN, which SameDouble accepts.
        ASSERT_TRUE(SameDouble((eb * eq.Fraction()).ToDouble(), static_cast<double>(wb * (q - std::trunc(q)))));
    }
}

TEST(Extended, PowersAgreeWithTheX86Unit)
{
    for (const double base : {10.0, 0.1, 1.0000001, -3.0, 1e-5}) {
        long double wide = 1.0L;
        Extended soft = Extended::FromInteger(1);
        // Up to 5000 factors: 10^5000 passes the extended limit near 1.19e4932 and 0.1^5000 falls
        // below the extended range, so overflow and underflow of the extended format are reached
        // too.
        for (int n = 1; n <= 5000; ++n) {
            wide *= base;
            // The running power stays extended between steps, just as the long double does.
            soft = soft * Extended::FromDouble(base);
            ASSERT_TRUE(SameDouble(soft.ToDouble(), static_cast<double>(wide))) << base << "^" << n;
            // Multiplying by 1.5 before rounding makes the low significand bits of the running
            // power count in the result.
            ASSERT_TRUE(SameDouble((Extended::FromDouble(1.5) * soft).ToDouble(), static_cast<double>(1.5L * wide)))
                << base << "^" << n;
        }
    }
}
#endif

}  // namespace
}  // namespace zef
