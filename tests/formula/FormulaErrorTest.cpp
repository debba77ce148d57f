/*
 * Runs a table of faulty formulas, each expected to fail with no value and an error of the given
 * kind at the given position. Kinds are Syntax for scanning and grammar faults, including bad
 * argument references, and Evaluation for arithmetic and function-domain faults. The position is
 * the number of characters consumed when the fault was found, counted as characters rather than
 * bytes. For example, "2*-3" fails at 2 because a sign may not follow "*", and "1/0" fails at 3,
 * after the token that follows the divisor. A second test checks that deep bracket nesting fails
 * with an error instead of crashing, while moderate nesting still evaluates.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/formula/FormulaTestSupport.h"

namespace zef::test {
namespace {

using Kind = THIMathParse::ErrorKind;
// Short names keep each table row on one line.
constexpr Kind S = Kind::Syntax;
constexpr Kind E = Kind::Evaluation;

struct ErrorCase {
    const char* name;
    std::string formula;
    Kind kind;
    int position;  // characters consumed when the error was found
    // An empty list means the formula gets no argument slots, which is why "%1" alone is a syntax
    // error.
    std::vector<double> arguments = {};
};

// Function faults are placed at the closing ")", whatever follows it. "sqrt(-1)+1" fails at 8, not
// at its end.
const ErrorCase kErrorCases[] = {
    // The scanner and the grammar.
    {"empty formula", "", S, 0},
    {"only blanks", "   ", S, 3},
    {"sign after a symbol operator", "2*-3", S, 2},
    {"sign after power", "2^-1", S, 2},
    {"sign after an operator and a blank", "2* -3", S, 3},
    {"two signs", "--2", S, 1},
    {"missing closing bracket", "(2+3", S, 4},
    {"unknown character", "2#3", S, 1},
    {"something after the formula", "2 3", S, 3},
    {"exponent without digits", "2e", S, 2},
    {"exponent after a blank without digits", "2 e", S, 3},
    {"exponent sign without digits", "2e+", S, 3},
    {"capital X is no hexadecimal prefix", "0X10", S, 4},
    {"dollar without digits", "$", S, 1},
    {"0x without digits", "0x", S, 2},
    {"dollar before a non-digit", "$G", S, 1},
    {"lone point", ".", S, 1},
    {"unknown name", "foo", S, 3},
    {"unknown function", "foo(1)", S, 3},
    {"div alone", "div 2", S, 3},
    {"div written against its operand", "7 div2", S, 6},
    {"constant with brackets", "pi()", S, 3},
    {"function without brackets", "sin 1", S, 5},
    {"min without arguments", "min()", S, 5},
    {"one argument too many", "sin(1, 2)", S, 6},
    {"atan with one argument", "atan(1)", S, 7},
    {"log with one argument", "log(2)", S, 6},
    {"round with three arguments", "round(1,2,3)", S, 10},
    {"missing closing bracket of a call", "sqrt(4", S, 6},
    // Positions count characters: a Cyrillic letter is one.
    {"Cyrillic name", "пи", S, 2},
    {"Cyrillic name after a number", "1+ж", S, 3},
    {"capital Yo is no letter", "Ё", S, 0},
    {"small yo is no letter", "1+ё", S, 2},
    {"Cyrillic name with digits and underscore", "д_1+1", S, 3},
    {"invalid UTF-8 byte", "1+\xFF", S, 2},
    {"truncated UTF-8 letter", "1+\xD0", S, 2},
    {"NUL character", std::string("1\0", 2), S, 1},
    {"line break after a number", "2+3\r\n", S, 3},
    {"line break after an operator", "2+\n3", S, 2},
    {"line break after a blank", "2 \n", S, 2},
    {"line break after a function name", "sin\n(1)", S, 3},
    // Argument references.
    {"argument above the count", "%3", S, 2, {1, 2}},
    {"argument above the count, then blanks", "%3 ", S, 3, {1, 2}},
    {"argument number with a point", "%1.5", S, 4, {1, 2}},
    {"argument number missing", "%", S, 1, {1}},
    {"argument number as a name", "%x", S, 2, {1}},
    {"argument number in hexadecimal", "%$1", S, 3, {1}},
    {"no argument at all", "%1", S, 2},
    // Arithmetic faults: reported after the token that follows the operand.
    {"division by zero", "1/0", E, 3},
    {"zero by zero", "0/0", E, 3},
    {"square root of a negative", "sqrt(-1)", E, 8},
    // A function is applied when its ")" is read: its fault is reported there, whatever follows.
    {"square root of a negative, then more", "sqrt(-1)+1", E, 8},
    {"square root of a negative, then a product", "sqrt(-1)*2", E, 8},
    {"logarithm of zero, then more", "ln(0)+1", E, 5},
    {"arcsin beyond one, then a blank", "arcsin(2) ", E, 9},
    {"negative base, fractional exponent", "(-8)^(1/3)", E, 10},
    {"zero to a negative whole power", "0^(-1)", E, 6},
    {"zero to a negative fraction", "0^(-0.5)", E, 8},
    {"negative base beyond 32-bit exponents", "(-1)^4294967296", E, 15},
    {"power overflows", "10^400", E, 6},
    {"fractional power overflows", "10^308.5", E, 8},
    {"logarithm of zero", "ln(0)", E, 5},
    {"logarithm of a negative", "lg(-1)", E, 6},
    {"logarithm to base one", "log(1, 8)", E, 9},
    {"arcsin beyond one", "arcsin(2)", E, 9},
    {"arcch below one", "arcch(0.5)", E, 10},
    {"arcth at one", "arcth(1)", E, 8},
    {"product overflows", "1e200*1e200", E, 11},
    {"sum overflows", "1e308+1e308", E, 11},
    {"number beyond the double range", "1e999", E, 5},
    // An infinite or invalid value inside a function is a fault even where the function's
    // value would come out finite.
    {"logarithm to base zero", "log(0, 8)", E, 9},
    {"logarithm of a fraction to base zero", "log(0, 0.5)", E, 11},
    {"arccos beyond one", "arccos(2)", E, 9},
    {"arcth at minus one", "arcth(-1)", E, 9},
    {"arccth at one", "arccth(1)", E, 9},
    {"ch where 1/e^x divides by zero", "ch(-746)", E, 8},
    {"ctg of zero", "ctg(0)", E, 6},
    {"ch overflows", "ch(710)", E, 7},
    {"sh overflows for a large negative", "sh(-710)", E, 8},
    {"th overflows", "th(355)", E, 7},
    {"cth of zero", "cth(0)", E, 6},
    {"exp overflows", "exp(710)", E, 8},
    {"div by zero", "5 div 0", E, 7},
    {"mod by zero", "5 mod 0", E, 7},
    {"div by a value that rounds to zero", "5 div 0.4", E, 9},
    {"div operand beyond 64 bits", "1e19 div 2", E, 10},
    {"div of the 64-bit minimum by -1", "(-2^63) div (-1)", E, 16},
    {"round beyond 64 bits", "round(1e19)", E, 11},
    {"round to a zero step", "round(1, 0)", E, 11},
    {"trunc beyond 64 bits", "trunc(-1e19)", E, 12},
    {"frac of a zero step", "frac(1, 0)", E, 10},
    {"room volume: width times length overflows", "%1*%2*%3-%4", E, 6, {1e200, 1e200, 1, 0}},
    {"room volume: times height overflows", "%1*%2*%3-%4", E, 9, {1e200, 1, 1e200, 0}},
    {"room volume: subtraction overflows", "%1*%2*%3-%4", E, 11, {1e308, 1, 1, -1e308}},
    {"an argument of 0 as divisor", "%1/%2", E, 5, {1, 0}},
    {"a number times an argument overflows", "10*%1 + 1", E, 8, {1e308}},
    {"an argument times a number overflows", "%1*10 + 1", E, 8, {1e308}},
    {"a number plus an argument overflows", "1e308+%1", E, 8, {1e308}},
};

TEST(FormulaError, ReportsKindAndPosition)
{
    for (const ErrorCase& row : kErrorCases) {
        SCOPED_TRACE(row.name);
        FormulaRig rig(row.arguments);
        const Outcome outcome = rig.Run(row.formula);
        // A failing formula must hand on no value at all.
        EXPECT_FALSE(outcome.value);
        EXPECT_TRUE(outcome.error);
        // Skipping the row avoids dereferencing a missing error; the failed EXPECT above already
        // reports it.
        if (!outcome.error)
            continue;
        EXPECT_EQ(outcome.error->kind, row.kind);
        EXPECT_EQ(outcome.error->position, row.position);
    }
}

// Brackets nested beyond what the evaluator descends into fail instead of exhausting the stack.
TEST(FormulaError, DeepNestingFailsWithoutCrashing)
{
    // The error comes at 1001, after the 1001st "(" is read, so the descent stops long before the
    // 100000 levels and without a stack overflow.
    const std::string formula = std::string(100000, '(') + "1" + std::string(100000, ')');
    FormulaRig rig;
    const Outcome outcome = rig.Run(formula);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, E);
    EXPECT_EQ(outcome.error->position, 1001);

    // The same rig, reused after a failure, still evaluates 200 nested levels to 1.
    const std::string modest = std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_EQ(rig.Run(modest).value, 1.0);
}

}  // namespace
}  // namespace zef::test
