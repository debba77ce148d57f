#pragma once

#include <array>
#include <vector>

#include "params/NamedValueStore.h"

namespace zef {

// The named value that fills each placeholder of the report: item i fills "[i+1]".
inline constexpr std::size_t kReportDataItemCount = 12;
const std::array<const char*, kReportDataItemCount>& ReportDataItems();

// The report's data items bound in `store`, in placeholder order.
std::vector<NamedValueStore::Binding> BindReportDataItems(NamedValueStore& store);

}  // namespace zef
