#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>

#include "files/UserConfigFolder.h"

namespace zef {

// The roaming application data folder, read as wide text so that a Cyrillic account name stays
// whole. An empty or relative %APPDATA% gives way to the folder the shell keeps for the user,
// never to the program's own folder.
std::filesystem::path UserConfigFolder()
{
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData && std::filesystem::path(appData).is_absolute())
        return appData;
    PWSTR known = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known)) &&
        std::filesystem::path(known).is_absolute())
        folder = known;
    CoTaskMemFree(known);
    return folder;
}

}  // namespace zef
