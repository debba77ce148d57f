#include "params/IniFile.h"

#include <algorithm>

#include "params/Cp1251.h"

namespace zef {
namespace {

// One line of the file: its content [begin, end) and its line end [end, next).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

Line LineAt(std::string_view bytes, std::size_t begin) {
    Line line{begin, bytes.find_first_of("\r\n", begin), bytes.size()};
    if (line.end == std::string_view::npos) {
        line.end = bytes.size();
    } else {
        line.next = line.end + 1;
        if (bytes[line.end] == '\r' && line.next < bytes.size() && bytes[line.next] == '\n') {
            ++line.next;
        }
    }
    return line;
}

// Blanks as the profile functions skip them; Ctrl-Z is the end-of-file mark of old editors.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return FoldCp1251Case(static_cast<unsigned char>(x)) ==
               FoldCp1251Case(static_cast<unsigned char>(y));
    });
}

enum class LineKind { Blank, Header, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;   // the section's name or the key
    std::string_view value;  // of a key line
};

ParsedLine Parse(std::string_view content) {
    const std::string_view text = Trim(content);
    if (text.empty()) return {LineKind::Blank, {}, {}};
    if (text.front() == '[') {
        const std::size_t close = text.rfind(']');
        if (close != std::string_view::npos) {
            return {LineKind::Header, Trim(text.substr(1, close - 1)), {}};
        }
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {LineKind::Other, {}, {}};
    return {LineKind::Key, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Where a key of a section stands in the file.
struct Location {
    bool sectionFound = false;
    std::optional<Line> keyLine;  // the first line of the key in the section
    Line lastNonBlank;            // of the section: its header when it has nothing else
};

Location Locate(std::string_view bytes, std::string_view section, std::string_view key) {
    Location location;
    bool inside = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const Line line = LineAt(bytes, pos);
        pos = line.next;
        const ParsedLine parsed = Parse(bytes.substr(line.begin, line.end - line.begin));
        if (parsed.kind == LineKind::Header) {
            if (inside) break;  // only the first section of the name counts
            inside = SameName(parsed.name, section);
            if (inside) {
                location.sectionFound = true;
                location.lastNonBlank = line;
            }
            continue;
        }
        if (!inside || parsed.kind == LineKind::Blank) continue;
        location.lastNonBlank = line;
        if (parsed.kind == LineKind::Key && !location.keyLine && SameName(parsed.name, key)) {
            location.keyLine = line;
        }
    }
    return location;
}

std::string_view WithoutQuotes(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const std::string sectionBytes = EncodeCp1251(section);
    const std::string keyBytes = EncodeCp1251(key);
    const Location location = Locate(bytes_, Trim(sectionBytes), Trim(keyBytes));
    if (!location.keyLine) return std::nullopt;
    const Line& line = *location.keyLine;
    const std::string_view content(bytes_.data() + line.begin, line.end - line.begin);
    const ParsedLine parsed = Parse(content);
    return DecodeCp1251(WithoutQuotes(parsed.value).substr(0, kMaxValueLength));
}

bool IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionText = EncodeCp1251(section);
    const std::string keyText = EncodeCp1251(key);
    const std::string_view sectionBytes = Trim(sectionText);
    const std::string_view keyBytes = Trim(keyText);
    const auto hasLineBreak = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    if (hasLineBreak(sectionBytes) || hasLineBreak(keyBytes) ||
        keyBytes.find('=') != std::string_view::npos || keyBytes.starts_with('[')) {
        return false;
    }

    std::string valueBytes = EncodeCp1251(value);
    std::replace_if(
        valueBytes.begin(), valueBytes.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const std::string keyLine = std::string(keyBytes) + "=" + valueBytes + "\r\n";

    const Location location = Locate(bytes_, sectionBytes, keyBytes);
    if (location.keyLine) {
        const Line& line = *location.keyLine;
        bytes_.replace(line.begin, line.next - line.begin, keyLine);
        return true;
    }
    std::string addition =
        location.sectionFound ? keyLine : "[" + std::string(sectionBytes) + "]\r\n" + keyLine;
    const std::size_t at = location.sectionFound ? location.lastNonBlank.next : bytes_.size();
    const bool lineUnended = at > 0 && bytes_[at - 1] != '\r' && bytes_[at - 1] != '\n';
    if (lineUnended) addition.insert(0, "\r\n");
    bytes_.insert(at, addition);
    return true;
}

}  // namespace zef
