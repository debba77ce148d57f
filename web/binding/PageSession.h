#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "formula/NumberText.h"
#include "params/NamedValueStore.h"
#include "platform/MessageService.h"

namespace zef::web {

// A message box the page shows: the window's caption and text.
struct PageMessage {
    std::string caption;
    std::string text;
};

// Collects the message boxes of one action, for the page to show one after the other.
class CollectedMessages : public MessageService {
public:
    void ShowMessage(std::string_view caption, std::string_view text) override;
    std::vector<PageMessage> Take();

private:
    std::vector<PageMessage> messages_;
};

// The web page's calculator: the boiler room's calculation that the window and zef-calc run,
// with its named values, the saved inputs as bytes, the room volume and the report. The page's
// script forwards each user action and shows the texts that come back; it computes nothing.
class PageSession {
public:
    PageSession();

    // The saved inputs file's bytes (empty: no file) loaded into the named values; the fields
    // then show them, as at the window's start. Returns the notice naming the saved values that
    // are no numbers, which the calculation reads as empty (none when every value is a number),
    // or the one warning naming a file whose encoding cannot be read faithfully, which gives the
    // defaults.
    std::vector<PageMessage> LoadInputs(std::string_view zefFt);
    // `zefFt` (the file as it was, possibly empty) with the seven source values written into it;
    // a file whose encoding cannot be read faithfully is not written into: a new file instead.
    std::string SaveInputs(std::string_view zefFt);
    // The message of inputs that the browser's storage refuses to keep.
    static PageMessage StorageRefused();

    // Source field `field` (0 power ... 6 excess air, top to bottom) after the user changed its
    // text: judged as a number field judges it, published when it is a number. After a refusal
    // the field holds its last accepted text again (FieldText).
    NumberEdit EnterFieldText(int field, std::string_view text);
    std::string FieldText(int field) const;

    void SetPowerUnit(std::optional<PowerUnit> unit) { room_.SetPowerUnit(unit); }
    void SetChamber(Chamber chamber) { room_.SetChamber(chamber); }
    // The choices as they stand, the saved ones after LoadInputs.
    std::optional<PowerUnit> ChosenPowerUnit() const { return room_.ChosenPowerUnit(); }
    std::optional<Chamber> ChosenChamber() const { return room_.ChosenChamber(); }

    // "Расчитать": the messages the window would show, in order. Whether it may be reported
    // follows from ReportReady.
    std::vector<PageMessage> Calculate();

    // The texts of the four result pages' fields, page by page, top to bottom.
    std::array<std::vector<std::string>, 4> ResultTexts() const;
    // In the same places, the hint that replaces a field's own while no standard size fits its
    // proposal; empty where the field keeps its own.
    std::array<std::vector<std::string>, 4> ResultHints() const;

    // The count selectors (1 to 4); the deflector's formula may show a message.
    void ChooseGrilleCount(int count) { room_.Grilles().SetCount(count); }
    std::vector<PageMessage> ChooseDeflectorCount(int count);

    // The room volume window: the volume from the four field texts (RoomVolumeFromTexts: the
    // beginning of a number counts as 0), taken into the room volume field; nothing (and the
    // formula's message) when the evaluation failed.
    std::optional<std::string> ComputeRoomVolume(const std::array<std::string, 4>& texts,
                                                 std::vector<PageMessage>& messages);

    // Whether the last calculation still belongs to the inputs, which a report needs.
    bool ReportReady() const { return room_.CalculationStands(); }
    // The bytes of "Отчетzef.doc" for the last calculation; empty when it no longer stands.
    std::string ReportBytes();

private:
    NamedValueStore store_;
    CollectedMessages messages_;
    BoilerRoomCalculation room_;
};

}  // namespace zef::web
