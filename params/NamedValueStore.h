#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "numbers/DataValue.h"

namespace zef {

// One value per name, through which the panels exchange source values and results. Names are
// matched after folding the Latin letters A-Z to lower case only (Cyrillic case matters).
// Entries are created on first bind, empty, and never removed; a binding stays valid for the
// store's lifetime, so panels bind once when they are built and keep their bindings.
class NamedValueStore {
public:
    class Binding {
    public:
        Binding() = default;
        DataValue Read() const;
        const DataValue& Stored() const;           // the value itself, without a copy
        void Write(const DataValue& value) const;  // keeps the kind; an empty value empties it
        const std::string& Name() const;
        bool IsBound() const { return entry_ != nullptr; }

    private:
        friend class NamedValueStore;
        struct Entry;
        explicit Binding(Entry* entry) : entry_(entry) {}
        Entry* entry_ = nullptr;
    };

    NamedValueStore() = default;
    NamedValueStore(const NamedValueStore&) = delete;
    NamedValueStore& operator=(const NamedValueStore&) = delete;

    Binding Bind(std::string_view name);

private:
    std::deque<Binding::Entry> entries_;  // a deque never moves its elements: bindings stay valid
};

struct NamedValueStore::Binding::Entry {
    std::string name;    // as first bound
    std::string folded;  // the name with A-Z folded to a-z: what look-ups compare
    DataValue value;
};

}  // namespace zef
