#pragma once

// Independent references for the Windows-1251 tests, from the system's own tables: iconv and the
// C library's Unicode lower case on Linux, the code page functions of the Windows API there.

#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <locale.h>
#include <wctype.h>
#endif

namespace zef::test {

// The byte's text in UTF-8, or nothing where the system leaves the byte undefined.
inline std::optional<std::string> ReferenceDecodeCp1251(int byte)
{
    const char in = static_cast<char>(byte);
#ifdef _WIN32
    wchar_t wide[2] = {};
    const int count = ::MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, wide, 2);
    if (count != 1)
        return std::nullopt;
    char out[8] = {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, 1, out, sizeof out, nullptr, nullptr);
    return std::string(out, static_cast<std::size_t>(size));
#else
    const iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char copy = in;
    char out[8] = {};
    char* inPtr = &copy;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(out, sizeof out - outLeft);
#endif
}

// The Unicode lower case of the one character that the UTF-8 text `utf8` holds, as its code point
// (all of Windows-1251 lies in the Basic Multilingual Plane).
inline unsigned ReferenceLowerCase(const std::string& utf8)
{
#ifdef _WIN32
    wchar_t wide[2] = {};
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide, 2);
    ::CharLowerBuffW(wide, 1);
    return wide[0];
#else
    const iconv_t toWide = iconv_open("WCHAR_T", "UTF-8");
    std::string text = utf8;
    wchar_t wide = 0;
    char* in = text.data();
    char* out = reinterpret_cast<char*>(&wide);
    std::size_t inLeft = text.size();
    std::size_t outLeft = sizeof wide;
    iconv(toWide, &in, &inLeft, &out, &outLeft);
    iconv_close(toWide);
    const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    const unsigned lower = static_cast<unsigned>(towlower_l(static_cast<wint_t>(wide), locale));
    freelocale(locale);
    return lower;
#endif
}

// The code point of the one character that the UTF-8 text `utf8` holds.
inline unsigned CodePointOf(const std::string& utf8)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() == 1)
        return byte(0);
    if (utf8.size() == 2)
        return (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
    return (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
}

}  // namespace zef::test
