#pragma once

#include <optional>

#include "calc/core/SourceFields.h"
#include "texts/EnumTable.h"
#include "texts/UserTexts.h"

namespace zef {

// The values a source field can physically take. A power, heating value or air velocity of 0 or
// less, an efficiency outside (0, 100], a negative volume or air exchange and an excess air below
// 1 (less air than the gas burns with, which the formulas do not describe) describe no boiler room: a calculation with
// such a value runs no step and names the field instead.
struct SourceRange {
    SourceField field;
    double lowest;
    bool lowestAllowed;
    double highest;  // allowed; infinity where there is no upper limit
    UserText refusal;
};

// In the order of SourceField.
const EnumTable<&SourceRange::field>& SourceRanges();
inline const SourceRange& RangeOf(SourceField field) { return SourceRanges()[field]; }

// Whether `value` lies within `range`; a value that is not a number never does.
bool InRange(const SourceRange& range, double value);

// The range of the first field, top to bottom, whose value (as the formulas read it) lies
// outside its range; nothing when every value is possible.
template <typename ValueOf>
std::optional<SourceRange> FirstValueOutOfRange(ValueOf valueOf)
{
    for (const SourceRange& range : SourceRanges()) {
        if (!InRange(range, valueOf(range.field)))
            return range;
    }
    return std::nullopt;
}

}  // namespace zef
