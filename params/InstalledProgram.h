#pragma once

#include <filesystem>

namespace zef {

// The folder of an installed program's data (the Debian package, `cmake --install`): the
// program's folder is a "bin" folder, and "share/zef" stands beside it. Empty for a program that
// is not installed: a build folder, the portable zip. An installed program keeps nothing beside
// itself, whoever runs it.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder);

}  // namespace zef
