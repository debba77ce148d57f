#include <cmath>
#include <cstdint>
#include <optional>

#include "numbers/Extended.h"
#include "numbers/NumberText.h"

namespace zef {

namespace {

// The quotient, rounded to extended precision, can land on a middle between two integers that
// the exact quotient misses by a hair (or miss one it hits): 819.95 to 0.0001 and then to 0.1
// would give 820 where the value lies below the middle. Whether value lies above or below
// (k ± ½) × step, and whether it lies exactly on it, is told exactly by the sign of one fused
// multiply-add, which rounds only once; so `k` is moved to the nearest integer, ties to even.
// Beyond 2^52, k ± ½ is no double, and the quotient's own precision decides.
std::int64_t SettleMiddle(double value, double step, std::int64_t k)
{
    constexpr std::int64_t kExactHalves = std::int64_t{1} << 52;
    if (k <= -kExactHalves || k >= kExactHalves) {
        return k;
    }
    if (step < 0.0) {
        value = -value;
        step = -step;
    }
    const double whole = static_cast<double>(k);
    const bool odd = k % 2 != 0;
    const double aboveUpperMiddle = std::fma(-(whole + 0.5), step, value);
    if (aboveUpperMiddle > 0.0 || (aboveUpperMiddle == 0.0 && odd)) {
        return k + 1;
    }
    const double aboveLowerMiddle = std::fma(-(whole - 0.5), step, value);
    if (aboveLowerMiddle < 0.0 || (aboveLowerMiddle == 0.0 && odd)) {
        return k - 1;
    }
    return k;
}

}  // namespace

bool RoundToStep(double value, double step, double& result)
{
    if (step == 0.0) {
        return false;
    }
    // A quotient well inside the range where halves are exact: its double lies within a quarter
    // of the exact quotient, so the integer nearest to it is at most one off the exact answer,
    // which the middle's exact test then gives, without the slower extended arithmetic.
    constexpr double kQuickLimit = 2251799813685248.0;  // 2^51; a NaN is not below it
    const double quick = value / step;
    if (std::fabs(quick) < kQuickLimit) {
        std::int64_t near = static_cast<std::int64_t>(quick);   // towards zero, exactly
        const double rest = quick - static_cast<double>(near);  // exact
        if (rest >= 0.5) {
            ++near;
        } else if (rest <= -0.5) {
            --near;
        }
        result = static_cast<double>(SettleMiddle(value, step, near)) * step;
        return true;
    }
    // The quotient in extended precision, rounded to the nearest 64-bit integer (ties to even).
    const std::optional<std::int64_t> rounded =
        (Extended::FromDouble(value) / Extended::FromDouble(step)).RoundToInteger();
    if (!rounded) {
        return false;
    }
    const std::int64_t multiple = SettleMiddle(value, step, *rounded);
    // The integer times the step, rounded to a double once. Formed in extended precision and
    // then narrowed, the product would be rounded twice, and at a product that lies close to the
    // middle between two doubles the second rounding can go the wrong way (177.85 to 0.0001
    // would become the double above 177.85, which 0.1 then rounds up to 177.9). The integer is
    // exact as a double up to 2^53, far beyond any multiple that a result of the program needs.
    result = static_cast<double>(multiple) * step;
    return true;
}

}  // namespace zef
