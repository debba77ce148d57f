#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zef {

// The path named by the UTF-8 text `text` (a command-line argument, a name typed by the user).
// A path made straight from a std::string reads it in the system's narrow code page on Windows,
// where a Cyrillic name would come out garbled; this reads UTF-8 everywhere.
inline std::filesystem::path PathFromUtf8(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The path as the UTF-8 text shown to the user (messages, zef-calc's lines) and handed to the
// desktop shell; PathFromUtf8 turns it back into the same path. path.string() would give the
// system's narrow code page on Windows instead.
inline std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace zef
