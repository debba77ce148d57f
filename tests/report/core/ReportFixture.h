#pragma once

// Shared by the report tests and the report runner tests: the named values a report reads and
// the report file's bytes.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/Cp1251.h"
#include "numbers/DataValue.h"
#include "params/NamedValueStore.h"
#include "params/ParameterNames.h"
#include "report/core/ReportDataItems.h"
#include "report/core/ReportFile.h"
#include "tests/support/Recorders.h"
#include "tests/support/TempFolder.h"

namespace zef::test {

// Whether a "[" followed by a digit, the start of a placeholder, is left in `text`.
inline bool HasBracketBeforeDigit(std::string_view text)
{
    for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9')
            return true;
    }
    return false;
}

// The report file in `directory`, decoded from Windows-1251.
inline std::string ReportIn(const std::filesystem::path& directory)
{
    return DecodeCp1251(ReadBytes(ReportFilePath(directory)));
}

struct ReportSources {
    ReportSources() : bindings(BindReportDataItems(store)), chamberType(store.Bind(names::kChamberType)) {}

    void Set(const char* name, DataValue value) { store.Bind(name).Write(value); }

    // The source values of a fresh installation and the results "Расчитать" makes of them.
    void WriteDefaultsAndResults()
    {
        Set(names::kPower, DataValue::Real(102));
        Set(names::kPowerInKilowatts, DataValue::Real(102));
        Set(names::kEfficiency, DataValue::Real(92));
        Set(names::kHeatingValue, DataValue::Real(8000));
        Set(names::kRoomVolume, DataValue::Real(56));
        Set(names::kGasConsumption, DataValue::Real(11.9));
        Set(names::kCombustionAir, DataValue::Real(135.7));
        Set(names::kSupplyAir, DataValue::Real(303.7));
        Set(names::kGrilleFreeSection, DataValue::Real(0.0844));
        Set(names::kAirExchange, DataValue::Real(3));
        Set(names::kAirVelocity, DataValue::Real(1));
        Set(names::kExcessAir, DataValue::Real(1.2));
        Set(names::kGrilleArea, DataValue::Real(0.1206));
        Set(names::kDeflectorDiameter, DataValue::Real(243.7578));
        Set(names::kGlazingSmall, DataValue::Real(1.68));
        Set(names::kGlazingBuiltIn, DataValue::Real(2.8));
    }

    // What a report run takes at its start: the data items and "камеры сгорания" as the store
    // holds them then, with the pages' proposals for one grille and one deflector.
    std::function<ReportData()> Data()
    {
        return [this] { return TakeReportData(store, proposals); };
    }

    NamedValueStore store;
    std::vector<NamedValueStore::Binding> bindings;
    NamedValueStore::Binding chamberType;
    ReportProposals proposals{1, 0.1206, "700х200", 1, 243.7578, "250", "решетка 700х200, 0.14 м2"};
};

}  // namespace zef::test
