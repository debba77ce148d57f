#pragma once

#include <string>
#include <string_view>

#include "params/UnreadableEncoding.h"

namespace zef {

// The one warning that names a zef.ft whose encoding cannot be read faithfully, and says that the
// calculation starts from the defaults and that the file is kept as it is, never saved to: the
// window's message at start-up and the page's on opening such a file. `fileName` as the user
// knows the file.
std::string UnreadableSavedInputsText(std::string_view fileName, UnreadableEncoding why);

}  // namespace zef
