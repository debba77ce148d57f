/*
 * Gives each name one entry in a deque, matched by its A-Z-lowered form, and hands out bindings
 * that point straight at their entry.
 */
#include "params/NamedValueStore.h"

namespace zef {
namespace {

// Only the Latin capitals fold; every other byte, those of Cyrillic letters included, is kept.
std::string FoldName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

DataValue NamedValueStore::Binding::Read() const { return Stored(); }

const DataValue& NamedValueStore::Binding::Stored() const
{
    // A default-constructed Binding reads this empty value, and its Write does nothing.
    static const DataValue unbound;
    return entry_ ? entry_->value : unbound;
}

void NamedValueStore::Binding::Write(const DataValue& value) const
{
    if (entry_)
        entry_->value = value;
}

const std::string& NamedValueStore::Binding::Name() const
{
    static const std::string unbound;
    return entry_ ? entry_->name : unbound;
}

NamedValueStore::Binding NamedValueStore::Bind(std::string_view name)
{
    std::string folded = FoldName(name);
    // A linear search: "Abc" and "aBC" share one entry, which keeps the first spelling as its
    // name.
    for (Binding::Entry& entry : entries_) {
        if (entry.folded == folded)
            return Binding(&entry);
    }
    entries_.push_back(Binding::Entry{std::string(name), std::move(folded), DataValue()});
    return Binding(&entries_.back());
}

}  // namespace zef
