/*
 * Replaces "@NAME@" placeholders in one left-to-right pass. The result is built in a separate
 * string, so the text changes only when every placeholder has a value.
 */
#include "resources/maker/Placeholders.h"

#include <string_view>

namespace zef {
namespace {

bool IsNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }

// The length of the placeholder name that follows the "@" at `at`, when "@NAME@" stands there;
// 0 otherwise.
std::size_t NameLengthAt(std::string_view text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && IsNameCharacter(text[end]))
        ++end;
    const bool closed = end < text.size() && text[end] == '@';
    // Length 0 means no placeholder starts here: "@@", "@x@" and an unclosed "@AB" are left as
    // they are.
    return closed ? end - at - 1 : 0;
}

}  // namespace

bool FillPlaceholders(std::string& text, const PlaceholderValues& values, std::string& error)
{
    std::string filled;
    std::size_t copiedUpTo = 0;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        const std::size_t length = NameLengthAt(text, at);
        if (length == 0)
            continue;
        const std::string_view name = std::string_view(text).substr(at + 1, length);
        const auto value = values.find(name);
        if (value == values.end()) {
            error = "no value for the placeholder @" + std::string(name) + "@";
            return false;
        }
        filled.append(text, copiedUpTo, at - copiedUpTo);
        filled += value->second;
        // For "a@X@b" with a placeholder at 1, at moves to the closing "@" at 3 and copying
        // resumes at 4, so the next search starts after the placeholder.
        at += length + 1;
        copiedUpTo = at + 1;
    }
    filled.append(text, copiedUpTo);
    text = std::move(filled);
    return true;
}

}  // namespace zef
