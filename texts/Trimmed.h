#pragma once

#include <string_view>

namespace zef {

// A caption or tab text without the blanks the window pads it with.
inline std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace zef
