#include <cmath>
#include <cstdint>
#include <limits>

#include "formula/NumberText.h"

namespace zef {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "rounding to a step needs a long double of at least 64 mantissa bits");

namespace {

// Nearest integer, ties to the even one, whatever the floating-point rounding mode.
long double RoundHalfEven(long double q)
{
    const long double below = std::floor(q);
    const long double fraction = q - below;  // exact: q and floor(q) lie within one unit
    if (fraction > 0.5L) {
        return below + 1.0L;
    }
    if (fraction < 0.5L) {
        return below;
    }
    return std::fmod(below, 2.0L) == 0.0L ? below : below + 1.0L;
}

}  // namespace

bool RoundToStep(double value, double step, double& result)
{
    if (step == 0.0) {
        return false;
    }
    const long double quotient = static_cast<long double>(value) / static_cast<long double>(step);
    const long double rounded = RoundHalfEven(quotient);
    // 2^63 is exact in every format; a NaN fails both comparisons.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (!(rounded >= -kLimit && rounded < kLimit)) {
        return false;
    }
    const auto multiple = static_cast<std::int64_t>(rounded);
    const long double product = static_cast<long double>(multiple) * static_cast<long double>(step);
    result = static_cast<double>(product);
    return true;
}

}  // namespace zef
