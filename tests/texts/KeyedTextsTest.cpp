// The compile-time check of a keyed text table: it must refuse every way a table can go wrong,
// since the tables that pass it are looked up by index alone.

#include "texts/KeyedTexts.h"

#include <gtest/gtest.h>

namespace zef {
namespace {

enum class Word { One, Two, Three, Count };

using Table = std::array<KeyedText<Word>, 3>;

TEST(KeyedTexts, TheCheckPassesOnlyATableWithEveryKeyInPlaceAndNoEmptyText)
{
    static constexpr Table kComplete = {{{Word::One, "one"}, {Word::Two, "two"}, {Word::Three, "three"}}};
    static_assert(EveryKeyInPlaceWithAText(kComplete));
    static_assert(TextOf(kComplete, Word::Three) == "three");

    const struct {
        const char* fault;
        Table table;
    } cases[] = {
        {"out of order", {{{Word::One, "one"}, {Word::Three, "three"}, {Word::Two, "two"}}}},
        {"a key twice", {{{Word::One, "one"}, {Word::Two, "two"}, {Word::Two, "two"}}}},
        {"an empty text", {{{Word::One, "one"}, {Word::Two, ""}, {Word::Three, "three"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_FALSE(EveryKeyInPlaceWithAText(c.table));
    }

    const std::array<KeyedText<Word>, 2> missing = {{{Word::One, "one"}, {Word::Two, "two"}}};
    EXPECT_FALSE(EveryKeyInPlaceWithAText(missing));
    const std::array<KeyedText<Word>, 4> extra = {
        {{Word::One, "one"}, {Word::Two, "two"}, {Word::Three, "three"}, {Word::Count, "count"}}};
    EXPECT_FALSE(EveryKeyInPlaceWithAText(extra));
}

}  // namespace
}  // namespace zef
