#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "texts/EnumTable.h"

namespace zef {

// One text of a table keyed by an enum whose last member is Count.
template <typename Key>
struct KeyedText {
    Key key;
    std::string_view text;
};

// Whether the table holds one text for every key, each at its key's place (the check of every
// enum table, texts/EnumTable.h) and none empty: checked once at compile time, so that a lookup
// needs no search and never returns an empty text.
template <typename Key, std::size_t N>
constexpr bool EveryKeyInPlaceWithAText(const std::array<KeyedText<Key>, N>& texts)
{
    if (!EveryEnumeratorInPlace(texts, &KeyedText<Key>::key))
        return false;
    for (const KeyedText<Key>& text : texts) {
        if (text.text.empty())
            return false;
    }
    return true;
}

// The text of `key` in a table that passed EveryKeyInPlaceWithAText.
template <typename Key, std::size_t N>
constexpr std::string_view TextOf(const std::array<KeyedText<Key>, N>& texts, Key key)
{
    return texts.at(EnumeratorIndex(key)).text;
}

}  // namespace zef
