#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/NumberText.h"

namespace zef {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads the number text syntax from the front of a text; every step moves `at` over what it
// accepted.
class NumberSyntax {
public:
    explicit NumberSyntax(std::string_view text) : text_(text) {}

    // sign? mantissa blank* exponent? end
    bool Matches()
    {
        SkipOne("+-");
        if (!Mantissa()) {
            return false;
        }
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == 'e' && !Exponent()) {
            return false;
        }
        return at_ == text_.size();
    }

private:
    // digit+ ("." digit*)?  |  "." digit+
    bool Mantissa()
    {
        const std::size_t integerDigits = SkipDigits();
        if (SkipOne(".")) {
            return SkipDigits() > 0 || integerDigits > 0;
        }
        return integerDigits > 0;
    }

    // "e" blank* (("+" | "-") blank*)? digit+
    bool Exponent()
    {
        ++at_;
        SkipBlanks();
        if (SkipOne("+-")) {
            SkipBlanks();
        }
        return SkipDigits() > 0;
    }

    bool SkipOne(std::string_view characters)
    {
        if (at_ < text_.size() && characters.find(text_[at_]) != std::string_view::npos) {
            ++at_;
            return true;
        }
        return false;
    }

    std::size_t SkipDigits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            ++at_;
        }
        return at_ - start;
    }

    void SkipBlanks()
    {
        while (at_ < text_.size() && IsBlank(text_[at_])) {
            ++at_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Only the ASCII letters change: a number field's text may hold any UTF-8 characters.
std::string AsciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// The value of a text already lower case and known to be a number text; consumes the text.
DataValue ValueOfNumberText(std::string lower)
{
    // The syntax allows blanks inside the exponent ('1e 5', '1e - 5'), where the digit-by-digit
    // reading would stop at the blank and read '1e 5' as 1: the blanks go before reading.
    std::erase_if(lower, IsBlank);
    const double value = TextToReal(lower);
    // A number beyond the double range ('1e309') is no number a field can hold.
    if (!std::isfinite(value)) {
        return DataValue();
    }
    return DataValue::Real(value);
}

}  // namespace

bool IsNumberText(std::string_view text) { return NumberSyntax(text).Matches(); }

DataValue NumberFieldValue(std::string_view text)
{
    std::string lower = AsciiLowerCase(text);
    if (!IsNumberText(lower)) {
        return DataValue();
    }
    return ValueOfNumberText(std::move(lower));
}

NumberEdit JudgeNumberEdit(std::string_view text, DataValue& value)
{
    std::string lower = AsciiLowerCase(text);
    if (IsNumberText(lower)) {
        // One more digit cannot bring a number beyond the double range back: it is refused.
        value = ValueOfNumberText(std::move(lower));
        return value.IsEmpty() ? NumberEdit::Revert : NumberEdit::Accept;
    }
    value = DataValue();
    // The beginning of a number is a text that one more digit makes complete, or two more where
    // they complete the last group after a thousands separator ("1 5" begins "1 500"). A comma,
    // which a field's text never holds, is no decimal mark here.
    lower.push_back('0');
    if (IsNumberText(lower))
        return NumberEdit::Unfinished;
    if (lower.find(',') != std::string::npos)
        return NumberEdit::Revert;
    for (int more = 0; more < 2; ++more, lower.push_back('0'))
        if (IsNumberText(NumberFieldInput(lower)))
            return NumberEdit::Unfinished;
    return NumberEdit::Revert;
}

NumberEdit JudgeNumberEdit(std::string_view text)
{
    DataValue value;
    return JudgeNumberEdit(text, value);
}

}  // namespace zef
