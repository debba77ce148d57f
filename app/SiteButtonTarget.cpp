#include "app/SiteButtonTarget.h"

#include "params/InstalledProgram.h"

namespace zef {

std::string SiteButtonTarget(std::string_view makerSite, const std::filesystem::path& programFolder)
{
    if (!makerSite.empty())
        return std::string(makerSite);
    // An installed program's page lies with its data; any other program's beside it.
    const std::filesystem::path data = InstalledDataFolder(programFolder);
    return ((data.empty() ? programFolder : data) / ZEF_ABOUT_PAGE_FILE).string();
}

std::string_view BuildMakerSite() { return ZEF_MAKER_SITE; }

}  // namespace zef
