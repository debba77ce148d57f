#include "calc/core/PowerUnits.h"

namespace zef {

DataValue ConvertedPower(int unitIndex, const DataValue& power)
{
    if (unitIndex < 0 || unitIndex >= static_cast<int>(kPowerUnits.size())) {
        return {};
    }
    return DataValue::Real(kPowerUnits[static_cast<std::size_t>(unitIndex)].factorToKilowatts * AsReal(power));
}

}  // namespace zef
