#include "params/UnreadableEncoding.h"

#include <algorithm>

#include "encoding/Utf8.h"

namespace zef {
namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsTextControl(unsigned char byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r' || byte == '\v' || byte == '\f' || byte == 0x1A;
}

// NUL bytes at every other place only, and enough of them to be the high bytes of ASCII
// characters (a text of Cyrillic letters alone has none).
bool LooksLikeUtf16(std::string_view bytes)
{
    std::size_t nuls[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++nuls[i % 2];
    const std::size_t most = std::max(nuls[0], nuls[1]);
    return std::min(nuls[0], nuls[1]) == 0 && most >= 2 && most * 16 >= bytes.size();
}

// A UTF-8 text (its byte order mark, or two characters beyond ASCII written one after the other
// in UTF-8, as every Cyrillic word is) with any byte that is no part of a well-formed sequence.
// A Windows-1251 text makes such a pair only by chance, one sequence at a time ("АВ»" holds
// "В»"), never a word of them.
bool IsBrokenUtf8(std::string_view bytes)
{
    bool utf8 = bytes.starts_with(kUtf8Mark);
    bool stray = false;
    bool afterSequence = false;  // the character before was a well-formed multi-byte sequence
    for (std::size_t at = 0; at < bytes.size() && !(utf8 && stray);) {
        char32_t codePoint = 0;
        const std::size_t length = ReadUtf8(bytes, at, codePoint);
        if (length == 0) {
            stray = true;
            afterSequence = false;
            ++at;
            continue;
        }
        utf8 = utf8 || (afterSequence && length > 1);
        afterSequence = length > 1;
        at += length;
    }
    return utf8 && stray;
}

}  // namespace

std::optional<UnreadableEncoding> UnreadableEncodingOf(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LeMark))
        return std::nullopt;
    if (LooksLikeUtf16(bytes))
        return UnreadableEncoding::Utf16WithoutMark;
    const bool binary = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && !IsTextControl(byte)) || byte == 0x7F;
    });
    if (binary)
        return UnreadableEncoding::Binary;
    if (IsBrokenUtf8(bytes))
        return UnreadableEncoding::BrokenUtf8;
    return std::nullopt;
}

}  // namespace zef
