#pragma once

#include <string>
#include <string_view>

namespace zef::win32 {

// The window's texts cross the Windows API in UTF-16; the core's are UTF-8.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace zef::win32
