#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zef::cli {

// An error line from its parts: fragments of CliText and the option names, file names and values
// they speak of.
inline std::string Line(std::initializer_list<std::string_view> parts)
{
    std::string line;
    for (const std::string_view part : parts)
        line += part;
    return line;
}

// The text as a terminal shows it without acting on it, on one line: each control character as
// an escape (\n, \r, \t, else \xNN: \x1b, \x7f, and the two bytes of a control character beyond
// ASCII, \xc2\x9b), each direction override (U+202A-U+202E, U+2066-U+2069) as its three bytes
// (\xe2\x80\xae), and each byte that is no part of well-formed UTF-8 as \xNN. Every other
// character, Cyrillic too, stays as it is.
std::string Printable(std::string_view text);

// A name or value as an error line shows it: in double quotes, as Printable shows it, with a
// backslash shown as \\ and a double quote as \", so that the quotes end where the value ends.
std::string Quoted(std::string_view text);

}  // namespace zef::cli
