/*
 * Converts a built-in text's UTF-8 source with LF line ends into Windows-1251 bytes with CR LF
 * line ends and a final NUL, stopping at the first line that cannot be converted.
 */
#include "resources/maker/BuiltInTextBytes.h"

#include <algorithm>

#include "encoding/Cp1251.h"

namespace zef {
namespace {

// The line of `text` (from 1) that holds the byte at `at`.
std::size_t LineAt(std::string_view text, std::size_t at)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

}  // namespace

std::optional<std::string> BuiltInTextBytes(std::string_view utf8Source, std::string& error)
{
    // The explicit length 2 keeps the NUL in the set of searched bytes.
    if (const std::size_t at = utf8Source.find_first_of(std::string_view("\r\0", 2)); at != std::string_view::npos) {
        error = "line " + std::to_string(LineAt(utf8Source, at)) +
                (utf8Source[at] == '\r' ? ": a carriage return (the source has LF line ends)" : ": a NUL byte");
        return std::nullopt;
    }
    std::string bytes;
    std::size_t lineStart = 0;
    // The loop runs even when lineStart equals the size, so "a\nb\n" gives "a\r\nb\r\n" and then
    // the NUL; the empty last piece adds nothing.
    while (lineStart <= utf8Source.size()) {
        std::size_t lineEnd = utf8Source.find('\n', lineStart);
        const bool last = lineEnd == std::string_view::npos;
        if (last)
            lineEnd = utf8Source.size();
        const std::string_view line = utf8Source.substr(lineStart, lineEnd - lineStart);
        const std::string encoded = EncodeCp1251(line);
        // Encoding and then decoding must give the line back; a mismatch means invalid UTF-8 or a
        // character the code page lacks.
        if (DecodeCp1251(encoded) != line) {
            error = "line " + std::to_string(LineAt(utf8Source, lineStart)) +
                    ": not UTF-8, or a character that Windows-1251 does not have";
            return std::nullopt;
        }
        bytes += encoded;
        if (last)
            break;
        bytes += "\r\n";
        lineStart = lineEnd + 1;
    }
    bytes += '\0';
    return bytes;
}

}  // namespace zef
