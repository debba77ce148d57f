#include <cstdint>
#include <string_view>

#include "numbers/Extended.h"
#include "numbers/NumberText.h"

namespace zef {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^|exponent| by repeated squaring in extended precision, inverted for a negative exponent.
// Beyond the extended range the power becomes infinity (or 0 once inverted).
Extended PowerOfTen(std::int32_t exponent)
{
    std::uint32_t remaining =
        exponent < 0 ? 0u - static_cast<std::uint32_t>(exponent) : static_cast<std::uint32_t>(exponent);
    Extended power = Extended::FromInteger(1);
    Extended square = Extended::FromInteger(10);
    while (remaining != 0) {
        if (remaining & 1u) {
            power = power * square;
        }
        remaining >>= 1;
        if (remaining != 0) {
            square = square * square;
        }
    }
    return exponent < 0 ? Extended::FromInteger(1) / power : power;
}

// r * 10^exponent rounded to a double. A zero on either side gives 0, so that a text such as
// '0e99999' or a huge mantissa with a huge negative exponent reads as 0 and never as NaN; a power
// beyond the range gives infinity.
double Scale(double mantissa, std::int32_t exponent)
{
    const Extended power = PowerOfTen(exponent);
    if (mantissa == 0.0 || power.IsZero()) {
        return 0.0;
    }
    return (Extended::FromDouble(mantissa) * power).ToDouble();
}

}  // namespace

double TextToReal(std::string_view text)
{
    double r = 0.0;
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    bool inFraction = false;
    double place = 1.0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (inFraction) {
                break;
            }
            inFraction = true;
        } else if (IsDigit(c)) {
            const double digit = c - '0';
            // Every operation is rounded to a double on its own: this file is compiled without
            // contraction (no multiply fused with the following add), and a double carries no
            // excess precision into the next step, so the last bits are the same on every build.
            if (inFraction) {
                place = place * 0.1;
                const double part = digit * place;
                r = r + part;
            } else {
                const double shifted = r * 10.0;
                r = shifted + digit;
            }
        } else if (c == 'e' || c == 'E') {
            r = Scale(r, TextToInteger(text.substr(i + 1)));
            break;
        }
        // Any other character (comma, blank, letter, "+") plays no part in the number.
    }
    return negative ? -r : r;
}

std::int32_t TextToInteger(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    // Unsigned arithmetic wraps at 32 bits without undefined behaviour.
    std::uint32_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    }
    if (negative) {
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace zef
