/*
 * Converts UTF-8 text to and from UTF-16 code units, and code units to and from little-endian
 * bytes. Going to units, NextCodePoint decodes each code point through ReadUtf8, and points above
 * U+FFFF are split into a surrogate pair. Going back, pairs are joined again and each point is
 * written by AppendUtf8. Malformed input never stops a conversion: each bad UTF-8 byte and each
 * lone surrogate becomes U+FFFD.
 */
#include "encoding/Utf16.h"

#include "encoding/Utf8.h"

namespace zef {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one well-formed UTF-8 sequence at `at`, moving past it; U+FFFD and one byte otherwise.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at)
{
    char32_t point = 0;
    const std::size_t length = ReadUtf8(utf8, at, point);
    // On failure it steps one byte, so the loop always moves on and each bad byte yields its own
    // U+FFFD.
    at += length == 0 ? 1 : length;
    return length == 0 ? kReplacement : point;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string units;
    // The byte count is an upper bound: a 4-byte sequence gives 2 units, and a shorter one gives
    // 1.
    units.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t point = NextCodePoint(utf8, at);
        if (point < 0x10000) {
            units += static_cast<char16_t>(point);
        } else {
            // Example: U+1F600 less 0x10000 is 0xF600; 0xF600 >> 10 is 0x3D, giving 0xD83D, and
            // 0xF600 & 0x3FF is 0x200, giving 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view units)
{
    std::string utf8;
    utf8.reserve(units.size() * 2);
    for (std::size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        // A pair counts only when a high unit is directly followed by a low one; the bound check
        // keeps a high unit at the very end from reading past the string.
        if (IsHighSurrogate(unit) && at + 1 < units.size() && IsLowSurrogate(units[at + 1])) {
            // Example: 0xD83D, 0xDE00 gives (0x3D << 10) + 0x200 = 0xF600, plus 0x10000, which is
            // U+1F600.
            AppendUtf8(utf8, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (units[at + 1] - 0xDC00));
            ++at;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(utf8, kReplacement);
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}

std::u16string Utf16LeUnits(std::string_view bytes)
{
    // Integer division drops an odd last byte.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Each byte is widened as unsigned char, so a byte of 0x80 or more is not sign-extended
        // into the high half. Example: 3F 04 gives 0x043F.
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return units;
}

std::string Utf16LeBytes(std::u16string_view units)
{
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace zef
