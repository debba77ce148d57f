/*
 * Gives the maker's site address that the build supplies.
 */
#include "win32/MakerSite.h"

namespace zef::win32 {

std::string_view BuildMakerSite() { return ZEF_MAKER_SITE; }

}  // namespace zef::win32
