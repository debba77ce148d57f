#include "report/core/ReportDataItems.h"

#include "numbers/DataValue.h"
#include "params/ParameterNames.h"

namespace zef {

const std::array<const char*, kReportDataItemCount>& ReportDataItems()
{
    static const std::array<const char*, kReportDataItemCount> items = {
        names::kPower,              // [1]
        names::kEfficiency,         // [2]
        names::kHeatingValue,       // [3]
        names::kRoomVolume,         // [4]
        names::kGasConsumption,     // [5]
        names::kCombustionAir,      // [6]
        names::kSupplyAir,          // [7]
        names::kPowerInKilowatts,   // [8]
        names::kGrilleFreeSection,  // [9]
        names::kAirExchange,        // [10]
        names::kAirVelocity,        // [11]
        names::kExcessAir,          // [12]
    };
    return items;
}

std::vector<NamedValueStore::Binding> BindReportDataItems(NamedValueStore& store)
{
    std::vector<NamedValueStore::Binding> bindings;
    for (const char* name : ReportDataItems())
        bindings.push_back(store.Bind(name));
    return bindings;
}

ReportData TakeReportData(const std::vector<NamedValueStore::Binding>& dataItems,
                          const NamedValueStore::Binding& chamberType)
{
    ReportData data;
    // A binding that is not bound reads as the empty value.
    data.chamber = ChamberOfValue(AsInteger(chamberType.Read()));
    for (const NamedValueStore::Binding& item : dataItems)
        data.valueTexts.push_back(AsText(item.Read()));
    return data;
}

ReportData TakeReportData(NamedValueStore& calculation)
{
    return TakeReportData(BindReportDataItems(calculation), calculation.Bind(names::kChamberType));
}

}  // namespace zef
