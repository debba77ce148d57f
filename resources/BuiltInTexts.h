#pragma once

#include <optional>
#include <string_view>

namespace zef {

// The texts built into the program: "STR1" (licence agreement), "STR2" (description of the
// program), "STR3" and "STR4" (report templates for open and closed combustion chambers).
// Each is Windows-1251 with CR LF line ends. The name is matched without regard to letter case
// ("Str1" finds STR1); the result is the exact bytes of the text, without its terminating NUL,
// valid for the program's lifetime. An unknown name gives nothing.
std::optional<std::string_view> FindBuiltInText(std::string_view name);

}  // namespace zef
