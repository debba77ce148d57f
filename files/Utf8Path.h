#pragma once

#include <filesystem>
#include <string_view>

namespace zef {

// The path named by the UTF-8 text `text` (a command-line argument, a name typed by the user).
// A path made straight from a std::string reads it in the system's narrow code page on Windows,
// where a Cyrillic name would come out garbled; this reads UTF-8 everywhere.
inline std::filesystem::path PathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace zef
