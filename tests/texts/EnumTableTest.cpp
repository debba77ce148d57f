// A table indexed by an enum: found by enumerator or list position, every enumerator listed in
// order. That a table out of order does not compile is EnumTableRefusals.cmake's test.

#include "texts/EnumTable.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace zef {
namespace {

enum class Word { One, Two, Three, Count };

struct Entry {
    Word word;
    const char* text;
};

constexpr EnumTable<&Entry::word> kWords{{{Word::One, "one"}, {Word::Two, "two"}, {Word::Three, "three"}}};

TEST(EnumTable, FindsAnEntryByItsEnumeratorOrItsPositionAndListsEveryEnumerator)
{
    static_assert(Enumerators<Word>() == std::array{Word::One, Word::Two, Word::Three});
    for (const Word word : Enumerators<Word>()) {
        EXPECT_EQ(kWords[word].word, word);
        EXPECT_EQ(&kWords.at(EnumeratorIndex(word)), &kWords[word]);
    }
    EXPECT_STREQ(kWords[Word::Three].text, "three");
    EXPECT_EQ(kWords.end() - kWords.begin(), 3);
    EXPECT_THROW(kWords.at(3), std::out_of_range);
}

}  // namespace
}  // namespace zef
