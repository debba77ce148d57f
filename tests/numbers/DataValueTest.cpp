/*
 * Tests the tagged value that calculations pass around: an empty value, an integer, a real or a
 * text, built by factories and read through AsReal, AsInteger and AsText. A failure marker is an
 * empty value that also carries an error kind and a fixed text. Every conversion reads a failure
 * marker like a plain empty value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "numbers/DataValue.h"

namespace zef {
namespace {

TEST(DataValue, FactoriesSetKindAndPart)
{
    EXPECT_TRUE(DataValue().IsEmpty());
    EXPECT_EQ(DataValue::Integer(-3).ValueKind(), DataValue::Kind::Integer);
    EXPECT_EQ(DataValue::Integer(-3).IntegerPart(), -3);
    EXPECT_EQ(DataValue::Real(2.5).ValueKind(), DataValue::Kind::Real);
    EXPECT_EQ(DataValue::Real(2.5).RealPart(), 2.5);
    EXPECT_EQ(DataValue::Text("12").ValueKind(), DataValue::Kind::Text);
    EXPECT_EQ(DataValue::Text("12").TextPart(), "12");
    // Equality looks at the kind as well as the content, so values that look equal but have
    // different kinds differ.
    EXPECT_NE(DataValue::Text("0"), DataValue::Real(0.0)) << "a text stays a text";
    EXPECT_NE(DataValue::Integer(0), DataValue()) << "an integer 0 is not empty";
}

TEST(DataValue, FailureMarkerIsAnEmptyValueWithKindAndText)
{
    for (int errorKind : {0, 1}) {
        SCOPED_TRACE(errorKind);
        const DataValue marker = DataValue::FailureMarker(errorKind);
        EXPECT_TRUE(marker.IsEmpty());
        EXPECT_TRUE(marker.IsFailureMarker());
        EXPECT_EQ(marker.IntegerPart(), errorKind);
        EXPECT_EQ(marker.TextPart(), "MathParse Exception");
        // The marker's extra parts make it unequal to a plain empty value, though IsEmpty is true
        // for both.
        EXPECT_NE(marker, DataValue());
    }
    EXPECT_FALSE(DataValue().IsFailureMarker());
    // Whether a value is a marker is not read from its text.
    EXPECT_FALSE(DataValue::Text("MathParse Exception").IsFailureMarker()) << "a text is a text";
}

// Texts are read as numbers; a text without digits, the empty value and the marker all give 0. The
// value expected for "0.3" is one double above the double nearest to 0.3, which is what reading
// digit by digit gives, rather than rounding once.
TEST(DataValue, ReadsAsReal)
{
    const struct {
        const char* name;
        DataValue value;
        double expected;
    } cases[] = {
        {"integer", DataValue::Integer(-7), -7.0},
        {"real", DataValue::Real(0.1), 0.1},
        {"number text", DataValue::Text("12.5"), 12.5},
        {"text read digit by digit", DataValue::Text("0.3"), 0x1.3333333333334p-2},
        {"text without digits", DataValue::Text("abc"), 0.0},
        {"empty", DataValue(), 0.0},
        {"failure marker", DataValue::FailureMarker(1), 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsReal(c.value), c.expected);
    }
}

// Texts are read up to the first non-digit, so "3.9" gives 3 and a leading blank gives 0. Reals
// round half to even, then keep only the low 32 bits of the whole number, read as signed. For
// example, 1e19 is 2^19 · 5^19, whose low 32 bits are 4413 · 2^19 = 2313682944, read as
// -1981284352. Infinity and NaN give 0.
TEST(DataValue, ReadsAsInteger)
{
    const std::int32_t min = std::numeric_limits<std::int32_t>::min();
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* name;
        DataValue value;
        std::int32_t expected;
    } cases[] = {
        {"integer", DataValue::Integer(min), min},
        {"text stops at the point", DataValue::Text("3.9"), 3},
        {"text with a blank first", DataValue::Text(" 3"), 0},
        {"empty", DataValue(), 0},
        {"failure marker", DataValue::FailureMarker(1), 0},
        {"real tie to even below", DataValue::Real(2.5), 2},
        {"real tie to even above", DataValue::Real(3.5), 4},
        {"negative tie", DataValue::Real(-2.5), -2},
        {"half to zero", DataValue::Real(0.5), 0},
        {"just below a half", DataValue::Real(2.4999999999999996), 2},
        {"negative rounds to nearest", DataValue::Real(-1.6), -2},
        {"largest", DataValue::Real(2147483647.0), max},
        {"smallest", DataValue::Real(-2147483648.0), min},
        {"smallest minus a half ties to it", DataValue::Real(-2147483648.5), min},
        {"one above the largest wraps", DataValue::Real(2147483647.5), min},
        {"2^32 wraps to 0", DataValue::Real(4294967296.0), 0},
        {"2^40 + 2^32 + 5 keeps its low bits", DataValue::Real(1103806595077.0), 5},
        {"negative wraps", DataValue::Real(-4294967295.0), 1},
        {"beyond 64 bits keeps its low bits", DataValue::Real(1e19), -1981284352},
        {"negative beyond 64 bits", DataValue::Real(-1e19), 1981284352},
        {"infinity", DataValue::Real(std::numeric_limits<double>::infinity()), 0},
        {"NaN", DataValue::Real(std::numeric_limits<double>::quiet_NaN()), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsInteger(c.value), c.expected);
    }
}

// Reals are written with fifteen significant digits, so 0.1 + 0.2 gives "0.3", and -0 loses its
// sign; texts come back untouched, blanks and comma included.
TEST(DataValue, ReadsAsText)
{
    const struct {
        const char* name;
        DataValue value;
        std::string expected;
    } cases[] = {
        {"integer", DataValue::Integer(-2147483647 - 1), "-2147483648"},
        {"real", DataValue::Real(0.1 + 0.2), "0.3"},
        {"real negative zero", DataValue::Real(-0.0), "0"},
        {"text as it is", DataValue::Text(" 1,5 "), " 1,5 "},
        {"empty", DataValue(), ""},
        {"failure marker", DataValue::FailureMarker(0), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsText(c.value), c.expected);
    }
}

}  // namespace
}  // namespace zef
