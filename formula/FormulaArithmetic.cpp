#include "formula/FormulaArithmetic.h"

#include <cmath>
#include <limits>

namespace zef {

namespace {

constexpr double kFault = std::numeric_limits<double>::quiet_NaN();
constexpr long double kTwoTo63 = 9223372036854775808.0L;

std::optional<std::int64_t> FitInt64(long double whole) {
    if (!(whole >= -kTwoTo63 && whole < kTwoTo63)) return std::nullopt;  // NaN fails too
    return static_cast<std::int64_t>(whole);
}

double WholePower(double x, std::int32_t n) {
    long double base = x;
    if (n < 0) base = 1.0L / base;  // 0 to a negative power divides by zero: infinite
    std::uint32_t bits = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    long double result = 1.0L;
    while (bits != 0) {
        if (bits & 1u) result *= base;
        bits >>= 1;
        if (bits != 0) base *= base;
    }
    return static_cast<double>(result);
}

}  // namespace

double RaisePower(double x, double y) {
    if (y >= -2147483648.0 && y <= 2147483647.0 && std::nearbyint(y) == y) {
        return WholePower(x, static_cast<std::int32_t>(y));
    }
    if (x > 0) return std::pow(x, y);
    if (x == 0 && y > 0) return 0.0;
    // The logarithm of 0 divides by zero; that of a negative base is an invalid operation.
    return x == 0 ? std::numeric_limits<double>::infinity() : kFault;
}

double IntegerDivide(double a, double b) {
    const auto dividend = RoundToInt64(a);
    const auto divisor = RoundToInt64(b);
    if (!dividend || !divisor || *divisor == 0) return kFault;
    if (*dividend == std::numeric_limits<std::int64_t>::min() && *divisor == -1) return kFault;
    return static_cast<double>(*dividend / *divisor);
}

double IntegerRemainder(double a, double b) {
    const auto dividend = RoundToInt64(a);
    const auto divisor = RoundToInt64(b);
    if (!dividend || !divisor || *divisor == 0) return kFault;
    if (*divisor == -1) return 0.0;  // the one remainder that the machine division cannot form
    return static_cast<double>(*dividend % *divisor);
}

std::optional<std::int64_t> RoundToInt64(long double value) { return FitInt64(std::nearbyint(value)); }

std::optional<std::int64_t> TruncateToInt64(long double value) { return FitInt64(std::trunc(value)); }

}  // namespace zef
