#include "resources/BuiltInTexts.h"

#include <algorithm>

#include "resources/BuiltInTextTable.h"

namespace zef {
namespace {

char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    // std::equal rather than its ranges form, which the WebAssembly build's library lacks.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}

}  // namespace

std::optional<std::string_view> FindBuiltInText(std::string_view name)
{
    for (const detail::BuiltInText& text : detail::BuiltInTextTable()) {
        if (SameNameIgnoringCase(text.name, name))
            return text.bytes;
    }
    return std::nullopt;
}

}  // namespace zef
