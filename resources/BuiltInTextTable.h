#pragma once

#include <span>
#include <string_view>

namespace zef::detail {

// The table of built-in texts, generated from resources/*.txt at build time: each name (the file
// name without ".txt") with the text's bytes up to, not including, its terminating NUL.
struct BuiltInText {
    std::string_view name;
    std::string_view bytes;
};

std::span<const BuiltInText> BuiltInTextTable();

}  // namespace zef::detail
