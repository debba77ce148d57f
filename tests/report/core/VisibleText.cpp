/*
 * Turns the body of an HTML report into VisibleParagraph records by scanning from "<body" for each
 * "<p " opening tag and its "</p>". The opening tag gives the alignment, the whole element with
 * line ends blanked gives the markup, and the content between goes through TextOf. TextOf walks
 * character by character: it drops tags except sub, sup and the tab span, decodes entities through
 * Entity, and collapses runs of ordinary blanks to one.
 */
#include "VisibleText.h"

#include <stdexcept>

namespace zef::test {
namespace {

std::string TagName(std::string_view tag)
{
    // If the tag has no blank, npos makes substr take all of it, so bare tags such as "/sub" still
    // get their name.
    const std::size_t end = tag.find_first_of(" \t\r\n");
    return std::string(tag.substr(0, end));
}

std::string Entity(std::string_view name)
{
    if (name == "nbsp")
        return "\u00A0";
    if (name == "amp")
        return "&";
    if (name == "lt")
        return "<";
    if (name == "gt")
        return ">";
    if (name == "quot")
        return "\"";
    if (name == "pi")
        return "π";
    // Any other entity throws, which fails the calling test instead of leaving raw entity text to
    // compare.
    throw std::runtime_error("unknown entity &" + std::string(name) + ";");
}

bool IsCollapsingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string TextOf(std::string_view inner)
{
    std::string text;
    // Set only by collapsing blanks; entities, tabs and other characters clear it, so "a&nbsp; b"
    // reads "a", U+00A0, " ", "b".
    bool afterBlank = false;
    for (std::size_t at = 0; at < inner.size(); ++at) {
        const char c = inner[at];
        if (c == '<') {
            const std::size_t close = inner.find('>', at);
            const std::string_view tag = inner.substr(at + 1, close - at - 1);
            const std::string name = TagName(tag);
            at = close;
            if (name == "sub")
                text += "_{";
            if (name == "sup")
                text += "^{";
            if (name == "/sub" || name == "/sup")
                text += "}";
            // The span's own content, the blanks that fill the tab, is skipped: at is set to the
            // '>' of the following "</span>", and the loop's increment moves past it.
            if (name == "span" && tag.find("mso-tab-count") != std::string_view::npos) {
                text += '\t';
                at = inner.find("</span>", close) + std::string_view("</span>").size() - 1;
                afterBlank = false;
            }
            continue;
        }
        if (c == '&') {
            const std::size_t semicolon = inner.find(';', at);
            text += Entity(inner.substr(at + 1, semicolon - at - 1));
            at = semicolon;
            afterBlank = false;
            continue;
        }
        // Text is not trimmed, so a line end right after the opening tag shows as a leading blank.
        if (IsCollapsingBlank(c)) {
            if (!afterBlank)
                text += ' ';
            afterBlank = true;
            continue;
        }
        text += c;
        afterBlank = false;
    }
    return text;
}

// A tag naming neither center nor left, with or without a text-align, reads as "justify".
std::string Alignment(std::string_view openingTag)
{
    if (openingTag.find("text-align:center") != std::string_view::npos)
        return "center";
    if (openingTag.find("text-align:left") != std::string_view::npos)
        return "left";
    return "justify";
}

std::string WithoutLineEnds(std::string_view markup)
{
    std::string result;
    for (char c : markup)
        result += (c == '\r' || c == '\n') ? ' ' : c;
    return result;
}

}  // namespace

std::vector<VisibleParagraph> VisibleParagraphs(std::string_view html)
{
    std::vector<VisibleParagraph> paragraphs;
    // Paragraphs before the body are ignored; with no "<body", at is npos and the first find
    // returns npos, giving an empty list.
    std::size_t at = html.find("<body");
    while ((at = html.find("<p ", at)) != std::string_view::npos) {
        const std::size_t tagEnd = html.find('>', at);
        const std::size_t end = html.find("</p>", tagEnd);
        const std::string_view openingTag = html.substr(at, tagEnd + 1 - at);
        paragraphs.push_back({Alignment(WithoutLineEnds(openingTag)), WithoutLineEnds(html.substr(at, end + 4 - at)),
                              TextOf(html.substr(tagEnd + 1, end - tagEnd - 1))});
        // The next search starts at "</p>", which is past this paragraph's "<p ".
        at = end;
    }
    return paragraphs;
}

}  // namespace zef::test
