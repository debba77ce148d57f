#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zef {

// A report document as the filler sees it: a list of text lines without their line ends.
using DocumentLines = std::vector<std::string>;

// Splits a text into lines: a CR, or a CR LF pair, ends a line; a line end at the very end of
// the text gives no extra empty line. A lone LF is an ordinary character of its line.
DocumentLines SplitIntoLines(std::string_view text);

// The lines joined into one text, each followed by CR LF.
std::string JoinWithLineEnds(const DocumentLines& lines);

// Replaces every occurrence of `pattern` (not empty) by `replacement`, scanning from left to
// right; the search goes on behind each inserted replacement, which is never searched again.
std::string ReplaceEveryOccurrence(std::string_view text, std::string_view pattern, std::string_view replacement);

}  // namespace zef
