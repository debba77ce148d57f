#include <string>
#include <string_view>

#include "numbers/NumberText.h"

namespace zef {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length in bytes of the thousands separator at the front of `text`, 0 when none stands there.
std::size_t ThousandsSeparatorLength(std::string_view text)
{
    for (const std::string_view separator : {" ", "\xC2\xA0", "\xE2\x80\xAF"})
        if (text.starts_with(separator))
            return separator.size();
    return 0;
}

}  // namespace

std::string NumberFieldInput(std::string_view text)
{
    std::string input;
    input.reserve(text.size());
    bool inExponent = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t separator = inExponent ? 0 : ThousandsSeparatorLength(text.substr(at));
        if (separator > 0 && !input.empty() && IsDigit(input.back()) && at + separator < text.size() &&
            IsDigit(text[at + separator])) {
            at += separator;
            continue;
        }
        const char c = text[at++];
        inExponent = inExponent || c == 'e' || c == 'E';
        input.push_back(c == ',' ? '.' : c);
    }
    return input;
}

}  // namespace zef
