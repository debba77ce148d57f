#pragma once

#include <filesystem>

namespace zef {

// The folder where this user's own settings live, or an empty path when the environment names
// none: $XDG_CONFIG_HOME (when absolute), else ~/.config on Linux; %APPDATA% on Windows.
std::filesystem::path UserConfigFolder();

}  // namespace zef
