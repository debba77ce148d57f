#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "numbers/DecimalDigits.h"
#include "numbers/NumberText.h"

namespace zef {

namespace {

constexpr int kSignificantDigits = 15;

// The longest text: a subnormal double's "0.", 323 zeros and 15 digits, with its sign.
constexpr std::size_t kLongestText = 2 + 323 + kSignificantDigits + 1;

// The results of the calculation are multiples of 0.0001: for them the fifteen digits are those of
// the multiple, found without the general conversion. `magnitude` (0.0001 up to 10^11) is taken
// as k / 10^4 when it lies within a quarter step of the fifteen-digit grid from it; as k / 10^4
// is a point of that grid below 10^11, it is then the correctly rounded value. The grid is that
// of k / 10^4's own decade, whose start only a magnitude just below a power of ten can leave for
// the finer grid of the decade below.
bool TenThousandths(double magnitude, std::int64_t& k)
{
    if (!(magnitude >= 0.0001 && magnitude < 1e11)) {
        return false;
    }
    const double scaled = magnitude * 1e4;
    const double error = std::fma(magnitude, 1e4, -scaled);  // magnitude × 10^4 = scaled + error
    // The nearest whole number, or one off where scaled + 0.5 itself rounds: then the exact
    // difference below is far beyond a quarter step, and the general conversion takes over.
    k = static_cast<std::int64_t>(scaled + 0.5);                   // NOLINT(bugprone-incorrect-roundings)
    const double off = (scaled - static_cast<double>(k)) + error;  // exact difference, rounded once
    int digits = 1;
    std::int64_t power = 1;
    while (power * 10 <= k) {
        power *= 10;
        ++digits;
    }
    if (digits > kSignificantDigits) {
        return false;  // a magnitude just below 10^11 that rounds up to it: the general way
    }
    // A quarter step of the grid of a k of `digits` digits, 10^(digits−19) / 4, times 10^4.
    static constexpr double kQuarterSteps[] = {2.5e-15, 2.5e-14, 2.5e-13, 2.5e-12, 2.5e-11, 2.5e-10, 2.5e-9, 2.5e-8,
                                               2.5e-7,  2.5e-6,  2.5e-5,  2.5e-4,  2.5e-3,  2.5e-2,  2.5e-1};
    const double quarterStep = kQuarterSteps[digits - 1] / (k == power ? 10 : 1);
    return std::fabs(off) < quarterStep;
}

}  // namespace

std::string RealToText(double value)
{
    // An infinity or NaN is never a number text: it shows as "inf", "-inf" or "nan", which a
    // number field refuses and which reads back as 0.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0.0) {
        return "0";
    }
    char text[kLongestText];
    char* at = text;
    if (value < 0) {
        *at++ = '-';
    }
    if (std::int64_t k = 0; TenThousandths(std::fabs(value), k)) {
        char whole[24];
        char* end = std::to_chars(whole, whole + sizeof whole, k).ptr;
        std::ptrdiff_t length = end - whole;
        if (length <= 4) {  // below 1: "0." and the ten-thousandths
            at = std::copy_n("0.000", 6 - length, at);
        } else {
            at = std::copy(whole, end - 4, at);
            *at++ = '.';
        }
        at = std::copy(end - std::min<std::ptrdiff_t>(length, 4), end, at);
        while (at[-1] == '0') {
            --at;
        }
        if (at[-1] == '.') {
            --at;
        }
        return std::string(text, at);
    }
    // The exact decimal digits, correctly rounded to 15 significant ones.
    const DecimalDigits decimal = ToDecimalDigits(std::fabs(value), kSignificantDigits);
    const char* const digits = decimal.digits;
    const int n = decimal.exponent + 1;  // the value is 0.digits × 10^n

    // The digits laid out without an exponent: all of them and zeros for a large n, a point
    // among them for a middle one, "0." and zeros before them for a small one.
    if (n >= kSignificantDigits) {
        at = std::copy(digits, digits + kSignificantDigits, at);
        at = std::fill_n(at, n - kSignificantDigits, '0');
        return std::string(text, at);
    }
    if (n > 0) {
        at = std::copy(digits, digits + n, at);
        *at++ = '.';
        at = std::copy(digits + n, digits + kSignificantDigits, at);
    } else {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, -n, '0');
        at = std::copy(digits, digits + kSignificantDigits, at);
    }
    // Trailing zeros go, and the point with them when nothing follows it.
    while (at[-1] == '0') {
        --at;
    }
    if (at[-1] == '.') {
        --at;
    }
    return std::string(text, at);
}

std::string IntegerToText(std::int32_t value)
{
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

}  // namespace zef
