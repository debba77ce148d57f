#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zef {

enum class TokenKind : std::uint8_t {
    Invalid,      // an unknown character, a lone ".", a symbol operator followed by a sign, ...
    End,          // the end mark after the last character
    Punctuation,  // % ( ) , [ ]
    Operator,     // * + - / ^
    Integer,      // decimal digits
    Real,         // decimal digits with a point or an exponent
    Hexadecimal,  // "$" or "0x" and hexadecimal digits
    Name,         // letters, digits and "_", starting with a letter or "_"
};

struct Token {
    TokenKind kind = TokenKind::Invalid;
    char symbol = 0;            // the character of a punctuation or operator token
    std::string_view text;      // a name as written (compare with NameEquals), or a number's text
    std::uint32_t hexBits = 0;  // a hexadecimal number: its last eight digits

    bool Is(TokenKind k, char c) const { return kind == k && symbol == c; }
    bool IsPunctuation(char c) const { return Is(TokenKind::Punctuation, c); }
    bool IsOperator(char c) const { return Is(TokenKind::Operator, c); }
};

// True when a name token's text, with its Latin capitals lowered, is `lowerName`. Names are
// compared this way instead of being lowered into a copy.
bool NameEquals(std::string_view name, std::string_view lowerName);

// The number of characters in the first `bytes` bytes of a formula text. Every character the
// scanner consumes is ASCII or a two-byte Cyrillic letter, so this counts the bytes that do not
// continue a character.
int CharacterCount(std::string_view text, std::size_t bytes);

// Reads a formula text token by token. The text is UTF-8, but the scanner works on characters:
// blanks are the space and the tab; a Cyrillic letter (А-я, without Ё and ё) is one character of
// a name; any other character outside ASCII, and any byte that is not valid UTF-8, is unknown.
class FormulaScanner {
public:
    // The text must outlive the scanner. Its terminating NUL lets the scanner look one character
    // ahead without a bounds check; a NUL inside the text is an unknown character.
    explicit FormulaScanner(const std::string& text) : text_(text), chars_(text.c_str()) {}

    // Reads the next token; it stays current until the next call. (The token is filled in place:
    // returning it by value costs a copy through memory at every token.)
    void Advance();
    const Token& Current() const { return token_; }

    // The number of bytes consumed so far (CharacterCount turns them into characters).
    std::size_t ConsumedBytes() const { return next_; }

private:
    bool AtEnd() const { return next_ >= text_.size(); }
    // The character at the position (and the one after it, while not at the end); 0 at the end.
    unsigned char Peek(std::size_t ahead = 0) const { return static_cast<unsigned char>(chars_[next_ + ahead]); }
    // Bytes taken by the name character at the current position (a Latin letter, "_", a digit
    // when `digitsToo`, a Cyrillic letter), or 0 when none stands there.
    std::size_t NameCharacterLength(bool digitsToo) const;
    void SkipBlanks()
    {
        while (Peek() == ' ' || Peek() == '\t')
            ++next_;  // stops at the terminating NUL
    }
    void SkipDigits();

    void ReadOther();  // a number, a name or an unknown character
    void ReadSymbolOperator();
    void ReadHexadecimal(std::size_t prefixLength);
    void ReadDecimal();
    void ReadExponent(std::size_t start, std::size_t mantissaEnd);
    void ReadName();

    std::string_view text_;
    const char* chars_;  // text_ with its terminating NUL
    Token token_;
    std::size_t next_ = 0;    // byte index of the next character to examine
    std::string numberText_;  // a number written with blanks around its "e", blanks removed
};

// Inline: it runs once per token, and most tokens are a single character.
inline void FormulaScanner::Advance()
{
    token_.kind = TokenKind::Invalid;
    token_.symbol = 0;
    SkipBlanks();
    if (AtEnd()) {
        token_.kind = TokenKind::End;
        return;
    }
    const char c = static_cast<char>(Peek());
    switch (c) {
    case '%':
    case '(':
    case ')':
    case ',':
    case '[':
    case ']':
        ++next_;
        token_.kind = TokenKind::Punctuation;
        token_.symbol = c;
        return;
    case '*':
    case '+':
    case '-':
    case '/':
    case '^':
        return ReadSymbolOperator();
    default:
        return ReadOther();
    }
}

}  // namespace zef
