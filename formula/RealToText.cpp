#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "formula/NumberText.h"

namespace zef {

namespace {

constexpr int kSignificantDigits = 15;

// Lays out the 15 digits of m (m * 10^(n-15) being the value) without an exponent.
std::string LayOut(std::string_view digits, int n)
{
    std::string text;
    if (n >= kSignificantDigits) {
        text.append(digits);
        text.append(static_cast<std::size_t>(n - kSignificantDigits), '0');
        return text;
    }
    if (n > 0) {
        text.append(digits.substr(0, static_cast<std::size_t>(n)));
        text.push_back('.');
        text.append(digits.substr(static_cast<std::size_t>(n)));
    } else {
        text.append("0.");
        text.append(static_cast<std::size_t>(-n), '0');
        text.append(digits);
    }
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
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
    // The exact decimal digits, correctly rounded to 15 significant ones: "d.dddddddddddddde±x".
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific, kSignificantDigits - 1);
    (void)error;  // the buffer holds the longest form, "1.79769313486232e+308"
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t exponentAt = scientific.find('e');
    std::string digits;
    digits.push_back(scientific[0]);
    digits.append(scientific.substr(2, exponentAt - 2));
    int exponent = 0;
    const char* exponentText = scientific.data() + exponentAt + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, end, exponent);

    std::string text = LayOut(digits, exponent + 1);
    if (value < 0) {
        text.insert(text.begin(), '-');
    }
    return text;
}

std::string IntegerToText(std::int32_t value)
{
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return std::string(buffer, end);
}

}  // namespace zef
