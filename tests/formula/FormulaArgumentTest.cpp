/*
 * Checks how a formula element gets the values of its %n arguments: from connected sources read
 * once per evaluation in order of first mention, from incoming values for slots whose source is
 * missing or answers nothing, from a source's value place, from another element's output, and
 * through parameter, list and table reads. The fixture routes the element's result and error
 * through handlers. Run clears the last result first, so a formula that fails shows up as nullopt,
 * and LastError then gives the error's kind and position. Positions in these tests fall at the end
 * of the token that follows the faulty operand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "tests/formula/FormulaTestSupport.h"

namespace zef::test {
namespace {

using Kind = THIMathParse::ErrorKind;
using Error = THIMathParse::Error;

// An element whose error handler records the error value; its sources are set up per test.
class ArgumentTest : public ::testing::Test {
protected:
    // Handlers are installed before any evaluation: errorValue keeps what the error handler
    // received, and handedOn keeps the result.
    void SetUp() override
    {
        element.SetErrorHandler([this](const DataValue& v) { errorValue = v; });
        element.SetResultHandler([this](const DataValue& v) { handedOn = v; });
    }

    // handedOn is reset first, so a failing run cannot return the value left by an earlier
    // successful one.
    std::optional<double> Run(const std::string& formula, std::vector<DataValue> incoming = {})
    {
        handedOn.reset();
        element.SetFormulaText(formula);
        element.Evaluate(std::move(incoming));
        if (!handedOn)
            return std::nullopt;
        return AsReal(*handedOn);
    }

    THIMathParse element;
    std::optional<DataValue> handedOn;
    std::optional<DataValue> errorValue;
};

TEST_F(ArgumentTest, ReadsEachArgumentOnceInOrderOfFirstMention)
{
    std::vector<int> log;
    FixedSource one(DataValue::Real(3), 1, &log);
    FixedSource two(DataValue::Real(5), 2, &log);
    element.SetArgumentCount(2);
    element.ConnectArgument(1, &one);
    element.ConnectArgument(2, &two);

    // 5 + 3*5 + 3 = 23. The log {2, 1} shows that each source is read once despite two mentions,
    // and that %2 is read first because it is mentioned first.
    EXPECT_EQ(Run("%2+%1*%2+%1"), 5 + 3 * 5 + 3);
    EXPECT_EQ(log, (std::vector<int>{2, 1}));

    EXPECT_EQ(Run("%1"), 3);  // every evaluation reads anew
    // %1 has now been read on both evaluations. %2 was not mentioned in the second formula, so it
    // stays at one read.
    EXPECT_EQ(one.reads, 2);
    EXPECT_EQ(two.reads, 1);
}

TEST_F(ArgumentTest, IncomingValuesSupplyUnconnectedArgumentsInOrderOfFirstMention)
{
    element.SetArgumentCount(3);
    FixedSource nothing(std::nullopt);  // answers "nothing": the incoming value is used instead
    element.ConnectArgument(3, &nothing);

    // Both slots are unconnected, so incoming values go to them in order of first mention: %2 gets
    // 10 and %1 gets 4, giving 10 - 4 + 10 = 16.
    EXPECT_EQ(Run("%2-%1+%2", {DataValue::Real(10), DataValue::Real(4)}), 10 - 4 + 10);
    // An exhausted incoming value gives an empty value, which counts as 0.
    EXPECT_EQ(Run("%3*100+%1", {DataValue::Real(7)}), 700);
    EXPECT_EQ(nothing.reads, 1);

    handedOn.reset();
    element.SetFormulaText("%1+%2");
    // The single-value overload supplies %1 = 5. %2 then gets an empty value, 0, so the sum is 5.
    element.Evaluate(DataValue::Integer(5));  // the single incoming value
    ASSERT_TRUE(handedOn);
    EXPECT_EQ(AsReal(*handedOn), 5);
}

TEST_F(ArgumentTest, ValuesOfEveryKindReadAsNumbers)
{
    FixedSource text(DataValue::Text("12.5"));
    FixedSource integer(DataValue::Integer(-3));
    FixedSource empty(DataValue{});
    element.SetArgumentCount(3);
    element.ConnectArgument(1, &text);
    element.ConnectArgument(2, &integer);
    element.ConnectArgument(3, &empty);
    // The text "12.5" is parsed as a number: 12.5 - 3 + 0 = 9.5.
    EXPECT_EQ(Run("%1+%2+%3"), 9.5);
    // An empty number field is 0, so it divides by zero.
    EXPECT_FALSE(Run("%1/%3"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 5}));
}

TEST_F(ArgumentTest, ValuesBeyondTheDoubleRangeAreEvaluationErrors)
{
    FixedSource infinite(DataValue::Real(std::numeric_limits<double>::infinity()));
    FixedSource notANumber(DataValue::Real(std::numeric_limits<double>::quiet_NaN()));
    element.SetArgumentCount(2);
    element.ConnectArgument(1, &infinite);
    element.ConnectArgument(2, &notANumber);
    // The error is placed at 3, just after the "*" that follows %1, before the 0 is read. So the
    // infinite value fails as an operand rather than through its product with 0.
    EXPECT_FALSE(Run("%1*0"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 3}));
    EXPECT_FALSE(Run("1+%2"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 4}));
}

TEST_F(ArgumentTest, FailureMarkerReadThroughAnArgumentFailsInTurn)
{
    struct Row {
        const char* name;
        int markerKind;
        Kind expected;
    };
    const Row rows[] = {
        {"syntax error marker", 0, Kind::Syntax},
        {"evaluation error marker", 1, Kind::Evaluation},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedSource marker(DataValue::FailureMarker(row.markerKind));
        element.SetArgumentCount(1);
        element.ConnectArgument(1, &marker);
        // The trailing blank is consumed with the end of input, which puts the error at 5. Marker
        // kind 0 yields a syntax error and marker kind 1 an evaluation error.
        EXPECT_FALSE(Run("2+%1 "));
        EXPECT_EQ(element.LastError(), (Error{row.expected, 5}));
        // The same marker as an incoming value.
        element.ConnectArgument(1, nullptr);
        EXPECT_FALSE(Run("%1", {DataValue::FailureMarker(row.markerKind)}));
        EXPECT_EQ(element.LastError(), (Error{row.expected, 2}));
    }
}

// A source that keeps its value at one place: the element reads the place at every evaluation,
// whatever the value then is, and never asks Value().
class PlacedSource : public FixedSource {
public:
    // The -1 handed to FixedSource is never seen by the formula, because the element reads through
    // ValuePlace instead.
    PlacedSource() : FixedSource(DataValue::Real(-1)) {}
    const DataValue* ValuePlace() const override { return &value; }
    DataValue value;
};

TEST_F(ArgumentTest, ASourceWithAValuePlaceIsReadThereAtEveryEvaluation)
{
    struct Row {
        const char* name;
        DataValue value;
        std::optional<double> expected;
        std::optional<Error> error;
    };
    const Row rows[] = {
        {"real", DataValue::Real(4), 17.0, {}},
        {"integer", DataValue::Integer(-3), 10.0, {}},
        {"text", DataValue::Text("2.5"), 7.25, {}},
        {"empty", DataValue{}, 1.0, {}},
        {"infinite", DataValue::Real(std::numeric_limits<double>::infinity()), {}, Error{Kind::Evaluation, 3}},
        {"evaluation failure marker", DataValue::FailureMarker(1), {}, Error{Kind::Evaluation, 3}},
        {"syntax failure marker", DataValue::FailureMarker(0), {}, Error{Kind::Syntax, 3}},
        {"real again", DataValue::Real(0.5), 1.25, {}},
    };
    PlacedSource placed;
    element.SetArgumentCount(1);
    element.ConnectArgument(1, &placed);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        placed.value = row.value;
        // The expected values follow x*x + 1: 4 gives 17, -3 gives 10, "2.5" gives 7.25, empty
        // gives 1 and 0.5 gives 1.25. Faulty values fail at 3, after "%1*".
        EXPECT_EQ(Run("%1*%1+1"), row.expected);
        // The last row expects no error after two failing rows, so a successful run clears
        // LastError.
        EXPECT_EQ(element.LastError(), row.error);
    }
    // Zero reads confirm that Value() is never called when a value place exists.
    EXPECT_EQ(placed.reads, 0);
}

TEST_F(ArgumentTest, ReadsTheOutputOfAnotherFormulaElement)
{
    THIMathParse first;
    first.SetErrorHandler([](const DataValue&) {});
    first.SetFormulaText("1/0");
    first.Evaluate();

    class ElementOutput : public ArgumentSource {
    public:
        explicit ElementOutput(const THIMathParse& e) : e_(e) {}
        std::optional<DataValue> Value() override { return e_.ResultValue(); }

    private:
        const THIMathParse& e_;
    } output(first);
    element.SetArgumentCount(1);
    element.ConnectArgument(1, &output);

    // The output of first, whose evaluation of 1/0 failed, makes this element fail with an
    // evaluation error at 3, after "%1*".
    EXPECT_FALSE(Run("%1*2"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 3}));

    first.SetFormulaText("21");
    first.Evaluate();
    // After first evaluates 21, the same connection now yields 42, so the output is fetched anew
    // on each evaluation.
    EXPECT_EQ(Run("%1*2"), 42);
}

TEST_F(ArgumentTest, ASourceThatThrowsIsAnEvaluationError)
{
    class Throwing : public ArgumentSource {
    public:
        std::optional<DataValue> Value() override { throw std::runtime_error("broken"); }
    } throwing;
    element.SetArgumentCount(1);
    element.ConnectArgument(1, &throwing);
    // The exception does not escape Evaluate. It becomes an evaluation error at 4, the end of
    // "%1".
    EXPECT_FALSE(Run("1+%1"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 4}));
}

// A source with a parameter, a list and a table, recording what it was asked.
class StructuredSource : public ArgumentSource {
public:
    std::optional<DataValue> Value() override { return DataValue::Real(1); }
    // Records each parameter and returns ten times it. A negative parameter gets an empty value.
    std::optional<DataValue> ValueWithParameter(const DataValue& parameter) override
    {
        parameters.push_back(parameter);
        if (AsReal(parameter) < 0)
            return DataValue{};
        return DataValue::Real(AsReal(parameter) * 10);
    }
    bool OffersList() const override { return offersList; }
    // Records each index and refuses a negative one. Otherwise it answers with text: the index cut
    // to an integer, plus 100. For example, 2.5 becomes 2, then "102".
    std::optional<DataValue> ListElement(const DataValue& index) override
    {
        listIndexes.push_back(index);
        if (AsReal(index) < 0)
            return std::nullopt;
        return DataValue::Text(std::to_string(static_cast<int>(AsReal(index)) + 100));
    }
    bool OffersTable() const override { return offersTable; }
    // Records each cell asked for. It refuses a negative column and gives an empty value for a
    // negative row; otherwise it answers column*100 + row.
    std::optional<DataValue> TableCell(std::int64_t column, std::int64_t row) override
    {
        cells.push_back({column, row});
        if (column < 0)
            return std::nullopt;
        if (row < 0)
            return DataValue{};
        return DataValue::Real(static_cast<double>(column * 100 + row));
    }

    bool offersList = true;
    bool offersTable = true;
    std::vector<DataValue> parameters;
    std::vector<DataValue> listIndexes;
    std::vector<std::pair<std::int64_t, std::int64_t>> cells;
};

class StructuredArgumentTest : public ArgumentTest {
protected:
    void SetUp() override
    {
        ArgumentTest::SetUp();
        element.SetArgumentCount(2);
        element.ConnectArgument(1, &source);  // slot 2 stays unconnected
    }
    StructuredSource source;
};

TEST_F(StructuredArgumentTest, ParameterReadsPassARealAndAreNotCached)
{
    // %1(2+1) passes the real 3 and gets 30, %1(3) gets 30 again, and a bare %1 uses Value() for
    // 1. Two recorded calls show parameter reads are not cached.
    EXPECT_EQ(Run("%1(2+1) + %1(3) + %1"), 30 + 30 + 1);
    ASSERT_EQ(source.parameters.size(), 2u);
    EXPECT_EQ(source.parameters[0], DataValue::Real(3));
    EXPECT_EQ(Run("%2(5)"), 0);  // an unconnected slot gives 0

    // An empty answer to a parameter read is an error at 6, after ")". A plain empty value, by
    // contrast, counts as 0.
    EXPECT_FALSE(Run("%1(-1)+1"));  // an empty answer
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 6}));
    EXPECT_FALSE(Run("%1(2"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Syntax, 4}));
}

TEST_F(StructuredArgumentTest, ListReads)
{
    // Each read returns "102", read as the number 102, and the two reads sum to 204. The element
    // passes 2.5 unrounded; the source does the cutting.
    EXPECT_EQ(Run("%1[2.5]+%1[2.5]"), 204);  // the element text read as a number, each time
    ASSERT_EQ(source.listIndexes.size(), 2u);
    EXPECT_EQ(source.listIndexes[0], DataValue::Real(2.5));  // the index is passed as it is

    // A refused list read fails at 6, after "]".
    EXPECT_FALSE(Run("%1[-1]"));  // a refused read
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 6}));
    EXPECT_FALSE(Run("%1[1"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Syntax, 4}));
    EXPECT_FALSE(Run("%2[1]"));  // an unconnected slot offers no list
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 5}));
    source.offersList = false;
    EXPECT_FALSE(Run("%1[1]"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 5}));
}

TEST_F(StructuredArgumentTest, TableReadsRoundColumnAndRowToEven)
{
    // Column 2.5 rounds to 2 and row 3.5 to 4, both half to even, giving 2*100 + 4 = 204.
    EXPECT_EQ(Run("%1[2.5, 3.5]"), 204);
    ASSERT_EQ(source.cells.size(), 1u);
    EXPECT_EQ(source.cells[0], (std::pair<std::int64_t, std::int64_t>{2, 4}));

    EXPECT_FALSE(Run("%1[-1, 0]"));  // a refused read
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 9}));
    EXPECT_FALSE(Run("%1[1, -1]"));  // an empty cell
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 9}));
    EXPECT_FALSE(Run("%1[1, 2"));
    EXPECT_EQ(element.LastError(), (Error{Kind::Syntax, 7}));
    // 1e300 cannot become a 64-bit column, so the error comes at 12, the end of the formula.
    EXPECT_FALSE(Run("%1[1e300, 2]"));  // a column beyond 64 bits
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 12}));
    source.offersTable = false;
    // Without table support the read fails at 5, as soon as the "," after the first index shows it
    // is a table read.
    EXPECT_FALSE(Run("%1[1, 2]"));  // found at the ","
    EXPECT_EQ(element.LastError(), (Error{Kind::Evaluation, 5}));
}

}  // namespace
}  // namespace zef::test
