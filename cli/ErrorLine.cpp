#include "cli/ErrorLine.h"

#include <cstdio>

#include "encoding/Utf8.h"

namespace zef::cli {
namespace {

void AppendByteEscape(std::string& out, unsigned char byte)
{
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
}

// Control characters, and the characters that override the direction of the text after them
// (U+202A-U+202E, U+2066-U+2069), which could make a line read other than it is.
bool IsShownEscaped(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// Appends `text` as Printable shows it; with `quoting`, a backslash and a double quote escaped too.
void AppendEscaped(std::string& out, std::string_view text, bool quoting)
{
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = ReadUtf8(text, at, codePoint);
        if (length == 0) {
            AppendByteEscape(out, static_cast<unsigned char>(text[at++]));
            continue;
        }
        if (quoting && (codePoint == '\\' || codePoint == '"')) {
            out += '\\';
            out += static_cast<char>(codePoint);
        } else if (codePoint == '\n') {
            out += "\\n";
        } else if (codePoint == '\r') {
            out += "\\r";
        } else if (codePoint == '\t') {
            out += "\\t";
        } else if (IsShownEscaped(codePoint)) {
            for (std::size_t i = 0; i < length; ++i)
                AppendByteEscape(out, static_cast<unsigned char>(text[at + i]));
        } else {
            out += text.substr(at, length);
        }
        at += length;
    }
}

}  // namespace

std::string Printable(std::string_view text)
{
    std::string out;
    AppendEscaped(out, text, /*quoting=*/false);
    return out;
}

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    AppendEscaped(out, text, /*quoting=*/true);
    return out + '"';
}

}  // namespace zef::cli
