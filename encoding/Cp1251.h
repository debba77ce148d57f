#pragma once

#include <string>
#include <string_view>

namespace zef {

// Windows-1251, the code page of the files the program reads and writes (the saved inputs file,
// the report, the built-in texts). Strings inside the program are UTF-8; these two functions are
// the only crossing between the two.

// Every one of the 256 byte values has a character. The byte 0x98, which the code page leaves
// undefined, becomes U+0098, as Windows' own conversion does, so that any byte string survives a
// decode and encode unchanged.
std::string DecodeCp1251(std::string_view bytes);

// Every character of the code page (U+0098 included) becomes its byte. Any other character
// becomes "?" (0x3F), and so does every byte that does not belong to a well-formed UTF-8
// sequence (one "?" per such byte; surrogates and overlong forms are not well-formed).
std::string EncodeCp1251(std::string_view utf8);

// The lower-case form of a Windows-1251 byte: the Latin letters A-Z and every Cyrillic capital of
// the code page (Ё, Ђ, Ѓ, Є, Ѕ, І, Ї, Ј, Љ, Њ, Ћ, Ќ, Ў, Џ, Ґ and А-Я) map to their small letters;
// every other byte maps to itself.
unsigned char FoldCp1251Case(unsigned char byte);

}  // namespace zef
