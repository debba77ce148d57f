// Reads arbitrary bytes as the saved inputs file and writes one key into them: nothing may crash,
// the key must read back, and every other line must keep its bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/Cp1251.h"
#include "encoding/Utf16.h"
#include "encoding/Utf8.h"
#include "params/IniFile.h"
#include "params/SavedInputsFile.h"

namespace {

// A file's text in its code units: Windows-1251 bytes, or 16-bit units (of a UTF-16LE file after
// FF FE, or of a UTF-8 file's text).
template <class Char>
using Units = std::basic_string_view<Char>;

// The lines of a text, each with its line end (CR LF, LF or CR).
template <class Char>
std::vector<Units<Char>> Lines(Units<Char> text)
{
    std::vector<Units<Char>> lines;
    std::size_t begin = 0;
    const Char lineEnds[] = {Char('\r'), Char('\n')};
    while (begin < text.size()) {
        std::size_t end = text.find_first_of(Units<Char>(lineEnds, 2), begin);
        if (end == Units<Char>::npos) {
            end = text.size();
        } else if (text[end] == Char('\r') && end + 1 < text.size() && text[end + 1] == Char('\n')) {
            end += 2;
        } else {
            end += 1;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return lines;
}

template <class Char>
bool IsUnended(Units<Char> line)
{
    return line.empty() || (line.back() != Char('\r') && line.back() != Char('\n'));
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// `after` must be `before` with one key line written: at most one old line replaced (the key's
// own line, or an unended last line that got its line end), and nothing added but the key's line,
// its section header and that line end.
// `wasKeyLine` tells whether an old line is the key's line of the section.
template <class Char, class IsKeyLine>
void RequireOtherLinesKept(Units<Char> before, Units<Char> after, Units<Char> keyLine, Units<Char> header,
                           IsKeyLine wasKeyLineOf)
{
    const auto oldLines = Lines(before);
    const auto newLines = Lines(after);
    std::size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() && oldLines[prefix] == newLines[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix + prefix < oldLines.size() && suffix + prefix < newLines.size() &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::size_t oldMiddle = oldLines.size() - prefix - suffix;
    const std::size_t newMiddle = newLines.size() - prefix - suffix;
    Require(oldMiddle <= 1 && newMiddle <= 3);
    Require(newMiddle >= oldMiddle);  // no line lost; none new when the line was already so
    std::basic_string<Char> ended;
    if (oldMiddle == 1) {
        const Units<Char> old = oldLines[prefix];
        const bool wasLastUnended = prefix + 1 == oldLines.size() && IsUnended(old);
        Require(wasKeyLineOf(old) || wasLastUnended);
        if (wasLastUnended)
            ended = std::basic_string<Char>(old) + Char('\r') + Char('\n');
    }
    for (std::size_t i = prefix; i < prefix + newMiddle; ++i) {
        Require(newLines[i] == keyLine || newLines[i] == header || newLines[i] == ended);
    }
}

// A name of up to seven bytes taken from the input, as the program would pass it (UTF-8).
std::string TakeName(std::string_view& input, unsigned lengthByte)
{
    const std::size_t length = std::min<std::size_t>(lengthByte % 8, input.size());
    std::string name = zef::DecodeCp1251(input.substr(0, length));
    input.remove_prefix(length);
    return name;
}

std::string Trimmed(std::string s)
{
    const char* blanks = " \t\v\f\x1A";
    s.erase(s.find_last_not_of(blanks) + 1);
    s.erase(0, s.find_first_not_of(blanks));
    return s;
}

// `before` and `after` as 16-bit units (a UTF-16LE or a UTF-8 file's text): every line but the
// key's kept. `asFile` makes the bytes of a file of that encoding from units.
template <class AsFile>
void RequireUnitLinesKept(const std::u16string& before, const std::u16string& after, const std::string& section,
                          const std::string& key, const std::string& value, AsFile asFile)
{
    const std::u16string header = u"[" + zef::Utf8ToUtf16(Trimmed(section)) + u"]\r\n";
    const std::u16string keyLine = zef::Utf8ToUtf16(Trimmed(key)) + u"=" + zef::Utf8ToUtf16(value) + u"\r\n";
    RequireOtherLinesKept<char16_t>(before, after, keyLine, header, [&](std::u16string_view line) {
        return zef::IniFile(asFile(header + std::u16string(line))).Value(section, key).has_value();
    });
}

void WriteAndCheck(std::string_view file, const std::string& section, const std::string& key, const std::string& value)
{
    zef::IniFile ini{std::string(file)};
    if (!ini.SetValue(section, key, value))
        return;  // a name that could not be read back
    Require(ini.Value(section, key) == value);
    const std::string after = ini.Bytes();
    switch (zef::IniEncodingOf(file)) {
    case zef::IniEncoding::Utf16Le: {
        // A UTF-16LE file stays one: the mark first, an odd last byte kept last.
        Require(after.starts_with("\xFF\xFE") && after.size() % 2 == file.size() % 2);
        Require(file.size() % 2 == 0 || after.back() == file.back());
        const std::size_t unitsBefore = (file.size() - 2) / 2 * 2;
        const std::size_t unitsAfter = (after.size() - 2) / 2 * 2;
        RequireUnitLinesKept(zef::Utf16LeUnits(file.substr(2, unitsBefore)),
                             zef::Utf16LeUnits(std::string_view(after).substr(2, unitsAfter)), section, key, value,
                             [](const std::u16string& text) { return "\xFF\xFE" + zef::Utf16LeBytes(text); });
        return;
    }
    case zef::IniEncoding::Utf8: {
        // A UTF-8 file stays one, with its mark when it had one (or is left all ASCII, which reads the
        // same in either encoding).
        const std::string_view mark = "\xEF\xBB\xBF";
        const std::size_t markSize = file.starts_with(mark) ? mark.size() : 0;
        Require(zef::IsWellFormedUtf8(after) && after.starts_with(file.substr(0, markSize)));
        RequireUnitLinesKept(zef::Utf8ToUtf16(file.substr(markSize)),
                             zef::Utf8ToUtf16(std::string_view(after).substr(markSize)), section, key, value,
                             [&](const std::u16string& text) { return std::string(mark) + zef::Utf16ToUtf8(text); });
        return;
    }
    case zef::IniEncoding::Windows1251:
        break;
    }
    const std::string sectionBytes = Trimmed(zef::EncodeCp1251(section));
    const std::string header = "[" + sectionBytes + "]\r\n";
    const std::string keyLine = Trimmed(zef::EncodeCp1251(key)) + "=" + zef::EncodeCp1251(value) + "\r\n";
    // A first line holding FF, a byte that UTF-8 never has, keeps the line read as Windows-1251.
    RequireOtherLinesKept<char>(file, after, keyLine, header, [&](std::string_view line) {
        return zef::IniFile("\xFF\r\n" + header + std::string(line)).Value(section, key).has_value();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const zef::IniFile ini{std::string(input)};
    for (const std::string_view line : zef::kSavedInputLines) {
        const std::string key(line.substr(0, line.find('=')));
        if (const auto value = ini.Value(zef::kSavedInputsSection, key)) {
            Require(value->size() <= 3 * zef::IniFile::kMaxValueLength);  // at most 3 UTF-8 bytes each
        }
    }
    WriteAndCheck(input, "save", "КПД", "95");

    // Names drawn from the input itself.
    if (input.size() >= 2) {
        const unsigned sectionLength = static_cast<unsigned char>(input[0]);
        const unsigned keyLength = static_cast<unsigned char>(input[1]);
        input.remove_prefix(2);
        const std::string section = TakeName(input, sectionLength);
        const std::string key = TakeName(input, keyLength);
        WriteAndCheck(input, section, key, "v");
    }
    return 0;
}
