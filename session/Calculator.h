#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "numbers/NumberText.h"
#include "params/NamedValueStore.h"
#include "platform/MessageService.h"
#include "report/core/ReportDataItems.h"
#include "session/CollectedMessages.h"

namespace zef {

// The calculator as every front end needs it: the boiler room's calculation with its named
// values, the saved inputs as bytes, the room volume and the last calculation's report. The
// window programs, the page and zef-calc forward each user action here and show what comes back;
// they compute nothing themselves. Messages go to the front end's message service, which shows
// them at once (a window's message box, zef-calc's standard error) or collects them as data
// (CollectedMessages, for the page).
class Calculator {
public:
    Calculator(NamedValueStore& store, MessageService& messages);

    // The boiler room's calculation itself, for the front ends' views of its fields and pages.
    BoilerRoomCalculation& Room() { return room_; }
    const BoilerRoomCalculation& Room() const { return room_; }

    // The saved inputs file's bytes (empty: no file) loaded into the named values; the fields
    // then show them, as at the window's start. Returns the notice naming the saved values that
    // are no numbers, which the calculation reads as empty (none when every value is a number),
    // or the one warning naming a file whose encoding cannot be read faithfully, which gives the
    // defaults.
    std::optional<ShownMessage> LoadInputs(std::string_view zefFt);
    // `zefFt` (the file as it was, possibly empty) with the seven source values written into it;
    // a file whose encoding cannot be read faithfully is not written into: a new file instead.
    std::string SaveInputs(std::string_view zefFt);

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

    // "Расчитать": the messages go to the message service, in order. Whether it may be reported
    // follows from ReportReady.
    CalculationOutcome Calculate() { return room_.Calculate(); }

    // The texts of the four result pages' fields, page by page, top to bottom.
    std::array<std::vector<std::string>, 4> ResultTexts() const;
    // In the same places, the hint that replaces a field's own while no standard size fits its
    // proposal; empty where the field keeps its own.
    std::array<std::vector<std::string>, 4> ResultHints() const;

    // The count selectors (1 to 4); the deflector's formula may show a message.
    void ChooseGrilleCount(int count) { room_.Grilles().SetCount(count); }
    void ChooseDeflectorCount(int count) { room_.Deflectors().SetCount(count); }

    // The room volume window: the volume from the four field texts (RoomVolumeFromTexts: the
    // beginning of a number counts as 0), taken into the room volume field; nothing (after the
    // formula's message) when the evaluation failed.
    std::optional<std::string> ComputeRoomVolume(const std::array<std::string, 4>& texts);

    // Whether the last calculation still belongs to the inputs, which a report needs.
    bool ReportReady() const { return room_.CalculationStands(); }
    // What a report of the last calculation prints: its values as it made them, with the grille
    // and deflector proposals as the pages show them now.
    ReportData ReportContent();
    // The bytes of "Отчетzef.doc" for the last calculation; empty when it no longer stands.
    std::string ReportBytes();

private:
    NamedValueStore& store_;
    MessageService& messages_;
    BoilerRoomCalculation room_;
};

}  // namespace zef
