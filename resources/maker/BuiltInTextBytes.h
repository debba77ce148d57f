#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zef {

// The program's bytes of a built-in text or template from its source: the source is UTF-8 with
// LF line ends, as a reviewer reads and diffs it; the bytes are Windows-1251 with CR LF line ends
// and one terminating NUL, as the program has always held them. Nothing, with `error` saying
// where and why, when the source is no such text: not UTF-8, a character that the code page
// does not have (a byte order mark too), a carriage return or a NUL.
std::optional<std::string> BuiltInTextBytes(std::string_view utf8Source, std::string& error);

}  // namespace zef
