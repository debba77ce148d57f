#include "calc/core/PowerUnits.h"

#include <limits>

#include "formula/THIMath.h"

namespace zef {

DataValue ConvertedPower(std::optional<PowerUnit> unit, const DataValue& power)
{
    if (!unit)
        return {};
    // The unit's multiplying element: its constant factor times the power handed in.
    THIMath conversion(THIMath::Operation::Multiply);
    conversion.SetFirstOperand(EntryOf(*unit).factorToKilowatts);
    conversion.SetSecondOperand(0.0, [&power] { return std::optional<DataValue>(power); });
    // A power whose product lies beyond the double range is handed on as infinite, so that every
    // step that uses it reports the input error instead of computing with a stale value.
    return conversion.Compute().value_or(DataValue::Real(std::numeric_limits<double>::infinity()));
}

}  // namespace zef
