/*
 * Helpers for report text held as lines: split a CR-ended text into lines, join lines back with CR
 * LF after each, and replace a pattern throughout a text.
 */
#include "report/core/ReportText.h"

namespace zef {

DocumentLines SplitIntoLines(std::string_view text)
{
    DocumentLines lines;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r')
            continue;
        lines.emplace_back(text.substr(lineStart, at - lineStart));
        // A CR LF pair counts as one line end: for "a\r\nb\r" the lines are "a" and "b", and
        // lineStart lands on the text's size, so no empty line follows.
        if (at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        lineStart = at + 1;
    }
    if (lineStart < text.size())
        lines.emplace_back(text.substr(lineStart));
    return lines;
}

std::string JoinWithLineEnds(const DocumentLines& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string ReplaceEveryOccurrence(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    std::string result;
    result.reserve(text.size());
    // Matches are searched in the original text, not in the result, which keeps inserted
    // replacements out of later matches.
    std::size_t searchFrom = 0;
    for (std::size_t found = text.find(pattern); found != std::string_view::npos;
         found = text.find(pattern, searchFrom)) {
        result.append(text, searchFrom, found - searchFrom);
        result += replacement;
        searchFrom = found + pattern.size();
    }
    result.append(text, searchFrom);
    return result;
}

}  // namespace zef
