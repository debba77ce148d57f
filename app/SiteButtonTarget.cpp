#include "app/SiteButtonTarget.h"

#include "files/Utf8Path.h"
#include "params/InstalledProgram.h"

namespace zef {

std::string SiteButtonTarget(std::string_view makerSite, const std::filesystem::path& programFolder)
{
    if (!makerSite.empty())
        return std::string(makerSite);
    // An installed program's page lies with its data; any other program's beside it.
    const std::filesystem::path data = InstalledDataFolder(programFolder);
    return PathText((data.empty() ? programFolder : data) / ZEF_ABOUT_PAGE_FILE);
}

std::string_view BuildMakerSite() { return ZEF_MAKER_SITE; }

}  // namespace zef
