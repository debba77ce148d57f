#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zef {

// One text of a table keyed by an enum whose last member is Count.
template <typename Key>
struct KeyedText {
    Key key;
    std::string_view text;
};

template <typename Key>
constexpr std::size_t KeyIndex(Key key)
{
    return static_cast<std::size_t>(key);
}

// Whether the table holds one text for every key, each at its key's place and none empty: checked
// once at compile time, so that a lookup needs no search and never returns an empty text.
template <typename Key, std::size_t N>
constexpr bool EveryKeyInPlaceWithAText(const std::array<KeyedText<Key>, N>& texts)
{
    if (N != KeyIndex(Key::Count))
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (KeyIndex(texts[i].key) != i || texts[i].text.empty())
            return false;
    }
    return true;
}

// The text of `key` in a table that passed EveryKeyInPlaceWithAText.
template <typename Key, std::size_t N>
constexpr std::string_view TextOf(const std::array<KeyedText<Key>, N>& texts, Key key)
{
    return texts.at(KeyIndex(key)).text;
}

}  // namespace zef
