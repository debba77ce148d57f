#include "formula/FormulaScanner.h"

namespace zef {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLatinLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSign(unsigned char c) { return c == '+' || c == '-'; }

int HexDigitValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

char LowerLatin(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool NameEquals(std::string_view name, std::string_view lowerName)
{
    if (name.size() != lowerName.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (LowerLatin(name[i]) != lowerName[i])
            return false;
    }
    return true;
}

int CharacterCount(std::string_view text, std::size_t bytes)
{
    int count = 0;
    for (std::size_t i = 0; i < bytes && i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::size_t FormulaScanner::NameCharacterLength(bool digitsToo) const
{
    const unsigned char c = Peek();
    if (c < 0x80)
        return (IsLatinLetter(c) || c == '_' || (digitsToo && IsDigit(c))) ? 1 : 0;
    // А-п are U+0410..U+043F (D0 90..D0 BF), р-я are U+0440..U+044F (D1 80..D1 8F).
    const unsigned char second = Peek(1);
    if (c == 0xD0 && second >= 0x90 && second <= 0xBF)
        return 2;
    if (c == 0xD1 && second >= 0x80 && second <= 0x8F)
        return 2;
    return 0;
}

// The terminating NUL is neither a digit, a sign nor a name character, so the loops
// below stop at the end without testing for it.
void FormulaScanner::SkipDigits()
{
    while (IsDigit(Peek()))
        ++next_;
}

void FormulaScanner::ReadOther()
{
    const unsigned char c = Peek();
    if (c == '$')
        return ReadHexadecimal(1);
    if (c == '0' && Peek(1) == 'x')
        return ReadHexadecimal(2);
    if (IsDigit(c) || c == '.')
        return ReadDecimal();
    if (NameCharacterLength(false) > 0)
        return ReadName();
    // An unknown character: the token stays invalid and the position stays.
}

void FormulaScanner::ReadSymbolOperator()
{
    const char symbol = static_cast<char>(Peek());
    ++next_;
    SkipBlanks();
    if (IsSign(Peek()))
        return;  // a sign may not follow a symbol operator
    token_.kind = TokenKind::Operator;
    token_.symbol = symbol;
}

void FormulaScanner::ReadHexadecimal(std::size_t prefixLength)
{
    next_ += prefixLength;
    bool anyDigit = false;
    std::uint32_t bits = 0;  // shifting keeps the last eight digits
    for (int digit; (digit = HexDigitValue(Peek())) >= 0; ++next_) {
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
        anyDigit = true;
    }
    if (anyDigit) {
        token_.kind = TokenKind::Hexadecimal;
        token_.hexBits = bits;
    }
}

void FormulaScanner::ReadDecimal()
{
    const std::size_t start = next_;
    SkipDigits();
    bool point = false;
    if (Peek() == '.') {
        point = true;
        ++next_;
        SkipDigits();
    }
    if (next_ - start == 1 && point)
        return;  // a lone "."
    const std::size_t mantissaEnd = next_;
    token_.text = std::string_view(chars_ + start, mantissaEnd - start);
    SkipBlanks();
    if (Peek() == 'e' || Peek() == 'E')
        return ReadExponent(start, mantissaEnd);
    token_.kind = point ? TokenKind::Real : TokenKind::Integer;
}

// "e", blanks, an optional sign, blanks and at least one digit after the mantissa. The token text
// is the number without its blanks.
void FormulaScanner::ReadExponent(std::size_t start, std::size_t mantissaEnd)
{
    const std::size_t exponentMark = next_;
    ++next_;
    SkipBlanks();
    char sign = 0;
    if (IsSign(Peek())) {
        sign = static_cast<char>(Peek());
        ++next_;
        SkipBlanks();
    }
    const std::size_t digitsStart = next_;
    SkipDigits();
    if (next_ == digitsStart)
        return;  // an exponent without digits: invalid

    token_.kind = TokenKind::Real;
    const bool withoutBlanks = exponentMark == mantissaEnd && digitsStart - exponentMark == (sign ? 2u : 1u);
    if (withoutBlanks) {
        token_.text = text_.substr(start, next_ - start);
    } else {
        numberText_.assign(text_.substr(start, mantissaEnd - start));
        numberText_ += text_[exponentMark];
        if (sign)
            numberText_ += sign;
        numberText_.append(text_.substr(digitsStart, next_ - digitsStart));
        token_.text = numberText_;
    }
}

void FormulaScanner::ReadName()
{
    const std::size_t start = next_;
    for (std::size_t length; (length = NameCharacterLength(true)) > 0;)
        next_ += length;
    token_.kind = TokenKind::Name;
    token_.text = text_.substr(start, next_ - start);
}

}  // namespace zef
