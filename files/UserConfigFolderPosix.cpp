#include "files/UserConfigFolder.h"

#include <cstdlib>

namespace zef {

std::filesystem::path UserConfigFolder()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && std::filesystem::path(configHome).is_absolute())
        return configHome;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".config";
    return {};
}

}  // namespace zef
