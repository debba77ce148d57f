#include "formula/FormulaArithmetic.h"

#include <cmath>
#include <limits>

#include "numbers/Extended.h"

namespace zef {

namespace {

constexpr double kFault = std::numeric_limits<double>::quiet_NaN();

// x^n by binary powering in extended precision (square and multiply over the bits of |n|).
double WholePower(double x, std::int32_t n)
{
    Extended base = Extended::FromDouble(x);
    // 0 to a negative power divides by zero: infinite
    if (n < 0)
        base = Extended::FromInteger(1) / base;
    std::uint32_t bits = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    Extended result = Extended::FromInteger(1);
    while (bits != 0) {
        if (bits & 1u)
            result = result * base;
        bits >>= 1;
        if (bits != 0)
            base = base * base;
    }
    return result.ToDouble();
}

}  // namespace

double RaisePower(double x, double y)
{
    if (y >= -2147483648.0 && y <= 2147483647.0 && std::nearbyint(y) == y) {
        return WholePower(x, static_cast<std::int32_t>(y));
    }
    if (x > 0)
        return std::pow(x, y);
    if (x == 0 && y > 0)
        return 0.0;
    // The logarithm of 0 divides by zero; that of a negative base is an invalid operation.
    return x == 0 ? std::numeric_limits<double>::infinity() : kFault;
}

double IntegerDivide(double a, double b)
{
    const auto dividend = RoundToInt64(a);
    const auto divisor = RoundToInt64(b);
    if (!dividend || !divisor || *divisor == 0)
        return kFault;
    if (*dividend == std::numeric_limits<std::int64_t>::min() && *divisor == -1)
        return kFault;
    const std::int64_t quotient = *dividend / *divisor;  // the whole quotient, truncated towards zero
    return static_cast<double>(quotient);
}

double IntegerRemainder(double a, double b)
{
    const auto dividend = RoundToInt64(a);
    const auto divisor = RoundToInt64(b);
    if (!dividend || !divisor || *divisor == 0)
        return kFault;
    if (*divisor == -1)
        return 0.0;  // the one remainder that the machine division cannot form
    return static_cast<double>(*dividend % *divisor);
}

std::optional<std::int64_t> RoundToInt64(double value) { return Extended::FromDouble(value).RoundToInteger(); }

}  // namespace zef
