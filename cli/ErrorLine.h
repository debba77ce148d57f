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

// A name or value as an error line shows it: in double quotes, as given.
inline std::string Quoted(std::string_view text) { return Line({"\"", text, "\""}); }

}  // namespace zef::cli
