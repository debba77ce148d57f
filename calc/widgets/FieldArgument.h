#pragma once

#include "calc/widgets/NumberField.h"
#include "formula/ArgumentSource.h"

namespace zef {

// A formula argument read from a number field at the moment of evaluation.
class FieldArgument : public ArgumentSource {
public:
    explicit FieldArgument(const NumberField& field) : field_(field) {}
    std::optional<DataValue> Value() override { return field_.Value(); }

private:
    const NumberField& field_;
};

}  // namespace zef
