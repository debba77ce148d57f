#include "numbers/DecimalDigits.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace zef {

namespace {

// Splits a scientific text ("1.23456789012346e+02", with whatever decimal mark) into its digits
// and exponent. Only digits count before the "e", so a regional decimal comma does no harm.
DecimalDigits Split(std::string_view scientific)
{
    DecimalDigits result;
    const std::size_t exponentAt = scientific.find('e');
    for (const char c : scientific.substr(0, exponentAt)) {
        if (c >= '0' && c <= '9' && result.count < DecimalDigits::kMaxDigits) {
            result.digits[result.count++] = c;
        }
    }
    std::string_view exponent = scientific.substr(exponentAt + 1);
    if (!exponent.empty() && exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

}  // namespace

DecimalDigits DecimalDigitsByPrintf(double magnitude, int significantDigits)
{
    // The longest text is that of the largest double with 17 digits: well inside the buffer.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, magnitude);
    return Split(std::string_view(buffer, length > 0 ? static_cast<std::size_t>(length) : 0));
}

#if defined(__cpp_lib_to_chars)
DecimalDigits DecimalDigitsByToChars(double magnitude, int significantDigits)
{
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significantDigits - 1);
    (void)error;  // the buffer holds the longest form
    return Split(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}
#endif

}  // namespace zef
