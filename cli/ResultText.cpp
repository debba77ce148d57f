#include "cli/ResultText.h"

#include <string_view>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/ResultTabs.h"
#include "cli/Trimmed.h"
#include "texts/UserTexts.h"

namespace zef::cli {

namespace {

void AddLine(std::string& out, std::string_view caption, std::string_view text)
{
    out += "  ";
    out += Trimmed(caption);
    out += ": ";
    out += text;
    out += '\n';
}

}  // namespace

std::string ResultText(const BoilerRoomCalculation& room)
{
    std::string out(Text(UserText::SourceDataCaption));
    out += '\n';
    if (room.BoilerType() == kClosedChamber || room.BoilerType() == kOpenChamber) {
        out += "  ";
        out += kBoilerTypes[static_cast<std::size_t>(room.BoilerType())].name;
        out += '\n';
    }
    for (SourceField field : kSourceFields) {
        std::string text = room.SourceText(field);
        if (field == SourceField::Power && room.PowerUnit() >= 0 &&
            room.PowerUnit() < static_cast<int>(kPowerUnits.size())) {
            text += ' ';
            text += kPowerUnits[static_cast<std::size_t>(room.PowerUnit())].name;
        }
        AddLine(out, Text(SourceFieldTexts(field).caption), text);
    }
    for (ResultTab tab : kResultTabs) {
        const ResultTabText& texts = ResultTabTexts(tab);
        out += Trimmed(Text(texts.tab));
        out += '\n';
        for (const ResultRow& row : texts.rows)
            AddLine(out, Text(row.caption), ResultRowText(room, row));
    }
    return out;
}

}  // namespace zef::cli
