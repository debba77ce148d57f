#include <cstdlib>

#include "files/UserConfigFolder.h"

namespace zef {

// The roaming application data folder, read as wide text so that a Cyrillic account name stays
// whole.
std::filesystem::path UserConfigFolder()
{
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData && std::filesystem::path(appData).is_absolute())
        return appData;
    return {};
}

}  // namespace zef
