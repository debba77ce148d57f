#pragma once

#include <functional>
#include <map>
#include <string>

namespace zef {

// Values for the placeholders of a text template, keyed by name: "@MAKER_SITE_LINE@" in a
// template stands for the value of "MAKER_SITE_LINE".
using PlaceholderValues = std::map<std::string, std::string, std::less<>>;

// Replaces every placeholder of `text` (an "@", capital Latin letters and "_", an "@") by its
// value; the values themselves are not searched again. False, with `error` naming the
// placeholder, when `values` has none for it; `text` is then left as it was.
bool FillPlaceholders(std::string& text, const PlaceholderValues& values, std::string& error);

}  // namespace zef
