/*
 * Reads both report templates when a ReportTemplates is constructed, so a missing built-in text
 * throws std::logic_error then, and afterwards hands out the stored lines by chamber type.
 */
#include "report/core/ReportTemplates.h"

#include <stdexcept>
#include <string>

#include "encoding/Cp1251.h"
#include "resources/BuiltInTexts.h"

namespace zef {
namespace {

DocumentLines LoadTemplate(std::string_view name)
{
    const std::optional<std::string_view> bytes = FindBuiltInText(name);
    if (!bytes)
        throw std::logic_error("the built-in text " + std::string(name) + " is missing");
    return SplitIntoLines(DecodeCp1251(*bytes));
}

}  // namespace

ReportTemplates::ReportTemplates() : openChamber_(LoadTemplate("STR3")), closedChamber_(LoadTemplate("STR4")) {}

const DocumentLines& ReportTemplates::ForChamber(Chamber chamber) const
{
    // Any chamber value other than Closed gets the open-chamber template.
    return chamber == Chamber::Closed ? closedChamber_ : openChamber_;
}

}  // namespace zef
