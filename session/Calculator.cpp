/*
 * Forwards each front-end action to the boiler room calculation in room_ and returns what it
 * produces. Loading and saving go through the named value store. Field edits and reads address a
 * source field by its index. Results, hints, room volume and report all read back from room_.
 * LoadInputs fills the source fields before checking for saved texts that are no numbers, because
 * that check reads room_. A report is rendered only while the last calculation still stands.
 */
#include "session/Calculator.h"

#include "calc/core/GrilleCheck.h"
#include "calc/core/ResultTabs.h"
#include "calc/core/RoomVolumeFromTexts.h"
#include "calc/core/SavedTextsThatAreNoNumbers.h"
#include "calc/core/UnreadableSavedInputsText.h"
#include "params/SavedInputsContent.h"
#include "params/SavedInputsFile.h"
#include "params/UnreadableEncoding.h"
#include "report/core/RenderReport.h"
#include "report/core/ReportTemplates.h"

namespace zef {

namespace {

// A negative index becomes a huge size_t after the cast, so at() rejects it just as it rejects any
// index past the end.
SourceField FieldAt(int index) { return kSourceFields.at(static_cast<std::size_t>(index)); }

}  // namespace

Calculator::Calculator(NamedValueStore& store, MessageService& messages)
    : store_(store), messages_(messages), room_(store, messages)
{
}

std::optional<ShownMessage> Calculator::LoadInputs(std::string_view zefFt)
{
    const std::optional<UnreadableEncoding> unreadable = UnreadableEncodingOf(zefFt);
    // Names and values read in a wrong encoding would be wrong ones: the defaults instead.
    LoadSavedInputs(store_, unreadable ? std::string() : std::string(zefFt));
    // This runs even for an unreadable file, so the fields show the defaults before the warning
    // goes back.
    room_.FillSourceFields();
    if (unreadable) {
        return {{std::string(Text(UserText::UnreadableSavedInputsCaption)),
                 UnreadableSavedInputsText(kSavedInputsFileName, *unreadable)}};
    }
    // Only a readable file reaches this check, so a load returns at most one message.
    const std::vector<SavedTextThatIsNoNumber> noNumbers = SavedTextsThatAreNoNumbers(room_);
    if (noNumbers.empty())
        return std::nullopt;
    return ShownMessage{std::string(Text(UserText::SavedValueNotANumberCaption)), SavedTextsNotice(noNumbers)};
}

std::string Calculator::SaveInputs(std::string_view zefFt)
{
    // A file that could not be read is not written into: the values go into a new file.
    return SaveSavedInputs(store_, UnreadableEncodingOf(zefFt) ? std::string() : std::string(zefFt));
}

NumberEdit Calculator::EnterFieldText(int field, std::string_view text)
{
    return room_.EnterSourceText(FieldAt(field), text);
}

std::string Calculator::FieldText(int field) const { return room_.SourceText(FieldAt(field)); }

std::array<std::vector<std::string>, 4> Calculator::ResultTexts() const
{
    std::array<std::vector<std::string>, 4> texts;
    // Both this loop and the one in ResultHints walk the same tabs and rows, so an entry here and
    // the hint at the same page and position belong to one field.
    for (std::size_t page = 0; page < kResultTabs.size(); ++page) {
        for (const ResultRow& row : ResultTabTexts(kResultTabs[page]).rows)
            texts[page].push_back(ResultRowText(room_, row));
    }
    return texts;
}

std::array<std::vector<std::string>, 4> Calculator::ResultHints() const
{
    std::array<std::vector<std::string>, 4> hints;
    for (std::size_t page = 0; page < kResultTabs.size(); ++page) {
        for (const ResultRow& row : ResultTabTexts(kResultTabs[page]).rows) {
            const std::optional<UserText> hint = ResultRowHint(room_, row);
            // An empty string holds the place of a field that keeps its own hint, so each page has
            // as many hints as texts.
            hints[page].emplace_back(hint ? Text(*hint) : std::string_view());
        }
    }
    return hints;
}

std::optional<std::string> Calculator::ComputeRoomVolume(const std::array<std::string, 4>& texts)
{
    // The fields hold complete numbers and their beginnings, which count as 0.
    const std::optional<double> volume = RoomVolumeFromTexts(texts).Evaluate(messages_);
    // On failure the room volume field keeps its value; the formula's message has already gone to
    // messages_.
    if (!volume)
        return std::nullopt;
    room_.TakeRoomVolume(*volume);
    return RealToText(*volume);
}

ReportData Calculator::ReportContent()
{
    const GrilleSelection& grilles = room_.Grilles();
    const DeflectorSelection& deflectors = room_.Deflectors();
    // The calculated values are those of the last calculation, while the grille and deflector
    // selections are read now, so a count chosen after calculating shows in the report.
    return TakeReportData(room_.LastCalculation(),
                          {grilles.Count(), grilles.AreaPerGrille(), grilles.Size(), deflectors.Count(),
                           deflectors.DiameterPerDeflector(), deflectors.Diameter(), ProposedGrilleText(grilles)});
}

std::string Calculator::ReportBytes()
{
    // Returning empty skips rendering once an input has changed since the last calculation.
    if (!room_.CalculationStands())
        return {};
    return RenderReport(ReportTemplates(), ReportContent());
}

}  // namespace zef
