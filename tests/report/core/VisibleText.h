#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zef::test {

// A paragraph of a report document as a reader sees it.
struct VisibleParagraph {
    std::string alignment;  // "center", "left" or "justify" (the paragraph style's own)
    std::string markup;     // the whole <p>...</p>, line ends turned into blanks
    std::string text;       // tags stripped, entities decoded, blanks collapsed as a browser does
};

// The paragraphs of the document's body (UTF-8). In the text, runs of ordinary blanks and line
// ends collapse to one blank, while &nbsp; stays one U+00A0 each; the word processor's tab span
// (style mso-tab-count) is one tab; a subscript shows as "_{...}" and a superscript as "^{...}".
std::vector<VisibleParagraph> VisibleParagraphs(std::string_view html);

}  // namespace zef::test
