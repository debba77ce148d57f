#include "report/core/RenderReport.h"

#include "encoding/Cp1251.h"
#include "encoding/HtmlEscape.h"
#include "report/core/ReportText.h"

namespace zef {
namespace {

std::string PlaceholderText(int index) { return "[" + std::to_string(index + 1) + "]"; }

}  // namespace

std::string RenderReport(const ReportTemplates& templates, const ReportData& data)
{
    DocumentLines document = templates.ForChamber(data.chamber);
    for (int i = 0; i < kPlaceholderCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string value = at < data.valueTexts.size() ? EscapeHtml(data.valueTexts[at]) : std::string();
        // Each replacement works on the lines joined with CR LF and splits its result into lines
        // again, so a line end inside a value ends a line of the document from then on.
        document = SplitIntoLines(ReplaceEveryOccurrence(JoinWithLineEnds(document), PlaceholderText(i), value));
    }
    return EncodeCp1251(JoinWithLineEnds(document)) + "\r\n";
}

}  // namespace zef
