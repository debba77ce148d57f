/*
 * Tests for NamedValueStore, where Bind hands out Binding handles whose Read, Write and Name all
 * act on one shared slot per name, so every binding to the same name sees the same value. The
 * cases check several behaviours: a fresh name reads empty, and writes keep the value's kind.
 * Names match with only Latin capitals folded, and the first spelling bound is the one reported.
 * Handles stay usable across thousands of later binds, and a default-made Binding reads empty and
 * drops writes.
 */
#include <gtest/gtest.h>

#include <string>

#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"

namespace zef {
namespace {

TEST(NamedValueStore, NameNothingWroteReadsEmpty)
{
    NamedValueStore store;
    // Binding a name nobody wrote still gives a bound handle, though its value is empty.
    const auto binding = store.Bind(names::kGasConsumption);
    EXPECT_TRUE(binding.IsBound());
    EXPECT_TRUE(binding.Read().IsEmpty());
    EXPECT_EQ(binding.Name(), names::kGasConsumption);
}

TEST(NamedValueStore, WriteThroughOneBindingIsSeenThroughEveryOther)
{
    NamedValueStore store;
    const auto writer = store.Bind(names::kGasConsumption);
    const auto reader = store.Bind(names::kGasConsumption);
    writer.Write(DataValue::Real(12.5));
    EXPECT_EQ(reader.Read(), DataValue::Real(12.5));
    reader.Write(DataValue::Real(7));
    EXPECT_EQ(writer.Read(), DataValue::Real(7));
}

TEST(NamedValueStore, BindingAgainNeverChangesTheValue)
{
    NamedValueStore store;
    // The temporary binding ends after the write but the value stays in the store, so binding
    // again reads it instead of resetting it.
    store.Bind(names::kEfficiency).Write(DataValue::Text("92"));
    EXPECT_EQ(store.Bind(names::kEfficiency).Read(), DataValue::Text("92"));
}

TEST(NamedValueStore, WritesKeepTheKindAndAnEmptyWriteEmptiesTheName)
{
    NamedValueStore store;
    const auto binding = store.Bind(names::kEfficiency);
    // Text "92", Real 92 and Integer 92 count as different values, so Read must return the kind
    // that was written, unconverted; the last, a default DataValue, empties the name.
    const DataValue values[] = {DataValue::Text("92"), DataValue::Real(92), DataValue::Integer(92),
                                DataValue::FailureMarker(1), DataValue()};
    for (const DataValue& value : values) {
        binding.Write(value);
        EXPECT_EQ(binding.Read(), value);
        EXPECT_EQ(binding.Read().ValueKind(), value.ValueKind());
    }
    EXPECT_TRUE(binding.Read().IsEmpty());
}

struct NamePair {
    const char* name;
    const char* first;
    const char* second;
    bool same;
};

TEST(NamedValueStore, OnlyLatinCapitalsFold)
{
    const NamePair pairs[] = {
        {"latin case folds", "Area, M2", "area, m2", true},
        {"mixed latin and cyrillic", "КПД-X", "КПД-x", true},
        {"cyrillic case matters", "КПД", "кпд", false},
        {"cyrillic yo case matters", "Ёмкость", "ёмкость", false},
        {"latin lookalike of cyrillic", "KПД", "КПД", false},  // first letter is Latin K
        {"trailing blank matters", "КПД", "КПД ", false},
        {"punctuation matters", "Коэффиц.избытка", "Коэффиц избытка", false},
        {"exact name", names::kGlazingBuiltIn, names::kGlazingBuiltIn, true},
    };
    for (const NamePair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        NamedValueStore store;
        store.Bind(pair.first).Write(DataValue::Integer(1));
        // A fresh store per pair keeps one case's write from leaking into the next; Integer 1 is
        // read back only when both spellings reach the same slot.
        EXPECT_EQ(store.Bind(pair.second).Read() == DataValue::Integer(1), pair.same);
    }
}

TEST(NamedValueStore, NameKeepsTheSpellingOfTheFirstBind)
{
    NamedValueStore store;
    store.Bind("Area");
    EXPECT_EQ(store.Bind("AREA").Name(), "Area");
}

TEST(NamedValueStore, BindingsStayValidWhileManyNamesAreAdded)
{
    NamedValueStore store;
    const auto first = store.Bind(names::kPower);
    first.Write(DataValue::Real(102));
    // Five thousand new names make the store grow; the binding taken earlier must still reach the
    // kPower slot for reading and for writing.
    for (int i = 0; i < 5000; ++i)
        store.Bind("name " + std::to_string(i));
    EXPECT_EQ(first.Read(), DataValue::Real(102));
    first.Write(DataValue::Real(5));
    EXPECT_EQ(store.Bind(names::kPower).Read(), DataValue::Real(5));
    // A capitalised spelling finds the name, but Name reports the spelling of the first Bind.
    EXPECT_EQ(store.Bind("NAME 4999").Name(), "name 4999");
}

TEST(NamedValueStore, UnboundBindingReadsEmptyAndIgnoresWrites)
{
    const NamedValueStore::Binding unbound;
    EXPECT_FALSE(unbound.IsBound());
    unbound.Write(DataValue::Integer(3));
    EXPECT_TRUE(unbound.Read().IsEmpty());
    EXPECT_EQ(unbound.Name(), "");
}

}  // namespace
}  // namespace zef
