/*
 * Tests how the formula element reports errors, which value it keeps and hands on, how it takes
 * its formula and argument count, and how it reruns a text it has already evaluated. Errors go to
 * an error handler if one is set, else to the message service as a box, else only to LastError.
 * The result tests follow the previous result %0, the default value and the failure marker through
 * a sequence of evaluations. The kept-form tests log each slot a source is read from, and require
 * every evaluation of a text to read and fail exactly as its first evaluation did.
 */
#include <gtest/gtest.h>

#include "formula/THIMathParse.h"
#include "tests/formula/FormulaTestSupport.h"

namespace zef::test {
namespace {

using Kind = THIMathParse::ErrorKind;
using Error = THIMathParse::Error;

// With no error handler, each failed evaluation shows exactly one box and raises no result.
// "sqrt(-1)" fails at 8, the end of the call, and an empty formula fails at 0. The non-ASCII name
// fails at 6 because its six letters are counted as characters, not as bytes.
TEST(THIMathParseReporting, WithoutAnErrorHandlerShowsTheBoxWithKindAndPosition)
{
    struct Row {
        const char* name;
        const char* formula;
        const char* text;
    };
    const Row rows[] = {
        {"syntax error", "2*-3", "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 2"},
        {"evaluation error", "sqrt(-1)", "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции 8"},
        {"empty formula", "", "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 0"},
        {"position in characters", "ширина*2", "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции 6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMessages messages;
        // The element is given the recorder as its message service, so the shown boxes can be read
        // back.
        THIMathParse element(&messages);
        bool resultRaised = false;
        element.SetResultHandler([&](const DataValue&) { resultRaised = true; });
        element.SetFormulaText(row.formula);
        element.Evaluate();
        EXPECT_FALSE(resultRaised);
        EXPECT_EQ(messages.shown.size(), 1u);
        if (messages.shown.empty())
            continue;
        EXPECT_EQ(messages.shown[0].caption, "String-Debug");
        EXPECT_EQ(messages.shown[0].text, row.text);
    }
}

TEST(THIMathParseReporting, AnErrorHandlerGetsTheKindAndNothingIsShown)
{
    RecordingMessages messages;
    THIMathParse element(&messages);
    std::vector<DataValue> errors;
    element.SetErrorHandler([&](const DataValue& v) { errors.push_back(v); });

    element.SetFormulaText("2#3");
    element.Evaluate();
    element.SetFormulaText("1/0");
    element.Evaluate();

    // The handler gets Integer 0 for a syntax error and 1 for an evaluation error, in the order of
    // the evaluations.
    EXPECT_EQ(errors, (std::vector<DataValue>{DataValue::Integer(0), DataValue::Integer(1)}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 3}));
}

// With neither a handler nor a service, the failure is recorded only in LastError.
TEST(THIMathParseReporting, NoHandlerAndNoMessageServiceFailsQuietly)
{
    THIMathParse element;
    element.SetFormulaText("1/0");
    element.Evaluate();
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 3}));
}

TEST(THIMathParseResult, IntegerKindRoundsTiesToEven)
{
    struct Row {
        const char* name;
        const char* formula;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"tie down to even", "2.5", 2},
        {"tie up to even", "3.5", 4},
        {"negative tie", "-2.5", -2},
        {"above the tie", "2.51", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FormulaRig rig;
        rig.element.SetResultKind(THIMathParse::ResultKind::Integer);
        rig.Run(row.formula);
        EXPECT_TRUE(rig.handedOn);
        if (rig.handedOn) {
            EXPECT_EQ(*rig.handedOn, DataValue::Integer(row.expected));
        }
        // ResultValue must hold the same integer that was handed on.
        EXPECT_EQ(rig.element.ResultValue(), DataValue::Integer(row.expected));
    }
}

TEST(THIMathParseResult, RealKindHandsOnTheDouble)
{
    FormulaRig rig;
    rig.Run("1/3");
    ASSERT_TRUE(rig.handedOn);
    EXPECT_EQ(*rig.handedOn, DataValue::Real(1.0 / 3.0));
    EXPECT_EQ(rig.element.ResultValue(), DataValue::Real(1.0 / 3.0));
}

// Before any evaluation, the default value serves as both the result value and the last result.
TEST(THIMathParseResult, DefaultValueBeforeAnyEvaluation)
{
    THIMathParse element;
    element.SetDefaultValue(7.5);
    EXPECT_EQ(element.ResultValue(), DataValue::Real(7.5));
    EXPECT_EQ(element.LastResult(), 7.5);
    EXPECT_FALSE(element.LastError());
}

// Traced: 40+2 gives 42, and %0+1 then gives 43. "(" fails, which leaves LastResult at 43 but
// makes ResultValue FailureMarker(0), with the same 0/1 codes as the error handler. After a
// failure %0 restarts from the default -1, giving -10 and then -100.
TEST(THIMathParseResult, AFailureLeavesTheMarkerUntilASuccess)
{
    FormulaRig rig;
    rig.element.SetDefaultValue(-1);
    ASSERT_EQ(rig.Run("40+2").value, 42.0);
    EXPECT_EQ(rig.Run("%0+1").value, 43.0);  // %0 is the previous result

    EXPECT_FALSE(rig.Run("(").value);
    EXPECT_EQ(rig.element.LastResult(), 43.0);  // unchanged by the failure
    EXPECT_EQ(rig.element.ResultValue(), DataValue::FailureMarker(0));
    EXPECT_FALSE(rig.Run("1/0").value);
    EXPECT_EQ(rig.element.ResultValue(), DataValue::FailureMarker(1));

    // After a failure the last result starts from the default value.
    EXPECT_EQ(rig.Run("%0*10").value, -10.0);
    EXPECT_EQ(rig.element.ResultValue(), DataValue::Real(-10));
    EXPECT_FALSE(rig.element.LastError());
    EXPECT_EQ(rig.Run("%0*10").value, -100.0);
}

