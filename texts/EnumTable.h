#pragma once

#include <array>
#include <cstddef>

namespace zef {

// Tables indexed by an enum whose last member is Count: one entry for every enumerator before
// Count, each at its enumerator's place, so that a lookup is an index and needs no search.

template <typename Enum>
inline constexpr std::size_t kEnumeratorCount = static_cast<std::size_t>(Enum::Count);

template <typename Enum>
constexpr std::size_t EnumeratorIndex(Enum value)
{
    return static_cast<std::size_t>(value);
}

// Every enumerator before Count, in order.
template <typename Enum>
constexpr std::array<Enum, kEnumeratorCount<Enum>> Enumerators()
{
    std::array<Enum, kEnumeratorCount<Enum>> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<Enum>(i);
    return all;
}

// Whether `entries` holds one entry for every enumerator, each naming in its member `key` the
// enumerator of its place.
template <typename Enum, typename Entry, std::size_t N>
constexpr bool EveryEnumeratorInPlace(const std::array<Entry, N>& entries, Enum Entry::*key)
{
    if (N != kEnumeratorCount<Enum>)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (EnumeratorIndex(entries[i].*key) != i)
            return false;
    }
    return true;
}

template <auto Key>
class EnumTable;

// A table of one Entry for every enumerator, where each entry names its enumerator in its member
// Key (EnumTable<&PowerUnitEntry::unit>). Building one checks EveryEnumeratorInPlace at compile
// time: a table with an entry missing, twice or out of order does not compile.
template <typename Enum, typename Entry, Enum Entry::*Key>
class EnumTable<Key> {
public:
    consteval EnumTable(const Entry (&entries)[kEnumeratorCount<Enum>]) : entries_(std::to_array(entries))
    {
        if (!EveryEnumeratorInPlace(entries_, Key))
            throw "an enum table needs one entry for every enumerator, in the enumerators' order";
    }

    constexpr const Entry& operator[](Enum key) const { return entries_[EnumeratorIndex(key)]; }
    // The entry at a position of a list shown in the enumerators' order; throws std::out_of_range
    // outside it.
    constexpr const Entry& at(std::size_t position) const { return entries_.at(position); }
    static constexpr std::size_t size() { return kEnumeratorCount<Enum>; }
    constexpr auto begin() const { return entries_.begin(); }
    constexpr auto end() const { return entries_.end(); }

private:
    std::array<Entry, kEnumeratorCount<Enum>> entries_;
};

}  // namespace zef
