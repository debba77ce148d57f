#include "params/InstalledProgram.h"

#include <system_error>

namespace zef {

std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder)
{
    const std::filesystem::path folder = programFolder.lexically_normal();
    // A path with a trailing separator such as "/usr/bin/" has no filename, so its parent
    // "/usr/bin" is checked.
    const std::filesystem::path bin = folder.has_filename() ? folder : folder.parent_path();
    if (bin.filename() != "bin")
        return {};
    const std::filesystem::path data = bin.parent_path() / "share" / "zef";
    std::error_code error;
    return std::filesystem::is_directory(data, error) ? data : std::filesystem::path();
}

}  // namespace zef
