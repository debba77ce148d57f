#pragma once

// Whether a text is JSON as RFC 8259 writes it, for the scripts that read zef-calc --json: a
// number such as inf or nan, a raw control character in a string or a missing comma fails.

#include <cstring>
#include <string_view>

namespace zef::test {

class JsonSyntax {
public:
    // Whether `text` is one JSON value with nothing but white space around it.
    static bool Valid(std::string_view text)
    {
        JsonSyntax syntax(text);
        if (!syntax.Value())
            return false;
        syntax.SkipSpace();
        return syntax.at_ == text.size();
    }

private:
    explicit JsonSyntax(std::string_view text) : text_(text) {}

    bool Value()
    {
        SkipSpace();
        if (at_ == text_.size())
            return false;
        switch (text_[at_]) {
        case '{':
            return Members('}', [this] { return String() && (SkipSpace(), Take(':')) && Value(); });
        case '[':
            return Members(']', [this] { return Value(); });
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    // An object's members or an array's elements after the opening bracket, up to `close`.
    template <typename Member>
    bool Members(char close, Member member)
    {
        ++at_;
        SkipSpace();
        if (Take(close))
            return true;
        do {
            SkipSpace();
            if (!member())
                return false;
            SkipSpace();
        } while (Take(','));
        return Take(close);
    }

    bool String()
    {
        if (!Take('"'))
            return false;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c != '\\')
                continue;
            if (at_ == text_.size())
                return false;
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                for (int i = 0; i < 4; ++i)
                    if (at_ == text_.size() || !std::strchr("0123456789abcdefABCDEF", text_[at_++]))
                        return false;
            } else if (escaped == '\0' || !std::strchr("\"\\/bfnrt", escaped)) {
                return false;
            }
        }
        return false;
    }

    bool Number()
    {
        Take('-');
        if (!Take('0') && !Digits())
            return false;
        if (Take('.') && !Digits())
            return false;
        if (Take('e') || Take('E')) {
            if (!Take('+'))
                Take('-');
            if (!Digits())
                return false;
        }
        return true;
    }

    bool Digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    bool Word(std::string_view word)
    {
        if (!text_.substr(at_).starts_with(word))
            return false;
        at_ += word.size();
        return true;
    }

    bool Take(char c)
    {
        if (at_ == text_.size() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    void SkipSpace()
    {
        while (at_ < text_.size() && std::strchr(" \t\r\n", text_[at_]) && text_[at_] != '\0')
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace zef::test
