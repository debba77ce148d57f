#pragma once

#include <filesystem>

namespace zef {

// The folder where this user's own settings live, or an empty path when there is none:
// $XDG_CONFIG_HOME, else $HOME/.config on Linux (each only when absolute); on Windows %APPDATA%
// when absolute, else the user's roaming application data folder as the shell knows it.
std::filesystem::path UserConfigFolder();

}  // namespace zef
