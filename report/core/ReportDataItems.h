#pragma once

#include <array>
#include <string>
#include <vector>

#include "params/ChamberType.h"
#include "params/NamedValueStore.h"

namespace zef {

// The named value that fills each placeholder of the report: item i fills "[i+1]".
inline constexpr std::size_t kReportDataItemCount = 12;
const std::array<const char*, kReportDataItemCount>& ReportDataItems();

// The report's data items bound in `store`, in placeholder order.
std::vector<NamedValueStore::Binding> BindReportDataItems(NamedValueStore& store);

// What one report prints, taken from the named values in one piece: the chamber that
// "камеры сгорания" names (ChamberOfValue), which chooses the template, and the text of each data
// item in placeholder order, as the store holds it (an item that is not bound gives the empty text).
struct ReportData {
    Chamber chamber = Chamber::Open;
    std::vector<std::string> valueTexts;
};

ReportData TakeReportData(const std::vector<NamedValueStore::Binding>& dataItems,
                          const NamedValueStore::Binding& chamberType);
// The report's data items and "камеры сгорания" as `calculation` holds them now.
ReportData TakeReportData(NamedValueStore& calculation);

}  // namespace zef
