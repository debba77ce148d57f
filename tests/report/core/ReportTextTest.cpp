/*
 * Case tables pin down three text helpers. SplitIntoLines treats CR and CRLF as line ends, leaves
 * a lone LF inside its line, and adds no line after a final line end. JoinWithLineEnds writes CRLF
 * after every line, the last included, so joining split text normalizes every line end to CRLF and
 * ends it with one. ReplaceEveryOccurrence scans left to right and resumes after each inserted
 * replacement.
 */
#include <gtest/gtest.h>

#include "report/core/ReportText.h"

namespace zef {
namespace {

TEST(SplitIntoLinesTest, LineEndsAreCrOrCrLfAndAFinalOneAddsNoLine)
{
    struct Case {
        const char* name;
        std::string_view text;
        DocumentLines lines;
    };
    // A CR directly followed by LF is one line end, so "a\r\r\nb" ends "a" at the lone CR and an
    // empty line at the CRLF; only the final line end is dropped, so "a\r\n\r\n" keeps one empty
    // line.
    const Case cases[] = {
        {"EmptyTextHasNoLines", "", {}},
        {"TextWithoutLineEndIsOneLine", "a", {"a"}},
        {"FinalCrLfGivesNoExtraLine", "a\r\n", {"a"}},
        {"FinalCrGivesNoExtraLine", "a\r", {"a"}},
        {"CrLfBetweenLines", "a\r\nb", {"a", "b"}},
        {"LoneCrEndsALine", "a\rb", {"a", "b"}},
        {"EmptyLineBeforeTheFinalLineEnd", "a\r\n\r\n", {"a", ""}},
        {"OnlyALineEndIsOneEmptyLine", "\r\n", {""}},
        {"CrThenCrLfIsTwoLineEnds", "a\r\r\nb", {"a", "", "b"}},
        {"LoneLfStaysInItsLine", "a\nb\r\n", {"a\nb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitIntoLines(c.text), c.lines);
    }
}

TEST(JoinWithLineEndsTest, EveryLineIsFollowedByCrLf)
{
    EXPECT_EQ(JoinWithLineEnds({}), "");
    // A single empty line still yields its CRLF, and splitting "\r\n" gives {""} back.
    EXPECT_EQ(JoinWithLineEnds({""}), "\r\n");
    EXPECT_EQ(JoinWithLineEnds({"<p>", "", "</html>"}), "<p>\r\n\r\n</html>\r\n");
}

TEST(ReplaceEveryOccurrenceTest, ReplacesLeftToRightWithoutSearchingInsertedText)
{
    struct Case {
        const char* name;
        std::string_view text, pattern, replacement, result;
    };
    // Because the pattern includes "]", "[1]" never matches the start of "[10]"; a replacement
    // containing the pattern cannot loop, since scanning resumes after it.
    const Case cases[] = {
        {"EveryOccurrence", "[1] * 858 / [1]", "[1]", "102", "102 * 858 / 102"},
        {"AdjacentOccurrences", "[1][1]", "[1]", "x", "xx"},
        {"ClosingBracketKeepsLongerNumbersApart", "[1] [10] [11] [12]", "[1]", "5", "5 [10] [11] [12]"},
        {"InsertedTextIsNotSearchedAgain", "a[1]b", "[1]", "[1][1]", "a[1][1]b"},
        {"OverlappingCandidatesMatchFromTheLeft", "aaa", "aa", "b", "ba"},
        {"EmptyReplacementRemoves", "- [8] м", "[8]", "", "-  м"},
        {"NoOccurrenceKeepsTheText", "[if gte mso 9]", "[9]", "x", "[if gte mso 9]"},
        {"MultiByteCharactersAroundIt", "м³ [7] м³", "[7]", "303.7", "м³ 303.7 м³"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceEveryOccurrence(c.text, c.pattern, c.replacement), c.result);
    }
}

}  // namespace
}  // namespace zef
