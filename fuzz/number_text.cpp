// Arbitrary bytes through the number text conversions: no crash, no undefined behaviour, and the
// promises that the number fields and every shown number rely on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/DataValue.h"
#include "numbers/NumberText.h"

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// A text that RealToText wrote: "-"? digits ("." digits)?, no trailing zero after a point, no
// leading zero before another digit.
bool IsCanonicalNumberText(const std::string& text)
{
    std::size_t at = text[0] == '-' ? 1 : 0;
    const std::size_t digitsStart = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    if (at == digitsStart || (text[digitsStart] == '0' && at - digitsStart > 1)) {
        return false;
    }
    if (at == text.size()) {
        return true;
    }
    if (text[at] != '.' || text.back() == '0' || at + 1 == text.size()) {
        return false;
    }
    for (++at; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return false;
        }
    }
    return true;
}

void CheckRealToText(double value)
{
    const std::string text = zef::RealToText(value);
    if (!std::isfinite(value)) {
        Check(!zef::IsNumberText(text), "infinity or NaN is no number text");
        return;
    }
    Check(IsCanonicalNumberText(text), "RealToText writes a canonical number text");
    Check(zef::IsNumberText(text), "RealToText output is a number text");
    // The longest: "-0.", 323 zeros and 15 digits.
    Check(text.size() <= 341, "RealToText output stays short");
    if (value != 0.0) {
        Check(zef::RealToText(-value) == (value < 0 ? text.substr(1) : "-" + text), "the sign only adds a minus");
    }
    const double back = zef::TextToReal(text);
    if (std::isinf(back)) {
        // Fifteen digits of the largest doubles round up to 1.79769313486232e308, beyond the range.
        Check(std::fabs(value) >= 1.797693134862315e308, "only the largest doubles read back as infinity");
        return;
    }
    // Fifteen digits, then one rounding per digit read: a huge value has many zeros before the
    // point, each a step of r * 10, and a tiny one many after it, each a step of the place value.
    // A subnormal value errs like the smallest normal one.
    const double magnitude = std::max(std::fabs(value), std::numeric_limits<double>::min());
    const double digitsRead = std::fabs(std::log10(magnitude)) + 15.0;
    const double bound = 5e-15 + digitsRead * 1.2e-16;
    Check(std::fabs(back - value) <= bound * magnitude, "number -> text -> number");
}

// A number text of moderate size reads close to the nearest double.
void CheckAgainstCorrectReading(const std::string& lower)
{
    std::string compact;
    std::size_t digits = 0;
    for (char c : lower) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        compact.push_back(c);
        if (c == 'e') {
            break;
        }
        digits += (c >= '0' && c <= '9') ? 1 : 0;
    }
    const std::size_t exponentAt = lower.find('e');
    std::string exponentText;
    if (exponentAt != std::string::npos) {
        for (char c : lower.substr(exponentAt + 1)) {
            if (c != ' ' && c != '\t') {
                exponentText.push_back(c);
            }
        }
        compact += exponentText;
        if (exponentText.size() > 6) {
            return;
        }
    }
    const long exponent = exponentText.empty() ? 0 : std::strtol(exponentText.c_str(), nullptr, 10);
    if (digits > 40 || exponent > 250 || exponent < -250) {
        return;
    }
    const zef::DataValue field = zef::NumberFieldValue(lower);
    Check(field.ValueKind() == zef::DataValue::Kind::Real, "a number text reads as a Real");
    const double nearest = std::strtod(compact.c_str(), nullptr);
    const double bound = (2.0 * static_cast<double>(digits) + 8.0) * 0x1p-52;
    Check(std::fabs(field.RealPart() - nearest) <= bound * std::fabs(nearest),
          "a number field reads close to the nearest double");
}

void CheckText(std::string_view text)
{
    const double real = zef::TextToReal(text);
    Check(!std::isnan(real), "TextToReal never gives NaN");
    (void)zef::TextToInteger(text);

    const std::string lower = LowerCase(text);
    // A number text whose number lies beyond the double range is no number a field can hold.
    std::string compact = lower;
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t'; });
    const bool valid = zef::IsNumberText(lower) && std::isfinite(zef::TextToReal(compact));
    const zef::NumberEdit edit = zef::JudgeNumberEdit(text);
    Check((edit == zef::NumberEdit::Accept) == valid, "Accept exactly for number texts");
    if (edit == zef::NumberEdit::Unfinished) {
        // One more digit completes it; or, after a thousands separator, one or two more digits
        // complete the last group of three ("4 47" begins "4 470").
        const bool completed = zef::IsNumberText(lower + "0") ||
                               zef::IsNumberText(zef::NumberFieldInput(lower + "0")) ||
                               zef::IsNumberText(zef::NumberFieldInput(lower + "00"));
        Check(completed, "an unfinished text becomes a number with a digit, or two that complete its group");
    }
    const zef::DataValue field = zef::NumberFieldValue(text);
    Check(field.IsEmpty() != valid, "a field holds a value exactly for a number text");
    if (valid) {
        CheckAgainstCorrectReading(lower);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data, sizeof value);
        CheckRealToText(value);
    }
    return 0;
}
