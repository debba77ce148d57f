/*
 * Converts between Windows-1251 bytes and UTF-8 and folds that code page's letter case. Decoding
 * maps each byte to a code point through CodePointOf and appends it as UTF-8. Encoding reads UTF-8
 * code points and maps each one back through ByteOf, with '?' for a malformed sequence or a code
 * point the page lacks.
 */
#include "encoding/Cp1251.h"

#include <array>
#include <cstdint>

#include "encoding/Utf8.h"

namespace zef {
namespace {

// Code points of the bytes 0x80-0xBF; 0xC0-0xFF are А-я (U+0410-U+044F) in order.
constexpr std::array<char32_t, 64> kUpperHalf = {
    U'\u0402', U'\u0403', U'\u201A', U'\u0453', U'\u201E', U'\u2026', U'\u2020', U'\u2021',  // 0x80
    U'\u20AC', U'\u2030', U'\u0409', U'\u2039', U'\u040A', U'\u040C', U'\u040B', U'\u040F',  // 0x88
    U'\u0452', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',  // 0x90
    U'\u0098', U'\u2122', U'\u0459', U'\u203A', U'\u045A', U'\u045C', U'\u045B', U'\u045F',  // 0x98
    U'\u00A0', U'\u040E', U'\u045E', U'\u0408', U'\u00A4', U'\u0490', U'\u00A6', U'\u00A7',  // 0xA0
    U'\u0401', U'\u00A9', U'\u0404', U'\u00AB', U'\u00AC', U'\u00AD', U'\u00AE', U'\u0407',  // 0xA8
    U'\u00B0', U'\u00B1', U'\u0406', U'\u0456', U'\u0491', U'\u00B5', U'\u00B6', U'\u00B7',  // 0xB0
    U'\u0451', U'\u2116', U'\u0454', U'\u00BB', U'\u0458', U'\u0405', U'\u0455', U'\u0457',  // 0xB8
};

constexpr char32_t kFirstCyrillic = U'\u0410';  // А, the byte 0xC0
constexpr char kReplacement = '?';

// Three ranges: ASCII stays as it is, 0x80-0xBF come from the table, and from 0xC0 on the offset
// is added, so 0xC5 gives U+0415.
char32_t CodePointOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return kUpperHalf[byte - 0x80];
    return kFirstCyrillic + (byte - 0xC0);
}

// The byte of a code point, or the replacement character when the code page has none.
char ByteOf(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    // The Cyrillic block is in order, so U+0416 gives 0xC0 + 6 = 0xC6 without a search.
    if (codePoint >= kFirstCyrillic && codePoint < kFirstCyrillic + 64) {
        return static_cast<char>(0xC0 + (codePoint - kFirstCyrillic));
    }
    // Every other code point is looked up in the table, whose index i stands for the byte 0x80 +
    // i.
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return kReplacement;
}

}  // namespace

std::string DecodeCp1251(std::string_view bytes)
{
    std::string out;
    // A starting size only: a Cyrillic letter takes two UTF-8 bytes and some table entries take
    // three.
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(byte)));
    return out;
}

std::string EncodeCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t codePoint = 0;
        const std::size_t length = ReadUtf8(utf8, pos, codePoint);
        // When ReadUtf8 reads nothing, one '?' replaces just that byte and reading resumes at the
        // next one.
        if (length == 0) {
            out += kReplacement;
            ++pos;
        } else {
            out += ByteOf(codePoint);
            pos += length;
        }
    }
    return out;
}

unsigned char FoldCp1251Case(unsigned char byte)
{
    // Folds capitals to small letters: the ASCII capitals, the 32 capitals at 0xC0-0xDF (0xC0
    // becomes 0xE0) and the listed capitals in 0x80-0xBF. Every other byte, small letters
    // included, is returned as it is.
    if (byte >= 'A' && byte <= 'Z')
        return byte + ('a' - 'A');
    if (byte >= 0xC0 && byte <= 0xDF)
        return byte + 0x20;  // А-Я
    switch (byte) {
    case 0x80:
        return 0x90;  // Ђ
    case 0x81:
        return 0x83;  // Ѓ
    case 0x8A:
        return 0x9A;  // Љ
    case 0x8C:
        return 0x9C;  // Њ
    case 0x8D:
        return 0x9D;  // Ќ
    case 0x8E:
        return 0x9E;  // Ћ
    case 0x8F:
        return 0x9F;  // Џ
    case 0xA1:
        return 0xA2;  // Ў
    case 0xA3:
        return 0xBC;  // Ј
    case 0xA5:
        return 0xB4;  // Ґ
    case 0xA8:
        return 0xB8;  // Ё
    case 0xAA:
        return 0xBA;  // Є
    case 0xAF:
        return 0xBF;  // Ї
    case 0xB2:
        return 0xB3;  // І
    case 0xBD:
        return 0xBE;  // Ѕ
    default:
        return byte;
    }
}

}  // namespace zef
