/*
 * Checks the two built-in report templates, decoded from Windows-1251, against the expected
 * paragraph table in three ways. The first compares each paragraph's visible text, alignment, font
 * and indent. The second checks that every numbered placeholder sits in the raw markup as one
 * unbroken run, exactly as often as expected. The third checks that the markup carries the
 * declarations that make a word processor open it as its own web-page document. TemplateCases
 * pairs each resource name with its expectations, and Template loads and decodes a resource for
 * every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ReportFixture.h"
#include "ReportTemplateTable.h"
#include "VisibleText.h"
#include "encoding/Cp1251.h"
#include "resources/BuiltInTexts.h"

namespace zef::test {
namespace {

using testing::HasSubstr;

// One template under test: its resource name, the paragraphs it must show, and how many times each
// placeholder must occur in its raw markup.
struct TemplateCase {
    const char* name;
    std::vector<ExpectedParagraph> paragraphs;
    std::map<std::string, int> placeholderCounts;
};

std::vector<TemplateCase> TemplateCases()
{
    // Counts read off the open-chamber table, e.g. "[4]" occurs in the volume line, in V, in D and
    // in both glazing formulas, giving 5; any placeholder missing from this map must not occur at
    // all, since the whole map is compared.
    std::map<std::string, int> open = {{"[2]", 2},  {"[3]", 2},  {"[4]", 5},  {"[5]", 2},  {"[6]", 2},  {"[7]", 2},
                                       {"[8]", 2},  {"[9]", 2},  {"[10]", 3}, {"[11]", 4}, {"[12]", 2}, {"[13]", 2},
                                       {"[14]", 2}, {"[15]", 1}, {"[16]", 1}, {"[17]", 2}, {"[18]", 1}, {"[19]", 1},
                                       {"[20]", 2}, {"[21]", 1}, {"[22]", 1}, {"[23]", 1}};
    std::map<std::string, int> closed = open;
    // The closed template drops "+ [6]" from paragraph 20, so "[6]" remains only in the V_газа
    // line.
    closed["[6]"] = 1;
    return {{"STR3", OpenChamberParagraphs(), open}, {"STR4", ClosedChamberParagraphs(), closed}};
}

std::string Template(const char* name) { return DecodeCp1251(FindBuiltInText(name).value()); }

TEST(ReportTemplatesTest, ParagraphsReadAsTheCalculationNote)
{
    for (const TemplateCase& c : TemplateCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<VisibleParagraph> paragraphs = VisibleParagraphs(Template(c.name));
        // A size mismatch is reported once and the paragraph loop is skipped, because indexes
        // would no longer line up and c.paragraphs could be read out of range.
        EXPECT_EQ(paragraphs.size(), c.paragraphs.size());
        if (paragraphs.size() != c.paragraphs.size())
            continue;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            SCOPED_TRACE("paragraph " + std::to_string(i + 1));
            const ExpectedParagraph& expected = c.paragraphs[i];
            EXPECT_EQ(paragraphs[i].text, expected.text);
            EXPECT_EQ(paragraphs[i].alignment, expected.alignment);
            EXPECT_THAT(paragraphs[i].markup, HasSubstr("<p class=MsoBodyTextIndent "));
            EXPECT_THAT(paragraphs[i].markup, HasSubstr(expected.font));
            EXPECT_THAT(paragraphs[i].markup, HasSubstr(expected.indent));
            // Only the first paragraph, the title, may be bold and black; every other paragraph
            // must have neither "<b>" nor "color:black".
            const bool boldBlackTitle = i == 0;
            EXPECT_EQ(paragraphs[i].markup.find("<b>") != std::string::npos, boldBlackTitle);
            EXPECT_EQ(paragraphs[i].markup.find("color:black") != std::string::npos, boldBlackTitle);
        }
    }
}

// Each "[" followed by digits and "]" in the text, counted.
std::map<std::string, int> PlaceholderCounts(std::string_view text)
{
    std::map<std::string, int> counts;
    // Example: in "x[3]y" the '[' is at 1, digits end at 3 and text[3] is ']', so "[3]" is
    // counted; "[if gte mso 9]" has no digit after '[' and "[12" at the very end has no ']', so
    // neither counts.
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end > at + 1 && end < text.size() && text[end] == ']') {
            ++counts[std::string(text.substr(at, end + 1 - at))];
        }
    }
    return counts;
}

// Each placeholder is one unbroken run of text: found as it stands in the markup, as often as
// the paragraphs show it, and no other "[" followed by a digit.
TEST(ReportTemplatesTest, PlaceholdersStandUnbrokenInTheMarkup)
{
    for (const TemplateCase& c : TemplateCases()) {
        SCOPED_TRACE(c.name);
        std::string text = Template(c.name);
        EXPECT_EQ(PlaceholderCounts(text), c.placeholderCounts);
        // Each removal restarts the search from the start; since every placeholder ends with "]",
        // removing "[2]" can never cut into "[20]", so map order does not matter.
        for (const auto& [placeholder, count] : c.placeholderCounts) {
            for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;) {
                text.replace(at, placeholder.size(), "");
            }
        }
        // A placeholder split by tags is missed by PlaceholderCounts; any digit-led '[' left after
        // the removals catches such pieces as well as unexpected ones.
        EXPECT_FALSE(HasBracketBeforeDigit(text));
    }
}

// The markup with each line end and the indentation after it seen as one blank.
std::string OnOneLine(std::string_view text)
{
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only CRLF pairs are joined; a lone CR or LF is copied as it stands.
        if (text.substr(at, 2) != "\r\n") {
            result += text[at];
            continue;
        }
        result += ' ';
        at += 2;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        // Example: "a\r\n   b" appends a blank, skips to 'b' at index 6, then steps back to 5 so
        // the loop's ++at lands on 'b'; blanks before the line end stay, so "a \r\n b" gives two
        // blanks.
        --at;
    }
    return result;
}

TEST(ReportTemplatesTest, DocumentIsAWordProcessorWebPage)
{
    // Matched against OnOneLine's output, so a single blank here, as in "<xml>
    // <o:DocumentProperties>", stands for a line break plus its indentation in the file.
    const char* const essentials[] = {
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:w=\"urn:schemas-microsoft-com:office:word\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\">",
        "<meta http-equiv=Content-Type content=\"text/html; charset=windows-1251\">",
        "<meta name=ProgId content=Word.Document>",
        "<title>Расчет сечения вентиляционной решетки</title>",
        "<!--[if gte mso 9]><xml> <o:DocumentProperties>",
        "</o:DocumentProperties> </xml><![endif]-->",
        "<!--[if gte mso 9]><xml> <w:WordDocument> <w:View>Normal</w:View>",
        "</w:WordDocument> </xml><![endif]-->",
        "{font-family:Tahoma;",
        "mso-font-charset:204;",
        "p.MsoNormal, li.MsoNormal, div.MsoNormal",
        "p.MsoBodyTextIndent, li.MsoBodyTextIndent, div.MsoBodyTextIndent",
        "margin-top:6.0pt;",
        "text-align:justify;",
        "mso-pagination:widow-orphan;",
        "font-size:10.0pt;",
        "@page Section1 {size:595.3pt 841.9pt;",
        "margin:2.0cm 42.5pt 2.0cm 3.0cm;",
        "mso-header-margin:35.4pt;",
        "mso-footer-margin:35.4pt;",
        "div.Section1 {page:Section1;}",
        "table.MsoNormalTable",
        "<body lang=RU style='tab-interval:35.4pt'>",
        "<div class=Section1>",
    };
    for (const char* name : {"STR3", "STR4"}) {
        SCOPED_TRACE(name);
        const std::string text = Template(name);
        // Checked on the raw text, because OnOneLine turns these CRLFs into blanks.
        EXPECT_TRUE(text.ends_with("</div>\r\n\r\n</body>\r\n\r\n</html>\r\n"));
        const std::string markup = OnOneLine(text);
        for (const char* essential : essentials)
            EXPECT_THAT(markup, HasSubstr(essential));
    }
}

}  // namespace
}  // namespace zef::test
