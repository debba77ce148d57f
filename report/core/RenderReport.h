#pragma once

#include <string>

#include "report/core/ReportDataItems.h"
#include "report/core/ReportTemplates.h"

namespace zef {

// The placeholders a template may hold, "[1]" to "[40]"; those without a data item are filled
// with the empty text.
inline constexpr int kPlaceholderCount = 40;

// The report document of `data`, as the bytes of "Отчетzef.doc": the template of its chamber type
// with every placeholder filled, in Windows-1251, its lines each followed by CR LF and then one
// more CR LF. Placeholder "[i+1]" is replaced by value text i escaped for HTML, in the order [1],
// [2] ... [40], each wherever it occurs in the document as the earlier replacements left it; the
// text inserted in one replacement is never searched again for the same placeholder.
std::string RenderReport(const ReportTemplates& templates, const ReportData& data);

}  // namespace zef
