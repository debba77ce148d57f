#pragma once

#include <cstdint>
#include <optional>

#include "numbers/DataValue.h"

namespace zef {

// Where a formula argument %i gets its value: a field gives its number, a named value its stored
// value. nullopt is the "nothing" answer, which differs from an empty value: a plain reference
// then falls back on the incoming value. List and table access are optional.
class ArgumentSource {
public:
    virtual ~ArgumentSource() = default;

    // Plain reference %i.
    virtual std::optional<DataValue> Value() = 0;
    // Where a source that keeps its value at one place for as long as it lives keeps it: the
    // formula element then reads a plain reference there at every evaluation, without asking
    // Value(). Null for a source that makes its value on request.
    virtual const DataValue* ValuePlace() const { return nullptr; }
    // Parameter reference %i(x); by default the parameter is ignored.
    virtual std::optional<DataValue> ValueWithParameter(const DataValue& parameter);

    // List reference %i[x]: nullopt when list access is not offered or the read is refused.
    virtual bool OffersList() const { return false; }
    virtual std::optional<DataValue> ListElement(const DataValue& index);

    // Table reference %i[x, y]: nullopt when table access is not offered or the cell is empty.
    virtual bool OffersTable() const { return false; }
    virtual std::optional<DataValue> TableCell(std::int64_t column, std::int64_t row);
};

}  // namespace zef
