#pragma once

#include <string>
#include <string_view>

namespace zef {

// UTF-16, the form of a saved inputs file that a text editor stored as "Unicode": the bytes FF FE
// and then little-endian 16-bit code units. Strings inside the program are UTF-8; these functions
// are the crossing between the two.

// The code units of UTF-8 text. A byte that does not belong to a well-formed UTF-8 sequence
// becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// The UTF-8 text of code units. A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// The code units of little-endian bytes, two bytes a unit; an odd last byte is left out.
std::u16string Utf16LeUnits(std::string_view bytes);

// The little-endian bytes of code units.
std::string Utf16LeBytes(std::u16string_view units);

}  // namespace zef
