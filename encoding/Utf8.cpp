/*
 * Reads and writes single UTF-8 sequences. ReadUtf8 validates one sequence at a position,
 * IsWellFormedUtf8 walks a whole text with it, and AppendUtf8 writes the reverse form.
 */
#include "encoding/Utf8.h"

namespace zef {

std::size_t ReadUtf8(std::string_view text, std::size_t pos, char32_t& codePoint)
{
    // Requires pos < text.size(); both loops that call it here keep to this.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // The lead byte tells the length, and the smallest code point that needs that length.
    std::size_t length = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; leads from 0xF5 up
    // would exceed U+10FFFF, and a lone continuation byte (0x80 to 0xBF) as lead falls to the else
    // branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - pos < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Example: D0 BF gives (0x10 << 6) | 0x3F = 0x43F.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Examples: E0 80 80 gives 0, below 0x800; F4 90 80 80 gives 0x110000; ED A0 80 gives the
    // surrogate 0xD800.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}

bool IsWellFormedUtf8(std::string_view text)
{
    char32_t codePoint = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = ReadUtf8(text, pos, codePoint);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // Example: 0x43F gives 0xC0 | 0x10 = D0, then 0x80 | 0x3F = BF.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace zef
