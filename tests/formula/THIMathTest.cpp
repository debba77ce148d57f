/*
 * Tests a two-operand calculation (multiply, divide, round to a step) that fills each operand from
 * its connected source, its default or the incoming values, and keeps the last result for
 * ResultValue. The cases show the order for each operand. A source's answer comes first, and an
 * empty answer reads as 0. If the source answers nothing, a nonzero default is used. A zero
 * default takes the next unconsumed incoming value, or 0 when none is left. A failed calculation
 * returns nothing and empties the kept result until the next success.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formula/THIMath.h"
#include "numbers/NumberText.h"

namespace zef {
namespace {

// A source that answers with a fixed value (or nothing) and notes when it is asked.
struct RecordingSource {
    // Nullopt makes the source answer nothing, so the operand falls back on its default or on an
    // incoming value.
    std::optional<DataValue> answer;
    std::string name;
    // Points at a log owned by the test case; it must outlive every Compute call that asks this
    // source.
    std::vector<std::string>* log;

    // Appends the source's name before answering, so the test can check how often and in which
    // order the sources are asked.
    std::optional<DataValue> operator()() const
    {
        log->push_back(name);
        return answer;
    }
};

// A missing result becomes "(nothing)", so a failed Compute still compares as text and shows
// plainly in the failure message.
std::string TextOf(const std::optional<DataValue>& value) { return value ? AsText(*value) : std::string("(nothing)"); }

TEST(THIMath, ReadsEachOperandFromSourceDefaultIncomingOrZero)
{
    const std::optional<DataValue> nothing;
    const struct {
        const char* name;
        double firstDefault;
        std::optional<DataValue> firstAnswer;  // nullopt: no source connected
        bool firstConnected;
        double secondDefault;
        std::optional<DataValue> secondAnswer;
        bool secondConnected;
        std::vector<DataValue> incoming;
        std::string expected;  // the product a * b
    } cases[] = {
        {"sources give values, defaults ignored",
         3,
         DataValue::Text("2.5"),
         true,
         7,
         DataValue::Integer(4),
         true,
         {DataValue::Real(100)},
         "10"},
        {"source gives nothing: the default", 3, nothing, true, 7, nothing, true, {DataValue::Real(100)}, "21"},
        {"source gives an empty value: 0, not the default",
         3,
         DataValue(),
         true,
         7,
         nothing,
         true,
         {DataValue::Real(100)},
         "0"},
        {"unit factor times the power field", 1.163, nothing, false, 0, DataValue::Real(100), true, {}, "116.3"},
        {"zero default takes the incoming value", 0, nothing, false, 4, nothing, false, {DataValue::Real(2.5)}, "10"},
        {"incoming is consumed by the first operand",
         0,
         nothing,
         false,
         0,
         nothing,
         false,
         {DataValue::Real(2.5)},
         "0"},
        {"a further incoming value goes to the second operand",
         0,
         nothing,
         false,
         0,
         nothing,
         false,
         {DataValue::Real(2.5), DataValue::Text("4")},
         "10"},
        {"source with nothing falls back on the incoming value",
         0,
         nothing,
         true,
         2,
         nothing,
         true,
         {DataValue::Real(6)},
         "12"},
        {"second operand takes the incoming value after a default",
         5,
         nothing,
         false,
         0,
         nothing,
         false,
         {DataValue::Real(3)},
         "15"},
        {"no incoming value reads 0", 0, nothing, false, 9, nothing, false, {}, "0"},
        {"a negative default is a default too", -2, nothing, false, 0, nothing, false, {DataValue::Real(3)}, "-6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        // Each case gets a fresh instance and log, so no kept result or consumed incoming value
        // carries over into the next case.
        THIMath math(THIMath::Operation::Multiply);
        // A default-constructed OperandSource stands for an unconnected input, which is never
        // asked and never appears in the log.
        math.SetFirstOperand(c.firstDefault, c.firstConnected
                                                 ? THIMath::OperandSource(RecordingSource{c.firstAnswer, "a", &log})
                                                 : THIMath::OperandSource());
        math.SetSecondOperand(c.secondDefault, c.secondConnected
                                                   ? THIMath::OperandSource(RecordingSource{c.secondAnswer, "b", &log})
                                                   : THIMath::OperandSource());
        // Take the case with a further incoming value: both defaults are 0, so the first operand
        // takes 2.5, the second takes the text "4" read as 4, and the product is 10.
        EXPECT_EQ(TextOf(math.Compute(c.incoming)), c.expected);
        // A connected source is expected in the log even when it answers nothing, with the first
        // operand's source before the second.
        std::vector<std::string> expectedLog;
        if (c.firstConnected) {
            expectedLog.push_back("a");
        }
        if (c.secondConnected) {
            expectedLog.push_back("b");
        }
        EXPECT_EQ(log, expectedLog) << "each source asked once, first then second";
    }
}

TEST(THIMath, SingleIncomingValueSuppliesTheFirstOperandThatNeedsIt)
{
    THIMath rounding(THIMath::Operation::RoundToStep);
    // Only the step is set; the first operand keeps default 0, so each Compute's single incoming
    // value becomes the number to round.
    rounding.SetSecondOperand(0.0001);
    EXPECT_EQ(TextOf(rounding.Compute(DataValue::Real(243.75775971438173))), "243.7578");
    EXPECT_EQ(TextOf(rounding.Compute(DataValue::Real(0.0844444))), "0.0844");
    // ResultValue holds the last successful result, here from the second call.
    EXPECT_EQ(TextOf(rounding.ResultValue()), "0.0844");
}

TEST(THIMath, AnEmptyIncomingValueIsNotConsumed)
{
    // Both operands read the empty value as 0; the value after it reaches neither.
    THIMath division(THIMath::Operation::Divide);
    // Had the 4 reached the second operand, the division would be 0 / 4 and succeed; instead it is
    // 0 / 0 and returns nothing.
    EXPECT_FALSE(division.Compute(std::vector<DataValue>{DataValue(), DataValue::Real(4)}));
}

TEST(THIMath, RoundsToStepAsTheRoundingInstancesDo)
{
    THIMath rounding(THIMath::Operation::RoundToStep);
    rounding.SetSecondOperand(0.1);
    for (const auto& [value, expected] :
         std::vector<std::pair<double, std::string>>{{0.25, "0.2"}, {135.66, "135.7"}, {11.95, "11.9"}, {-0.05, "0"}}) {
        SCOPED_TRACE(value);
        const std::optional<DataValue> result = rounding.Compute(DataValue::Real(value));
        EXPECT_TRUE(result);
        // Skips the dereference below when no result came back, so one failing value does not end
        // the loop.
        if (!result)
            continue;
        // A rounded result stays a Real, even when it is whole or zero.
        EXPECT_EQ(result->ValueKind(), DataValue::Kind::Real);
        // The result of -0.05 is written as "0", with no minus sign.
        EXPECT_EQ(AsText(*result), expected);
    }
}

TEST(THIMath, FailureHandsNothingOnAndEmptiesTheResultUntilASuccess)
{
    const struct {
        const char* name;
        THIMath::Operation operation;
        double a;
        double b;
    } cases[] = {
        {"divide by zero", THIMath::Operation::Divide, 5, 0},
        {"round to a zero step", THIMath::Operation::RoundToStep, 5, 0},
        {"round with a quotient beyond 64 bits", THIMath::Operation::RoundToStep, 1e300, 0.1},
        {"product beyond the double range", THIMath::Operation::Multiply, 1e200, 1e200},
        {"quotient beyond the double range", THIMath::Operation::Divide, 1e300, 1e-300},
        {"infinite operand", THIMath::Operation::Multiply, 2, TextToReal("1e999")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THIMath math(c.operation);
        // The second operand's source reads b through the reference captured below, so changing b
        // between calls changes what it answers.
        double b = 1;
        math.SetFirstOperand(0);
        math.SetSecondOperand(0, [&b] { return std::optional<DataValue>(DataValue::Real(b)); });
        // A first success with 2 × 1 leaves a kept result, so the check after the failure shows it
        // was emptied rather than never set.
        EXPECT_TRUE(math.Compute(DataValue::Real(2)));
        b = c.b;
        EXPECT_FALSE(math.Compute(DataValue::Real(c.a)));
        // The kept result is the plain empty value, unlike the Real(0) shown before any
        // calculation, and not a failure marker.
        EXPECT_EQ(math.ResultValue(), DataValue());
        EXPECT_FALSE(math.ResultValue().IsFailureMarker());
        b = 1;
        // Restoring b to 1 makes 3 × 1 succeed again and refills the kept result.
        EXPECT_EQ(TextOf(math.Compute(DataValue::Real(3))), "3");
        EXPECT_EQ(TextOf(math.ResultValue()), "3");
    }
}

TEST(THIMath, ResultValueBeforeAnyComputationIsTheDefault)
{
    THIMath math(THIMath::Operation::Multiply);
    // Before any Compute the kept result is the default value as a Real, 0 until SetDefaultValue
    // changes it.
    EXPECT_EQ(math.ResultValue(), DataValue::Real(0));
    math.SetDefaultValue(5);
    EXPECT_EQ(math.ResultValue(), DataValue::Real(5));
}

TEST(THIMath, IntegerResultKindRoundsTiesToEven)
{
    THIMath math(THIMath::Operation::Multiply);
    // Multiplying by 1 leaves the incoming value as it is, so only the conversion to Integer is
    // tested: 2.5 goes to 2, 3.5 to 4 and -2.5 to -2.
    math.SetSecondOperand(1);
    math.SetResultKind(THIMath::ResultKind::Integer);
    for (const auto& [value, expected] :
         std::vector<std::pair<double, int>>{{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {7, 7}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(math.Compute(DataValue::Real(value)), DataValue::Integer(expected));
        EXPECT_EQ(math.ResultValue(), DataValue::Integer(expected));
    }
}

TEST(THIMath, DividesTheAreaByTheGrilleCount)
{
    THIMath perGrille(THIMath::Operation::Divide);
    DataValue count = DataValue::Text("3");
    // The default is 0 and the source answers a copy of count on each call; the text "3" is read
    // as 3, and 1/3 is written with fifteen significant digits.
    perGrille.SetSecondOperand(0, [&count] { return std::optional<DataValue>(count); });
    EXPECT_EQ(TextOf(perGrille.Compute(DataValue::Real(1))), "0.333333333333333");
    count = DataValue::Text("");
    EXPECT_FALSE(perGrille.Compute(DataValue::Real(1))) << "an empty count is 0";
}

}  // namespace
}  // namespace zef
