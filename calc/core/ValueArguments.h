#pragma once

#include "formula/ArgumentSource.h"
#include "params/NamedValueStore.h"

namespace zef {

// A formula argument read from a named value at the moment of evaluation.
class NamedValueArgument : public ArgumentSource {
public:
    explicit NamedValueArgument(NamedValueStore::Binding binding) : binding_(binding) {}
    std::optional<DataValue> Value() override { return binding_.Read(); }
    const DataValue* ValuePlace() const override { return &binding_.Stored(); }

private:
    NamedValueStore::Binding binding_;
};

// A formula argument that holds a value set by its owner (for example a converted power or a
// count), read at the moment of evaluation.
class HeldArgument : public ArgumentSource {
public:
    void Set(const DataValue& value) { value_ = value; }
    const DataValue& Held() const { return value_; }
    std::optional<DataValue> Value() override { return value_; }
    const DataValue* ValuePlace() const override { return &value_; }

private:
    DataValue value_;
};

}  // namespace zef
