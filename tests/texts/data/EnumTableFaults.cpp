// Compiled, never run, by EnumTableRefusals.cmake: the complete table must compile, and each
// table that FAULT names must not, with the enum table's own message.
#include "texts/EnumTable.h"

namespace {

enum class Word { One, Two, Three, Count };

struct Entry {
    Word word;
    int value;
};

#if FAULT == 0
constexpr zef::EnumTable<&Entry::word> kTable{{{Word::One, 1}, {Word::Two, 2}, {Word::Three, 3}}};
#elif FAULT == 1
constexpr zef::EnumTable<&Entry::word> kTable{{{Word::One, 1}, {Word::Three, 3}, {Word::Two, 2}}};
#elif FAULT == 2
constexpr zef::EnumTable<&Entry::word> kTable{{{Word::One, 1}, {Word::Two, 2}, {Word::Two, 2}}};
#elif FAULT == 3
constexpr zef::EnumTable<&Entry::word> kTable{{{Word::One, 1}, {Word::Two, 2}}};
#elif FAULT == 4
constexpr zef::EnumTable<&Entry::word> kTable{{{Word::Two, 2}, {Word::Three, 3}}};
#elif FAULT == 5
constexpr zef::EnumTable<&Entry::word> kTable{{{Word::One, 1}, {Word::Three, 3}, {Word::Three, 3}}};
#endif

}  // namespace

int Value(Word word) { return kTable[word].value; }
