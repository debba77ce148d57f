/*
 * Runs the page's actions against the core through room_, which is built on the session's own
 * named-value store and message queue. Core code reports problems through
 * CollectedMessages::ShowMessage, which only queues them. Each action that can raise messages then
 * empties the queue with Take and returns them with its answer, so no message carries over to a
 * later action. Loading and saving zef.ft content first check its encoding and fall back to
 * defaults or to a new file when it cannot be read. Result texts and hints are built per tab in
 * kResultTabs order and per row in each tab's order.
 */
#include "web/binding/PageSession.h"

#include <utility>

#include "calc/core/ResultTabs.h"
#include "calc/core/RoomVolumeFromTexts.h"
#include "calc/core/SavedTextsThatAreNoNumbers.h"
#include "calc/core/UnreadableSavedInputsText.h"
#include "params/SavedInputsContent.h"
#include "params/SavedInputsFile.h"
#include "params/UnreadableEncoding.h"
#include "report/core/RenderReport.h"
#include "report/core/ReportDataItems.h"
#include "report/core/ReportTemplates.h"

namespace zef::web {

namespace {

// kSourceFields.at checks the index against the table's size. A page number outside it, such as -1
// (which converts to a huge size_t), throws std::out_of_range instead of reading outside the
// table.
SourceField FieldAt(int index) { return kSourceFields.at(static_cast<std::size_t>(index)); }

}  // namespace

void CollectedMessages::ShowMessage(std::string_view caption, std::string_view text)
{
    messages_.push_back({std::string(caption), std::string(text)});
}

// std::exchange hands back the queued messages and leaves an empty queue, so each message is
// returned once. A second Take with nothing new queued returns an empty list.
std::vector<PageMessage> CollectedMessages::Take() { return std::exchange(messages_, {}); }

PageSession::PageSession() : room_(store_, messages_) {}

std::vector<PageMessage> PageSession::LoadInputs(std::string_view zefFt)
{
    const std::optional<UnreadableEncoding> unreadable = UnreadableEncodingOf(zefFt);
    // Names and values read in a wrong encoding would be wrong ones: the defaults instead.
    LoadSavedInputs(store_, unreadable ? std::string() : std::string(zefFt));
    // The fields are filled from the store after loading, so they show the loaded values or the
    // defaults. The not-a-number check below reads room_, so it must come after this step.
    room_.FillSourceFields();
    // The encoding notice replaces the not-a-number notice, because the values were not loaded
    // from the file.
    if (unreadable) {
        return {{std::string(Text(UserText::UnreadableSavedInputsCaption)),
                 UnreadableSavedInputsText(kSavedInputsFileName, *unreadable)}};
    }
    const std::vector<SavedTextThatIsNoNumber> noNumbers = SavedTextsThatAreNoNumbers(room_);
    if (noNumbers.empty())
        return {};
    return {{std::string(Text(UserText::SavedValueNotANumberCaption)), SavedTextsNotice(noNumbers)}};
}

std::string PageSession::SaveInputs(std::string_view zefFt)
{
    // A file that could not be read is not written into: the values go into a new file.
    return SaveSavedInputs(store_, UnreadableEncodingOf(zefFt) ? std::string() : std::string(zefFt));
}

PageMessage PageSession::StorageRefused()
{
    return {std::string(Text(UserText::InputErrorCaption)), std::string(Text(UserText::BrowserStorageRefused))};
}

NumberEdit PageSession::EnterFieldText(int field, std::string_view text)
{
    return room_.EnterSourceText(FieldAt(field), text);
}

std::string PageSession::FieldText(int field) const { return room_.SourceText(FieldAt(field)); }

std::vector<PageMessage> PageSession::Calculate()
{
    room_.Calculate();
    return messages_.Take();
}

std::array<std::vector<std::string>, 4> PageSession::ResultTexts() const
{
    std::array<std::vector<std::string>, 4> texts;
    for (std::size_t page = 0; page < kResultTabs.size(); ++page) {
        for (const ResultRow& row : ResultTabTexts(kResultTabs[page]).rows)
            texts[page].push_back(ResultRowText(room_, row));
    }
    return texts;
}

std::array<std::vector<std::string>, 4> PageSession::ResultHints() const
{
    std::array<std::vector<std::string>, 4> hints;
    for (std::size_t page = 0; page < kResultTabs.size(); ++page) {
        for (const ResultRow& row : ResultTabTexts(kResultTabs[page]).rows) {
            const std::optional<UserText> hint = ResultRowHint(room_, row);
            // A row with no hint of its own gets an empty string in its place, so hints[page]
            // stays index for index with ResultTexts' rows.
            hints[page].emplace_back(hint ? Text(*hint) : std::string_view());
        }
    }
    return hints;
}

std::vector<PageMessage> PageSession::ChooseDeflectorCount(int count)
{
    room_.Deflectors().SetCount(count);
    return messages_.Take();
}

std::optional<std::string> PageSession::ComputeRoomVolume(const std::array<std::string, 4>& texts,
                                                          std::vector<PageMessage>& messages)
{
    // The page's fields hold complete numbers and their beginnings, which count as 0.
    const std::optional<double> volume = RoomVolumeFromTexts(texts).Evaluate(messages_);
    // The messages are taken whether or not a volume comes out, so the messages from a failed
    // evaluation still reach the page.
    messages = messages_.Take();
    if (!volume)
        return std::nullopt;
    // Only a volume that evaluated reaches room_. The page receives the same value as the text
    // RealToText makes of it.
    room_.TakeRoomVolume(*volume);
    return RealToText(*volume);
}

std::string PageSession::ReportBytes()
{
    // Without a standing calculation there is nothing to render, and the empty string tells the
    // page there is no report.
    if (!room_.CalculationStands())
        return {};
    return RenderReport(ReportTemplates(), TakeReportData(room_.LastCalculation()));
}

}  // namespace zef::web
