#pragma once

#include <optional>
#include <string_view>

namespace zef {

// Why the bytes of a zef.ft cannot be read faithfully in any of the encodings an INI file is read
// in (IniEncodingOf): reading them would give wrong names and values, and writing keys into them
// would make a file of two encodings.
enum class UnreadableEncoding {
    // Any byte that is no UTF-8 in a UTF-8 text (one with the UTF-8 byte order mark, or with two
    // characters beyond ASCII in UTF-8 one after the other, as in every Cyrillic word): an edited
    // UTF-8 file with a stray byte, or one with Windows-1251 lines added to it, however many. A
    // Windows-1251 text, whose letters are practically never UTF-8, is not taken for one.
    BrokenUtf8,
    // UTF-16 without the byte order mark FF FE, or big-endian: NUL bytes at every other place.
    Utf16WithoutMark,
    // Anything else with a NUL byte or control characters that no text file holds (other than
    // tab, line ends, form feed, vertical tab and the end-of-file mark Ctrl-Z).
    Binary,
};

// Nothing when `bytes` can be read faithfully: UTF-16LE with its mark, well-formed UTF-8, or
// Windows-1251 text.
std::optional<UnreadableEncoding> UnreadableEncodingOf(std::string_view bytes);

}  // namespace zef
