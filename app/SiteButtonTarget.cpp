#include "app/SiteButtonTarget.h"

namespace zef {

std::string SiteButtonTarget(std::string_view makerSite, const std::filesystem::path& programFolder)
{
    if (!makerSite.empty())
        return std::string(makerSite);
    return (programFolder / ZEF_ABOUT_PAGE_FILE).string();
}

std::string_view BuildMakerSite() { return ZEF_MAKER_SITE; }

}  // namespace zef
