#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zef {

enum class IniEncoding { Windows1251, Utf8, Utf16Le };

// The encoding in which a file of these bytes is read and written:
// - UTF-16LE when it starts with the bytes FF FE (a text editor's "Unicode");
// - UTF-8 when its bytes are well-formed UTF-8 and not all ASCII, with or without the mark
//   EF BB BF at the start (a Linux text editor's file); text in Windows-1251 that holds Cyrillic
//   letters is practically never well-formed UTF-8;
// - Windows-1251 otherwise (the program's own file, and a file of ASCII alone).
IniEncoding IniEncodingOf(std::string_view bytes);

// The content of an INI file, kept as the file's own bytes and read and changed the way Windows'
// profile functions read and change a file:
// - a file is read and written in its own encoding (IniEncodingOf): UTF-16LE, UTF-8 or
//   Windows-1251;
// - a line whose first non-blank character is "[" and which has a "]" after it is a section
//   header; the section's name lies between the "[" and the last "]", blanks around it ignored;
// - any other line with an "=" is a key line: the key before the first "=", the value after it,
//   blanks around both ignored; a value enclosed in a pair of matching quotes (" or ') loses them,
//   and a NUL ends it;
// - lines end with CR LF, LF or a lone CR; blank lines and lines of any other form are kept and
//   otherwise ignored;
// - section and key names compare without regard to the case of Latin and Cyrillic letters of
//   Windows-1251, in every encoding;
// - only the first section of a name counts, and in it the first line of a key.
// Names and values cross this interface as UTF-8 and are converted at this boundary.
class IniFile {
public:
    // A value is read up to the end of its line, to at most this many characters (UTF-16 units in
    // a UTF-16LE or UTF-8 file).
    static constexpr std::size_t kMaxValueLength = 2047;

    IniFile() = default;
    explicit IniFile(std::string bytes);

    // The value of `key` in `section`; nothing when the section or the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Writes `key`=`value` into `section`, as one profile write does: the key's line is replaced
    // where it is; a missing key is added after the last non-blank line of its section; a
    // missing section is added at the end. Every other line keeps its bytes; the line written
    // ends with CR LF (and so does a last line without an end that something is added after).
    // Line breaks in `value` become blanks, so that the value stays on its line. False, with
    // nothing changed, for a name that could not be read back: a line break in either name, an
    // "=" in the key or a key starting with "[".
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes, in the file's own encoding: a UTF-8 file keeps its mark when it had one.
    std::string Bytes() const;

private:
    IniEncoding encoding_ = IniEncoding::Windows1251;
    std::string ansi_;         // a Windows-1251 file's bytes
    std::u16string wide_;      // a UTF-16LE file's code units after its FF FE; a UTF-8 file's text
    std::string mark_;         // the encoding's mark at the file's start: FF FE, EF BB BF or none
    std::string oddLastByte_;  // of a UTF-16LE file of odd length, kept at its end
};

}  // namespace zef
