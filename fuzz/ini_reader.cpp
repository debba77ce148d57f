// Reads arbitrary bytes as the saved inputs file and writes one key into them: nothing may crash,
// the key must read back, and every other line must keep its bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "params/Cp1251.h"
#include "params/IniFile.h"
#include "params/SavedInputsFile.h"

namespace {

// The lines of a text, each with its line end (CR LF, LF or CR).
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            end = text.size();
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            end += 2;
        } else {
            end += 1;
        }
        lines.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return lines;
}

bool IsUnended(std::string_view line) {
    return line.empty() || (line.back() != '\r' && line.back() != '\n');
}

void Require(bool condition) {
    if (!condition) std::abort();
}

// `after` must be `before` with one key line written: at most one old line replaced (the key's
// own line, or an unended last line that got its line end), and nothing added but the key's line,
// its section header and that line end.
void RequireOtherLinesKept(std::string_view before, std::string_view after,
                           std::string_view section, std::string_view keyLine,
                           std::string_view header) {
    const auto oldLines = Lines(before);
    const auto newLines = Lines(after);
    std::size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() &&
           oldLines[prefix] == newLines[prefix]) {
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
    std::string ended;
    if (oldMiddle == 1) {
        const std::string_view old = oldLines[prefix];
        const bool wasLastUnended = prefix + 1 == oldLines.size() && IsUnended(old);
        const std::string key(keyLine.substr(0, keyLine.find('=')));
        const zef::IniFile oldLineAlone(std::string(header) + std::string(old));
        const bool wasKeyLine =
            oldLineAlone.Value(zef::DecodeCp1251(section), zef::DecodeCp1251(key)).has_value();
        Require(wasKeyLine || wasLastUnended);
        if (wasLastUnended) ended = std::string(old) + "\r\n";
    }
    for (std::size_t i = prefix; i < prefix + newMiddle; ++i) {
        Require(newLines[i] == keyLine || newLines[i] == header || newLines[i] == ended);
    }
}

// A name of up to seven bytes taken from the input, as the program would pass it (UTF-8).
std::string TakeName(std::string_view& input, unsigned lengthByte) {
    const std::size_t length = std::min<std::size_t>(lengthByte % 8, input.size());
    std::string name = zef::DecodeCp1251(input.substr(0, length));
    input.remove_prefix(length);
    return name;
}

void WriteAndCheck(std::string_view file, const std::string& section, const std::string& key,
                   const std::string& value) {
    zef::IniFile ini{std::string(file)};
    if (!ini.SetValue(section, key, value)) return;  // a name that could not be read back
    Require(ini.Value(section, key) == value);
    auto trim = [](std::string s) {
        const char* blanks = " \t\v\f\x1A";
        s.erase(s.find_last_not_of(blanks) + 1);
        s.erase(0, s.find_first_not_of(blanks));
        return s;
    };
    const std::string sectionBytes = trim(zef::EncodeCp1251(section));
    const std::string keyLine =
        trim(zef::EncodeCp1251(key)) + "=" + zef::EncodeCp1251(value) + "\r\n";
    RequireOtherLinesKept(file, ini.Bytes(), sectionBytes, keyLine, "[" + sectionBytes + "]\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const zef::IniFile ini{std::string(input)};
    for (const std::string_view line : zef::kSavedInputLines) {
        const std::string key(line.substr(0, line.find('=')));
        if (const auto value = ini.Value(zef::kSavedInputsSection, key)) {
            Require(value->size() <=
                    3 * zef::IniFile::kMaxValueLength);  // at most 3 UTF-8 bytes each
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