// Setting a default after a failure replaces the marker with that value and clears the error.
TEST(THIMathParseResult, SettingTheDefaultValueClearsAFailure)
{
    FormulaRig rig;
    rig.Run("1/0");
    rig.element.SetDefaultValue(3);
    EXPECT_EQ(rig.element.ResultValue(), DataValue::Real(3));
    EXPECT_FALSE(rig.element.LastError());
}

// Integer, Real and empty values leave the formula alone, but an empty Text does replace it.
TEST(THIMathParseFormula, OnlyATextValueReplacesTheFormula)
{
    THIMathParse element;
    element.SetFormula(DataValue::Text("%1*2"));
    element.SetFormula(DataValue::Integer(5));
    element.SetFormula(DataValue::Real(1.5));
    element.SetFormula(DataValue{});
    EXPECT_EQ(element.Formula(), "%1*2");
    element.SetFormula(DataValue::Text(""));
    EXPECT_EQ(element.Formula(), "");
}

// Lowering the count to 2 makes %3 a syntax error at position 2, after its digit. Slots 1 and 2
// stay connected and still answer.
TEST(THIMathParseFormula, ArgumentCountBoundsTheReferences)
{
    FormulaRig rig({1, 2, 3});
    EXPECT_EQ(rig.Run("%3").value, 3.0);
    rig.element.SetArgumentCount(2);
    EXPECT_EQ(rig.Run("%3").error, (Error{Kind::Syntax, 2}));
    EXPECT_EQ(rig.Run("%2").value, 2.0);  // the remaining slots keep their sources
}

// A kept form runs as the text reads: the same arguments in the same order, the same value, and
// the same first fault, also where the text stops being a formula after some arguments were read
// or after an evaluation error.
TEST(THIMathParseKeptForm, EveryEvaluationOfATextReadsAndFailsAsTheFirst)
{
    // reads lists the slot of each source read, in order. With %1..%3 = 3, 5, 7, "%2+%1*%2" gives
    // 5+3*5 = 20 but reads slot 2 only once. Syntax faults come after the arguments before them
    // have been read, while an evaluation fault stops before any later argument is read.
    struct Row {
        const char* formula;
        Outcome expected;
        std::vector<int> reads;
    };
    const Row rows[] = {
        {"%2+%1*%2", {20.0, {}}, {2, 1}},
        {"%2+%1)", {{}, Error{Kind::Syntax, 6}}, {2, 1}},
        {"(%3+%1", {{}, Error{Kind::Syntax, 6}}, {3, 1}},
        {"%1+%2+", {{}, Error{Kind::Syntax, 6}}, {1, 2}},
        {"%1/0+%2)", {{}, Error{Kind::Evaluation, 5}}, {1}},
        {"%1*1e999+%2", {{}, Error{Kind::Evaluation, 9}}, {1}},
        {"max(%3, %1, %2) - min(%2, %1", {{}, Error{Kind::Syntax, 28}}, {3, 1, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.formula);
        std::vector<int> log;
        const double values[] = {3, 5, 7};
        // The rig's three placeholder sources are replaced by logging ones; the expected 20 shows
        // that the later connections are the ones read.
        FormulaRig rig({0, 0, 0});
        for (int slot = 1; slot <= 3; ++slot) {
            rig.sources.push_back(std::make_unique<FixedSource>(DataValue::Real(values[slot - 1]), slot, &log));
            rig.element.ConnectArgument(slot, rig.sources.back().get());
        }
        // The text, then another one, then the text's kept form, then the current form once more.
        for (int evaluation = 0; evaluation < 4; ++evaluation) {
            log.clear();
            const Outcome outcome = rig.Run(evaluation == 1 ? "%3" : row.formula);
            if (evaluation == 1)
                continue;
            EXPECT_EQ(outcome.value, row.expected.value);
            EXPECT_EQ(outcome.error, row.expected.error);
            EXPECT_EQ(log, row.reads);
        }
    }
}

// Texts set in turn, as a calculation sets them, and then out of turn and twice in a row: each
// evaluation runs the form of the text set last.
TEST(THIMathParseKeptForm, TextsSetInAnyOrderGiveTheirOwnValues)
{
    // With %1 = 3 the three texts give 4, 6 and 0.
    const std::string texts[] = {"%1+1", "%1*2", "%1-3"};
    const double values[] = {4, 6, 0};
    FormulaRig rig({3});
    // The order includes repeats and reversals, so a value can only be right if each run uses the
    // text set last.
    for (const int text : {0, 1, 2, 0, 1, 2, 0, 2, 1, 1, 0, 0, 2, 0}) {
        SCOPED_TRACE(texts[text]);
        EXPECT_EQ(rig.Run(texts[text]).value, values[text]);
        EXPECT_EQ(rig.element.Formula(), texts[text]);
    }
}

// A hundred distinct texts are run twice over; k = 57 must give 60 both times.
TEST(THIMathParseKeptForm, ManyTextsInTurnEachKeepTheirValue)
{
    FormulaRig rig({3});
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 100; ++k)
            EXPECT_EQ(rig.Run("%1+" + std::to_string(k)).value, 3.0 + k);
    }
}

}  // namespace
}  // namespace zef::test
