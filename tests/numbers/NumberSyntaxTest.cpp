/*
 * Tests the number text rules for typed fields. NumberFieldInput turns a spreadsheet-style entry,
 * with a decimal comma and blanks between thousands, into a number text. JudgeNumberEdit then
 * accepts that text, keeps it as the beginning of a number, or reverts it. NumberFieldValue reads
 * it as a Real or leaves it empty, and IsNumberText is the stricter syntax.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "numbers/DataValue.h"
#include "numbers/NumberText.h"

namespace zef {
namespace {

struct SyntaxCase {
    const char* name;
    std::string_view text;
    // Whether IsNumberText should accept the text.
    bool valid;
};

// The syntax is an optional sign, then digits with at most one point and at least one digit, then
// an optional lower-case e with an optional sign and digits. Blanks or tabs may follow the
// mantissa and sit around the exponent sign. They may not lead, split mantissa digits or follow
// exponent digits. Bytes outside ASCII, as in a non-breaking space, are refused.
TEST(IsNumberText, AcceptsTheNumberSyntaxOnly)
{
    const SyntaxCase cases[] = {
        {"digits", "12", true},
        {"negative fraction", "-3.5", true},
        {"plus sign", "+4", true},
        {"point at the end", "5.", true},
        {"point first", ".5", true},
        {"exponent", "1e5", true},
        {"negative exponent", "1e-3", true},
        {"trailing blank", "2.5 ", true},
        {"trailing tab", "2.5\t", true},
        {"blanks before the exponent", "2 e3", true},
        {"blanks inside the exponent", "1e - 5", true},
        {"blank after the exponent sign", "1e+ 5", true},
        {"empty", "", false},
        {"lone minus", "-", false},
        {"lone point", ".", false},
        {"sign and point", "-.", false},
        {"exponent without digits", "1e", false},
        {"exponent sign without digits", "1e-", false},
        {"leading blank", " 2", false},
        {"comma", "1,5", false},
        {"blank between digits", "1 2", false},
        {"second point", "1.2.3", false},
        {"blank after the exponent", "1e5 ", false},
        {"upper-case exponent (not lower-cased)", "1E5", false},
        {"two signs", "+-1", false},
        {"exponent without mantissa", "e5", false},
        {"point in the exponent", "1e2.5", false},
        {"letter", "12a", false},
        {"non-breaking space", "1\xC2\xA0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsNumberText(c.text), c.valid) << '"' << c.text << '"';
    }
}

// A 1 followed by 399 zeros: more than any double can hold.
const std::string kFourHundredDigits = "1" + std::string(399, '0');

// Unlike IsNumberText, this accepts an upper-case E, though not its Cyrillic look-alike.
// Unfinished means more typing can still make a number, so "1e" or "-" stays in the field. Revert
// means no continuation can, and this includes numbers that would overflow a double. "1e-400"
// underflows to 0 and is accepted.
TEST(JudgeNumberEdit, AcceptsNumbersKeepsBeginningsRevertsTheRest)
{
    const struct {
        const char* name;
        std::string_view text;
        NumberEdit expected;
    } cases[] = {
        {"number", "12.5", NumberEdit::Accept},
        {"upper-case exponent", "1E5", NumberEdit::Accept},
        {"trailing blank", "3 ", NumberEdit::Accept},
        {"emptied field", "", NumberEdit::Unfinished},
        {"minus typed first", "-", NumberEdit::Unfinished},
        {"plus typed first", "+", NumberEdit::Unfinished},
        {"point typed first", ".", NumberEdit::Unfinished},
        {"exponent begun", "1e", NumberEdit::Unfinished},
        {"upper-case exponent begun", "1E", NumberEdit::Unfinished},
        {"exponent sign", "1e-", NumberEdit::Unfinished},
        {"blank after the exponent letter", "1e ", NumberEdit::Unfinished},
        {"letter", "12a", NumberEdit::Revert},
        {"comma", "1,", NumberEdit::Revert},
        {"leading blank", " ", NumberEdit::Revert},
        {"second point", "1.2.", NumberEdit::Revert},
        {"blank after exponent digits", "1e5 ", NumberEdit::Revert},
        {"Cyrillic letter", "1\xD0\xB5", NumberEdit::Revert},
        {"number beyond the double range", "1e309", NumberEdit::Revert},
        {"negative number beyond the double range", "-1E309", NumberEdit::Revert},
        {"digits beyond the double range", std::string_view(kFourHundredDigits), NumberEdit::Revert},
        {"number below the double range is 0", "1e-400", NumberEdit::Accept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JudgeNumberEdit(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The comma becomes a point wherever it stands. Blanks, no-break spaces and narrow no-break spaces
// are removed only between thousand groups of the integer part: a first group of one to three
// digits followed by groups of exactly three. Any other blank stays in the text for the syntax to
// refuse.
TEST(NumberFieldInput, TakesADecimalCommaAndThousandsSeparatorsAsASpreadsheetWritesThem)
{
    const struct {
        const char* name;
        std::string_view typed;
        std::string_view input;
    } cases[] = {
        {"decimal comma", "1,2", "1.2"},
        {"comma first", ",8", ".8"},
        {"comma at the end", "3,", "3."},
        {"space between thousands", "1 500,5", "1500.5"},
        {"no-break space between thousands",
         "1\xC2\xA0"
         "500,5",
         "1500.5"},
        {"narrow no-break space between thousands",
         "12\xE2\x80\xAF"
         "000",
         "12000"},
        {"two groups", "-1 000 000", "-1000000"},
        {"groups after a first group of two", "12 345 678,5", "12345678.5"},
        {"first group of three",
         "123\xC2\xA0"
         "456",
         "123456"},
        // Other groups stay, for the number rules to refuse as a second decimal mark.
        {"groups of two and one kept", "12 34 5", "12 34 5"},
        {"one digit after a blank kept", "1 2", "1 2"},
        {"first group of four kept", "1234 567", "1234 567"},
        {"group of four kept", "1 5000", "1 5000"},
        {"blank in the fraction kept", "0,123 456", "0.123 456"},
        {"a number text unchanged", "-3.5e-2", "-3.5e-2"},
        {"trailing blank kept", "2 ", "2 "},
        {"blank inside the exponent kept", "1e 5", "1e 5"},
        {"blank between exponent digits kept", "1e5 5", "1e5 5"},
        {"blank between digits of a capital exponent kept", "1E5 5", "1E5 5"},
        {"two blanks kept", "1  5", "1  5"},
        {"second decimal mark kept for refusal", "1.2,3", "1.2.3"},
        {"letters unchanged", "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberFieldInput(c.typed), c.input);
    }
    // "1,2," becomes "1.2.", whose second point can never be part of a number.
    EXPECT_EQ(JudgeNumberEdit(NumberFieldInput("1,2,")), NumberEdit::Revert);
}

// Digits grouped other than in thousands are no number; a group that one or two more digits
// complete is the beginning of one, as a field sees it while "1 500" is typed.
TEST(NumberFieldInput, DigitGroupsOtherThanThousandsAreRefused)
{
    // After a blank, one or two digits may still grow into a group of three, as in "1 5" or "1
    // 50", so they are Unfinished. A short group already followed by a blank or a decimal mark, a
    // group of four, or a blank in the fraction can no longer grow into one, so these are
    // reverted.
    const struct {
        const char* typed;
        NumberEdit expected;
    } cases[] = {
        {"1 500", NumberEdit::Accept},     {"12 345 678,5", NumberEdit::Accept}, {"1 5", NumberEdit::Unfinished},
        {"1 50", NumberEdit::Unfinished},  {"1 2", NumberEdit::Unfinished},      {"12 34 5", NumberEdit::Revert},
        {"12 34 ", NumberEdit::Revert},    {"1 5000", NumberEdit::Revert},       {"1234 567", NumberEdit::Revert},
        {"0,123 456", NumberEdit::Revert}, {"1 0,5", NumberEdit::Revert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(JudgeNumberEdit(NumberFieldInput(c.typed)), c.expected);
    }
    // With the separators removed and the comma turned into a point, the text reads as the Real
    // 12345678.5.
    EXPECT_EQ(NumberFieldValue(NumberFieldInput("12 345 678,5")), DataValue::Real(12345678.5));
    // A refused grouping leaves the field value empty.
    EXPECT_TRUE(NumberFieldValue(NumberFieldInput("12 34 5")).IsEmpty());
}

// A complete number text is read as a Real, with blanks in the exponent left out and an upper-case
// E taken. Beginnings of numbers, other texts and values beyond the double range give the empty
// value. Expected reals come from TextToReal, so they follow its digit-by-digit reading rather
// than a literal.
TEST(NumberFieldValue, ReadsNumberTextsAndLeavesTheRestEmpty)
{
    const struct {
        const char* name;
        std::string_view text;
        DataValue expected;
    } cases[] = {
        {"number", "12.5", DataValue::Real(12.5)},
        {"point at the end", "1.", DataValue::Real(1.0)},
        {"upper-case exponent", "1.5E3", DataValue::Real(1500.0)},
        {"trailing blank", "7 ", DataValue::Real(7.0)},
        {"blank inside the exponent is left out", "1e 5", DataValue::Real(100000.0)},
        {"blanks around the exponent sign", "2e - 3", DataValue::Real(TextToReal("2e-3"))},
        {"fraction read digit by digit", "0.3", DataValue::Real(TextToReal("0.3"))},
        {"exponent begun", "1e", DataValue()},
        {"lone minus", "-", DataValue()},
        {"empty", "", DataValue()},
        {"comma", "1,5", DataValue()},
        {"Cyrillic capital is not lower-cased to e",
         "1\xD0\x95"
         "5",
         DataValue()},
        {"number beyond the double range", "1e309", DataValue()},
        {"digits beyond the double range", std::string_view(kFourHundredDigits), DataValue()},
        {"number near the top of the double range", "1e308", DataValue::Real(TextToReal("1e308"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberFieldValue(c.text), c.expected);
    }
}

}  // namespace
}  // namespace zef
