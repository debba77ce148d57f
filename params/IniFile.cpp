#include "params/IniFile.h"

#include <algorithm>

#include "encoding/Cp1251.h"
#include "encoding/Utf16.h"
#include "encoding/Utf8.h"

namespace zef {
namespace {

// The file's text is read and changed in code units: Windows-1251 bytes, or 16-bit units (those
// of a UTF-16LE file, and a UTF-8 file's text converted to them, which converts back to the very
// same bytes). Every character that the format gives a meaning to is ASCII, so one set of rules
// serves both.
template <class Char>
using Units = std::basic_string_view<Char>;

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// One line of the file: its content [begin, end) and its line end [end, next).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

template <class Char>
Line LineAt(Units<Char> text, std::size_t begin)
{
    const Char lineEnds[] = {Char('\r'), Char('\n')};
    Line line{begin, text.find_first_of(Units<Char>(lineEnds, 2), begin), text.size()};
    if (line.end == Units<Char>::npos) {
        line.end = text.size();
    } else {
        line.next = line.end + 1;
        if (text[line.end] == Char('\r') && line.next < text.size() && text[line.next] == Char('\n')) {
            ++line.next;
        }
    }
    return line;
}

// Blanks as the profile functions skip them; Ctrl-Z is the end-of-file mark of old editors.
template <class Char>
bool IsBlank(Char c)
{
    return c == Char(' ') || c == Char('\t') || c == Char('\v') || c == Char('\f') || c == Char('\x1A');
}

template <class Char>
Units<Char> Trim(Units<Char> text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Names compare without regard to the case of the letters that Windows-1251 holds: Latin A-Z and
// the Cyrillic capitals of the code page, in either form of the file.
char32_t FoldCase(char byte) { return FoldCp1251Case(static_cast<unsigned char>(byte)); }

char32_t FoldCase(char16_t unit)
{
    if (unit >= u'A' && unit <= u'Z')
        return unit + 0x20;
    if (unit >= u'\u0410' && unit <= u'\u042F')
        return unit + 0x20;  // А-Я
    if (unit >= u'\u0401' && unit <= u'\u040F' && unit != u'\u040D')
        return unit + 0x50;  // Ё-Џ
    if (unit == u'\u0490')
        return u'\u0491';  // Ґ
    return unit;
}

template <class Char>
bool SameName(Units<Char> a, Units<Char> b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Char x, Char y) { return FoldCase(x) == FoldCase(y); });
}

enum class LineKind { Blank, Header, Key, Other };

template <class Char>
struct ParsedLine {
    LineKind kind = LineKind::Other;
    Units<Char> name;   // the section's name or the key
    Units<Char> value;  // of a key line
};

template <class Char>
ParsedLine<Char> Parse(Units<Char> content)
{
    const Units<Char> text = Trim(content);
    if (text.empty())
        return {LineKind::Blank, {}, {}};
    if (text.front() == Char('[')) {
        const std::size_t close = text.rfind(Char(']'));
        if (close != Units<Char>::npos) {
            return {LineKind::Header, Trim(text.substr(1, close - 1)), {}};
        }
    }
    const std::size_t equals = text.find(Char('='));
    if (equals == Units<Char>::npos)
        return {LineKind::Other, {}, {}};
    return {LineKind::Key, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Where a key of a section stands in the file.
struct Location {
    bool sectionFound = false;
    std::optional<Line> keyLine;  // the first line of the key in the section
    Line lastNonBlank;            // of the section: its header when it has nothing else
};

template <class Char>
Location Locate(Units<Char> text, Units<Char> section, Units<Char> key)
{
    Location location;
    bool inside = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = LineAt(text, pos);
        pos = line.next;
        const ParsedLine parsed = Parse(text.substr(line.begin, line.end - line.begin));
        if (parsed.kind == LineKind::Header) {
            if (inside)
                break;  // only the first section of the name counts
            inside = SameName(parsed.name, section);
            if (inside) {
                location.sectionFound = true;
                location.lastNonBlank = line;
            }
            continue;
        }
        if (!inside || parsed.kind == LineKind::Blank)
            continue;
        location.lastNonBlank = line;
        if (parsed.kind == LineKind::Key && !location.keyLine && SameName(parsed.name, key)) {
            location.keyLine = line;
        }
    }
    return location;
}

template <class Char>
Units<Char> WithoutQuotes(Units<Char> value)
{
    const bool quoted = value.size() >= 2 && (value.front() == Char('"') || value.front() == Char('\'')) &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// The value as a caller of the profile functions receives it: without its quotes, ended by a NUL
// (the functions hand out zero-terminated strings) and cut to the longest value read.
template <class Char>
std::optional<Units<Char>> ValueIn(Units<Char> text, Units<Char> section, Units<Char> key)
{
    const Location location = Locate(text, Trim(section), Trim(key));
    if (!location.keyLine)
        return std::nullopt;
    const Line& line = *location.keyLine;
    Units<Char> value = WithoutQuotes(Parse(text.substr(line.begin, line.end - line.begin)).value);
    value = value.substr(0, value.find(Char('\0')));
    return value.substr(0, IniFile::kMaxValueLength);
}

template <class Char>
bool HasLineBreak(Units<Char> text)
{
    return std::any_of(text.begin(), text.end(), [](Char c) { return c == Char('\r') || c == Char('\n'); });
}

template <class Char>
bool SetValueIn(std::basic_string<Char>& text, Units<Char> section, Units<Char> key, std::basic_string<Char> value)
{
    section = Trim(section);
    key = Trim(key);
    if (HasLineBreak(section) || HasLineBreak(key) || key.find(Char('=')) != Units<Char>::npos ||
        (!key.empty() && key.front() == Char('['))) {
        return false;
    }
    std::replace_if(
        value.begin(), value.end(), [](Char c) { return c == Char('\r') || c == Char('\n'); }, Char(' '));
    const Char lineEnd[] = {Char('\r'), Char('\n')};
    const std::basic_string<Char> crlf(lineEnd, 2);
    const std::basic_string<Char> keyLine = std::basic_string<Char>(key) + Char('=') + value + crlf;

    const Location location = Locate(Units<Char>(text), section, key);
    if (location.keyLine) {
        const Line& line = *location.keyLine;
        text.replace(line.begin, line.next - line.begin, keyLine);
        return true;
    }
    std::basic_string<Char> addition =
        location.sectionFound ? keyLine : Char('[') + std::basic_string<Char>(section) + Char(']') + crlf + keyLine;
    const std::size_t at = location.sectionFound ? location.lastNonBlank.next : text.size();
    const bool lineUnended = at > 0 && text[at - 1] != Char('\r') && text[at - 1] != Char('\n');
    if (lineUnended)
        addition.insert(0, crlf);
    text.insert(at, addition);
    return true;
}

}  // namespace

IniEncoding IniEncodingOf(std::string_view bytes)
{
    if (bytes.starts_with(kUtf16LeMark))
        return IniEncoding::Utf16Le;
    if (!IsAscii(bytes) && IsWellFormedUtf8(bytes))
        return IniEncoding::Utf8;
    return IniEncoding::Windows1251;
}

IniFile::IniFile(std::string bytes) : encoding_(IniEncodingOf(bytes))
{
    std::string_view content = bytes;
    switch (encoding_) {
    case IniEncoding::Windows1251:
        ansi_ = std::move(bytes);
        return;
    case IniEncoding::Utf8:
        if (content.starts_with(kUtf8Mark))
            mark_ = kUtf8Mark;
        wide_ = Utf8ToUtf16(content.substr(mark_.size()));
        return;
    case IniEncoding::Utf16Le:
        mark_ = kUtf16LeMark;
        content.remove_prefix(mark_.size());
        wide_ = Utf16LeUnits(content);
        oddLastByte_ = content.substr(wide_.size() * 2);
        return;
    }
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const
{
    if (encoding_ != IniEncoding::Windows1251) {
        const auto value = ValueIn<char16_t>(wide_, Utf8ToUtf16(section), Utf8ToUtf16(key));
        return value ? std::optional(Utf16ToUtf8(*value)) : std::nullopt;
    }
    const auto value = ValueIn<char>(ansi_, EncodeCp1251(section), EncodeCp1251(key));
    return value ? std::optional(DecodeCp1251(*value)) : std::nullopt;
}

bool IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (encoding_ != IniEncoding::Windows1251) {
        return SetValueIn<char16_t>(wide_, Utf8ToUtf16(section), Utf8ToUtf16(key), Utf8ToUtf16(value));
    }
    return SetValueIn<char>(ansi_, EncodeCp1251(section), EncodeCp1251(key), EncodeCp1251(value));
}

std::string IniFile::Bytes() const
{
    switch (encoding_) {
    case IniEncoding::Windows1251:
        break;
    case IniEncoding::Utf8:
        return mark_ + Utf16ToUtf8(wide_);
    case IniEncoding::Utf16Le:
        return mark_ + Utf16LeBytes(wide_) + oddLastByte_;
    }
    return ansi_;
}

}  // namespace zef
