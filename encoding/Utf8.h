#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zef {

// UTF-8, the form of every string inside the program: the one reader and writer of its sequences
// that the file codecs (Windows-1251, UTF-16) convert through.

// Reads one well-formed UTF-8 sequence at `pos` into `codePoint`; returns its length, or 0 when
// the bytes there do not form one (a stray continuation byte, an overlong form, a surrogate, a
// code point above U+10FFFF, or a sequence cut short by the end of `text`).
std::size_t ReadUtf8(std::string_view text, std::size_t pos, char32_t& codePoint);

// Whether the whole of `text` is a row of well-formed UTF-8 sequences (the empty text is).
bool IsWellFormedUtf8(std::string_view text);

// Appends the UTF-8 sequence of `codePoint` (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace zef
