#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zef {

// What the site button asks the desktop shell to open: the maker's web site `makerSite` when the
// build names one, otherwise the program's own page "О программе", the file that the build puts
// beside the program file in `programFolder`, or, for an installed program, in its data folder
// (InstalledDataFolder: /usr/share/zef). Never an address that the build did not name.
std::string SiteButtonTarget(std::string_view makerSite, const std::filesystem::path& programFolder);

// The maker's web site that this build names (cmake/MakerDetails.cmake); empty when none.
std::string_view BuildMakerSite();

}  // namespace zef
