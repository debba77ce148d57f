/*
 * Checks the values the formula element computes, each row on a fresh FormulaRig so that no
 * result, argument or angle unit carries over from another row. One table is compared within a
 * tolerance, program formulas are compared by the text RealToText makes of them, and a few rows
 * must match bit for bit. Number tokens are held against TextToReal of the same digits. Argument i
 * of a row becomes the source of %i+1, read as a Real.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numbers/NumberText.h"
#include "tests/formula/FormulaTestSupport.h"

namespace zef::test {
namespace {

using Unit = THIMathParse::AngleUnit;

// The arguments default to none and the unit to radians, so most rows name only a formula and its
// value.
struct ValueCase {
    const char* name;
    const char* formula;
    double expected;
    std::vector<double> arguments = {};
    Unit unit = Unit::Radians;
};

// The double nearest to pi, for the expected values of the pi rows and of the angles in radians.
constexpr double kPi = std::numbers::pi;

// Values that come out exactly; transcendental ones to within a few units in the last place.
const ValueCase kValueCases[] = {
    {"room volume", "%1*%2*%3-%4", 29, {4, 3, 2.5, 1}},
    {"deflector speed", "%1 / %2^0.5", 200, {400, 4}},
    {"deflector diameter", "(4*(%5*%7)/(3600*%8)/pi)^0.5*1000", 243.75775971438173, {0, 0, 0, 0, 56, 0, 3, 1}},
    {"precedence of * over +", "2+3*4", 14},
    {"precedence of ^ over *", "2*3^2", 18},
    {"brackets", "(2+3)*4", 20},
    {"minus is left-associative", "10-4-3", 3},
    {"division is left-associative", "2/4/2", 0.25},
    {"sign inside brackets", "2*(-3)", -6},
    {"sign binds tighter than power", "-2^2", 4},
    {"power is left-associative", "2^3^2", 64},
    {"negative exponent in brackets", "2^(-1)", 0.5},
    {"negative base whole exponent", "(-2)^3", -8},
    {"negative whole exponent of a fraction", "0.5^(-2)", 4},
    {"zero to the zero", "0^0", 1},
    {"zero to a positive fraction", "0^0.5", 0},
    {"whole exponent at 31 bits", "2^31", 2147483648.0},
    {"fractional exponent", "4^0.5", 2},
    {"unary plus", "+2", 2},
    {"double negation through brackets", "-(-2)", 2},
    {"blanks and tabs", " \t2 +\t3 ", 5},
    {"underflow is no error", "1e-200*1e-200", 0},
    {"pi in capitals", "PI", kPi},
    {"pi mixed case", "Pi", kPi},
    {"pi", "pi", kPi},
    {"euler's number", "e", std::numbers::e},
    {"exponent with blanks", "2 e 3", 2000},
    {"exponent with blanks and sign", "2 e - 3", 0.002},
    {"negative exponent", "1.5e-3", 0.0015},
    {"capital exponent with plus", "2E+10", 2e10},
    {"number ending in a point", "5.", 5},
    {"number starting with a point", ".5", 0.5},
    {"hexadecimal with dollar", "$FF", 255},
    {"hexadecimal small letters", "$ff", 255},
    {"hexadecimal with 0x", "0x10", 16},
    {"hexadecimal is two's complement", "$FFFFFFFF", -1},
    {"hexadecimal keeps the last eight digits", "$123456789", 0x23456789},
    {"div", "7 div 2", 3},
    {"mod", "7 mod 2", 1},
    {"div rounds its operands", "7.5 div 2", 4},
    {"div rounds ties to even", "6.5 div 1", 6},
    {"div truncates towards zero", "-7 div 2", -3},
    {"mod keeps the sign of the left operand", "-7 mod 2", -1},
    {"mod with a negative divisor", "7 mod -2", 1},
    {"div written against the number", "7div 2", 3},
    {"a sign may follow div", "7 div -2", -3},
    {"DIV in capitals", "7 DIV 2", 3},
    {"round ties to even down", "round(2.5)", 2},
    {"round ties to even, negative", "round(-2.5)", -2},
    {"round ties to even up", "round(3.5)", 4},
    {"round to a step", "round(1234.5678, 0.01)", 1234.57},
    {"trunc towards zero", "trunc(-2.7)", -2},
    {"trunc to a step", "trunc(7.5, 2)", 6},
    {"frac of a step", "frac(7.5, 2)", 1.5},
    {"frac keeps the sign", "frac(-7.5, 2)", -1.5},
    {"frac of a huge value", "frac(1e300)", 0},
    {"sign of zero", "sign(0)", 0},
    {"sign of a negative", "sign(-3)", -1},
    {"sign of a positive", "sign(0.1)", 1},
    {"abs", "abs(-2.5)", 2.5},
    {"min of one", "min(3)", 3},
    {"max of three", "max(1, 5, 2)", 5},
    {"min of three", "min(4, -1, 7)", -1},
    {"min of equal values keeps the first: 0, not -0", "atan(0, min(0, -0))", 0},
    {"atan in radians", "atan(1, 1)", kPi / 4},
    {"atan in degrees", "atan(1, 1)", 45, {}, Unit::Degrees},
    {"atan takes the ordinate first", "atan(1, -1)", 3 * kPi / 4},
    {"arctg", "arctg(1)", kPi / 4},
    {"arctg in degrees", "arctg(1)", 45, {}, Unit::Degrees},
    {"arcctg stays positive", "arcctg(-1)", 3 * kPi / 4},
    {"arcsin in degrees", "arcsin(1)", 90, {}, Unit::Degrees},
    {"arccos", "arccos(0)", kPi / 2},
    {"cos", "cos(0)", 1},
    {"sin in degrees", "sin(90)", 1, {}, Unit::Degrees},
    {"tg in degrees", "tg(45)", 1, {}, Unit::Degrees},
    {"ctg", "ctg(pi/4)", 1},
    {"cos beyond 2^63 is 0", "cos(1e19)", 0},
    {"sin beyond 2^63 is 0", "sin(-1e19)", 0},
    {"ch", "ch(0)", 1},
    {"sh", "sh(1)", (std::exp(1.0) - std::exp(-1.0)) / 2},
    {"th", "th(0.5)", std::tanh(0.5)},
    {"th of a large negative", "th(-1000)", -1},
    {"cth of a large negative", "cth(-1000)", -1},
    {"arcch", "arcch(1)", 0},
    {"arcsh", "arcsh(1)", std::asinh(1.0)},
    {"arcsh of a huge value", "arcsh(1e200)", std::log(2e200)},
    {"arcth", "arcth(0.5)", std::atanh(0.5)},
    {"arccth", "arccth(2)", std::log(3.0) / 2},
    {"log takes the base first", "log(2, 8)", 3},
    {"lg", "lg(1000)", 3},
    {"ln of e", "ln(e)", 1},
    {"exp", "exp(0)", 1},
    {"sqr", "sqr(3)", 9},
    {"sqrt", "sqrt(16)", 4},
    {"function names ignore case", "SQRT(4)+Cos(0)", 3},
    {"blanks between a function and its bracket", "sqrt (4)", 2},
    {"argument number after blanks", "% 1", 7, {7}},
    // A number as the left operand, against an argument.
    {"a number plus an argument", "2+%1", 10, {8}},
    {"a number less an argument", "2-%1", -6, {8}},
    {"a number times an argument", "2*%1", 16, {8}},
    {"a number over an argument", "2/%1", 0.25, {8}},
    {"a number to the power of an argument", "2^%1", 256, {8}},
    {"a number div an argument", "20 div %1", 2, {8}},
    {"a number plus a product", "2+3*%1", 26, {8}},
    {"a bracketed number times an argument, times a number", "(2)*%1*3", 48, {8}},
    {"a negated number times an argument", "-2*%1", -16, {8}},
};

// Each row builds its own rig from its arguments and unit, so every row starts from the element's
// defaults.
TEST(FormulaValue, EvaluatesEveryOperatorFunctionAndNumberForm)
{
    for (const ValueCase& row : kValueCases) {
        SCOPED_TRACE(row.name);
        FormulaRig rig(row.arguments, row.unit);
        const Outcome outcome = rig.Run(row.formula);
        // A row with an error fails here, and its position is printed to show where the evaluator
        // stopped.
        EXPECT_FALSE(outcome.error) << "error at " << outcome.error->position;
        EXPECT_TRUE(outcome.value);
        if (!outcome.value)
            continue;
        // EXPECT_DOUBLE_EQ allows four units in the last place, which covers the transcendental
        // rows; the exact rows pass it as well.
        EXPECT_DOUBLE_EQ(*outcome.value, row.expected);
        // The value the element keeps as its last result must be the very double it handed to the
        // result handler.
        EXPECT_EQ(rig.element.LastResult(), *outcome.value);
    }
}

// Results through the number text: what the user sees.
TEST(FormulaValue, ProgramFormulasGiveTheirExactText)
{
    // The arguments fill %1 onwards in order; a formula may read only some of them, as the
    // deflector diameter reads %5, %7 and %8.
    struct Row {
        const char* name;
        const char* formula;
        std::vector<double> arguments;
        const char* text;
    };
    // Gas consumption, traced: 102*859.8 = 87699.6 and 92/100*8000 = 7360, so 87699.6/7360 =
    // 11.91570652173913…, which is shown with fifteen significant digits as "11.9157065217391".
    // The deflector diameter's 243.75775971438173 likewise shows as "243.757759714382".
    const Row rows[] = {
        {"room volume", "%1*%2*%3-%4", {4, 3, 2.5, 1}, "29"},
        {"deflector speed", "%1 / %2^0.5", {400, 4}, "200"},
        {"gas consumption", "%1*859.8/(%2/100*%3)", {102, 92, 8000}, "11.9157065217391"},
        {"deflector diameter",
         "(4*(%5*%7)/(3600*%8)/pi)^0.5*1000",
         {102, 92, 8000, 11.9, 56, 135.7, 3, 1},
         "243.757759714382"},
        {"glazing", "%5*0.05", {102, 92, 8000, 11.9, 56}, "2.8"},
        // The step 0.01 is read digit by digit, one unit in the last place above 0.01.
        {"round to a step", "round(1234.5678, 0.01)", {}, "1234.57"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormulaRig rig(row.arguments);
        const Outcome outcome = rig.Run(row.formula);
        EXPECT_TRUE(outcome.value);
        if (!outcome.value)
            continue;
        // The comparison is between texts, so a result is right when it reads right to the user,
        // even if its last bits differ from those of the decimal written.
        EXPECT_EQ(RealToText(*outcome.value), row.text);
    }
}

// Values that must be bit for bit: whole powers, rounding steps and exact constants.
TEST(FormulaValue, ExactResults)
{
    // No arguments are connected here: each formula holds only constants, and the unit defaults to
    // radians.
    struct Row {
        const char* name;
        const char* formula;
        double expected;
        Unit unit = Unit::Radians;
    };
    // These rows must match exactly, so atan(1, 1) in degrees has to give exactly 45 and not a
    // neighbouring double.
    const Row rows[] = {
        {"pi is the double nearest to pi", "pi", 3.141592653589793},
        {"e is the double nearest to e", "e", 2.718281828459045},
        {"whole power in extended precision", "1.0001^1000", 1.1051653926032206},
        {"atan in radians", "atan(1, 1)", 0.7853981633974483},
        {"atan in degrees is exactly 45", "atan(1, 1)", 45, Unit::Degrees},
        {"arctg in degrees is exactly 45", "arctg(1)", 45, Unit::Degrees},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormulaRig rig({}, row.unit);
        const Outcome outcome = rig.Run(row.formula);
        EXPECT_TRUE(outcome.value);
        if (!outcome.value)
            continue;
        // EXPECT_EQ on doubles has no tolerance, unlike EXPECT_DOUBLE_EQ in the first test.
        EXPECT_EQ(*outcome.value, row.expected);
    }
}

// A number token has the value that the number text rules give its text, bit for bit, whether it
// is a short integer, a long one, a fraction or has an exponent written with blanks.
TEST(FormulaValue, NumbersFollowTheNumberTextRules)
{
    // The text is the formula's number as TextToReal reads it, with the blanks of a spread
    // exponent taken out: "2 e 3" becomes "2e3".
    struct Row {
        const char* formula;
        const char* text;
    };
    // 9007199254740993 is 2^53+1, which no double holds, and the thirty-digit row is beyond any
    // 64-bit integer, so both test how the token rounds.
    const Row rows[] = {
        {"0", "0"},
        {"123456789012345", "123456789012345"},
        {"9007199254740993", "9007199254740993"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"859.8", "859.8"},
        {"0.03", "0.03"},
        {"0.0844", "0.0844"},
        {"1.5e-3", "1.5e-3"},
        {"2 e 3", "2e3"},
        {"7 E - 2", "7E-2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.formula);
        FormulaRig rig;
        const Outcome outcome = rig.Run(row.formula);
        EXPECT_TRUE(outcome.value);
        if (!outcome.value)
            continue;
        // Bit-for-bit equality with TextToReal means a token is read by the same rules as a number
        // typed as text.
        EXPECT_EQ(*outcome.value, TextToReal(row.text));
    }
}

}  // namespace
}  // namespace zef::test
