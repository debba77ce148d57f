#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/core/BaseCalculation.h"
#include "calc/core/DeflectorSelection.h"
#include "calc/core/ValueArguments.h"
#include "formula/MessageService.h"
#include "formula/NumberText.h"
#include "params/NamedValueStore.h"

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

// Everything the web page computes, held as the window holds it: the named values, the seven
// source fields with their texts, the chosen power unit and boiler type, the grille and deflector
// counts with their proposals. The page's script forwards each user action and shows the texts
// that come back; it computes nothing itself.
class PageSession {
public:
    static constexpr int kSourceFieldCount = 7;

    PageSession();
    PageSession(const PageSession&) = delete;
    PageSession& operator=(const PageSession&) = delete;

    // The saved inputs file's bytes (empty: no file) loaded into the named values; the fields
    // then show them, as at the window's start.
    void LoadInputs(std::string_view zefFt);
    // `zefFt` (the file as it was, possibly empty) with the seven source values written into it.
    std::string SaveInputs(std::string_view zefFt);

    // Field `field` (0 power ... 6 excess air, top to bottom) after the user changed its text to
    // `text`: judged as a number field judges it, published when it is a number. After a
    // refusal the field holds its last accepted text again.
    NumberEdit EnterFieldText(int field, std::string_view text);
    std::string FieldText(int field) const;

    void SetPowerUnit(int index);
    void SetBoilerType(int index);

    // "Расчитать": the base calculation and the refresh of the grille and deflector proposals.
    // The messages the window would show, in order; `calculated` tells whether every step was
    // calculated, which a report needs.
    std::vector<PageMessage> Calculate(bool& calculated);

    // The text of a named value as a result field shows it.
    std::string NamedValueText(std::string_view name);

    // The count selectors: the proposal for `count` (1 to 4), and the messages of the deflector's
    // formula, if it failed.
    std::string ChooseGrilleCount(int count);
    std::vector<PageMessage> ChooseDeflectorCount(int count);
    const std::string& GrilleSize() const { return grilleSize_; }
    const std::string& DeflectorDiameter() const { return deflectorDiameter_; }

    // The room volume window: the volume from the four field texts, published and shown in the
    // room volume field; nothing and the formula's message when the evaluation failed.
    std::optional<std::string> ComputeRoomVolume(const std::array<std::string, 4>& texts,
                                                 std::vector<PageMessage>& messages);

    // The bytes of "Отчетzef.doc" for the named values as they are now.
    std::string ReportBytes();

private:
    struct SourceField {
        NamedValueStore::Binding named;
        std::string text;
        std::string lastAccepted;
        HeldArgument value;
    };

    void ShowInField(int field, const std::string& text);
    void RecomputePower();
    void ProposeDeflector();

    NamedValueStore store_;
    CollectedMessages messages_;
    std::array<SourceField, kSourceFieldCount> fields_;
    int powerUnit_ = -1;
    BaseCalculation calculation_;
    DeflectorSelection deflector_;
    int grilleCount_ = 1;
    int deflectorCount_ = 1;
    std::string grilleSize_ = "0";
    std::string deflectorDiameter_ = "0";
};

}  // namespace zef::web
