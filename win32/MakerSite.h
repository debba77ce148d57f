#pragma once

#include <string_view>

namespace zef::win32 {

// The maker's web site that this build names (cmake/MakerDetails.cmake, checked there as a web
// address); empty when none.
std::string_view BuildMakerSite();

}  // namespace zef::win32
