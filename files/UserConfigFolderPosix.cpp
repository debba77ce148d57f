#include "files/UserConfigFolder.h"

#include <cstdlib>

namespace zef {

std::filesystem::path UserConfigFolder()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute())
        return configHome;
    // A relative HOME would put the file wherever the program happens to be started.
    const char* home = std::getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".config";
    return {};
}

}  // namespace zef
