/*
 * Renders the room as indented plain text: a source-data heading, the chosen boiler type and each
 * source field, then each result tab's trimmed caption followed by its rows.
 */
#include "cli/ResultText.h"

#include <string_view>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/ResultTabs.h"
#include "texts/Trimmed.h"
#include "texts/UserTexts.h"

namespace zef::cli {

namespace {

// One row: two blanks, the trimmed caption, ": " and the text, as in "  caption: 120".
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
    if (const auto chamber = room.ChosenChamber()) {
        out += "  ";
        out += EntryOf(*chamber).name;
        out += '\n';
    }
    for (SourceField field : kSourceFields) {
        std::string text = room.SourceText(field);
        // The power text gets a blank and the chosen unit's name; with no unit chosen, the power
        // text stands alone.
        if (field == SourceField::Power && room.ChosenPowerUnit()) {
            text += ' ';
            text += EntryOf(*room.ChosenPowerUnit()).name;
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
