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

std::size_t DigitsAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - at;
}

// The digits of the run at the front of `text`, groups joined by thousands separators taken
// together: how far the run reaches, and whether its groups are those of a thousands separator
// (a first group of one to three digits, then groups of three). A run without a separator is
// one group of any length.
struct DigitRun {
    std::size_t length = 0;
    bool grouped = true;
};

DigitRun DigitRunAt(std::string_view text)
{
    DigitRun run;
    std::size_t group = DigitsAt(text, 0);
    run.length = group;
    bool separated = false;
    for (;;) {
        const std::size_t separator = ThousandsSeparatorLength(text.substr(run.length));
        if (separator == 0 || DigitsAt(text, run.length + separator) == 0)
            break;
        run.grouped = run.grouped && (separated ? group == 3 : group <= 3);
        separated = true;
        group = DigitsAt(text, run.length + separator);
        run.length += separator + group;
    }
    run.grouped = run.grouped && (!separated || group == 3);
    return run;
}

}  // namespace

std::string NumberFieldInput(std::string_view text)
{
    std::string input;
    input.reserve(text.size());
    // Separators group the digits before the decimal mark; those of a fraction or an exponent,
    // and groups of other lengths ("12 34 5"), stay for the number rules to refuse.
    bool integerPart = true;
    for (std::size_t at = 0; at < text.size();) {
        if (integerPart && IsDigit(text[at])) {
            const DigitRun run = DigitRunAt(text.substr(at));
            for (const char c : text.substr(at, run.length))
                if (!run.grouped || IsDigit(c))
                    input.push_back(c);
            at += run.length;
            continue;
        }
        const char c = text[at++];
        integerPart = integerPart && c != '.' && c != ',' && c != 'e' && c != 'E';
        input.push_back(c == ',' ? '.' : c);
    }
    return input;
}

}  // namespace zef
