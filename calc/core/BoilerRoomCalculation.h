#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/core/BaseCalculation.h"
#include "calc/core/BoilerTypes.h"
#include "calc/core/DeflectorSelection.h"
#include "calc/core/GrilleSelection.h"
#include "calc/core/NumberFieldText.h"
#include "calc/core/PowerUnits.h"
#include "calc/core/SourceFields.h"
#include "calc/core/ValueArguments.h"
#include "numbers/NumberText.h"
#include "params/NamedValueStore.h"
#include "platform/MessageService.h"

namespace zef {

// The calculation of one boiler room as every front end runs it: the seven source fields, the
// power unit and the boiler type go in; "Расчитать" runs the nine formula steps, whose rounded
// results are published as named values, and then the grille and deflector choices for their
// counts. The window's panel and pages only forward their controls to it and show what it holds;
// the headless calculator sets the same inputs from its options and prints the same texts.
class BoilerRoomCalculation {
public:
    BoilerRoomCalculation(NamedValueStore& store, MessageService& messages);
    BoilerRoomCalculation(const BoilerRoomCalculation&) = delete;
    BoilerRoomCalculation& operator=(const BoilerRoomCalculation&) = delete;

    // A new text of a source field, judged as a number field judges it: a number text becomes
    // the field's value and is published as a real under the field's named value; the beginning
    // of a number stays, with an empty value (read as 0), and publishes nothing; any other text
    // puts the field back to its last accepted text. Returns the judgement.
    NumberEdit EnterSourceText(SourceField field, std::string_view text);
    // A text given where only a complete number is taken (a command line, a file): entered as a
    // number text is; anything else is refused and changes nothing. Returns whether it was taken.
    bool EnterSourceNumber(SourceField field, std::string_view text);
    // The text the field holds, and its value: the number of that text, or empty.
    const std::string& SourceText(SourceField field) const { return fields_[Index(field)].text.Text(); }
    const DataValue& SourceValue(SourceField field) const { return fields_[Index(field)].value.Held(); }
    const NamedValueStore::Binding& SourceNamedValue(SourceField field) const { return fields_[Index(field)].named; }

    // Gives every field the text of its named value, in the fill order, as after the saved inputs
    // have been loaded.
    void FillSourceFields();  // and chooses the saved power unit and boiler type, where saved
    // A volume computed from the room's dimensions: written to "объем котельной", whose text the
    // room volume field then takes (publishing it again as the number of that text).
    void TakeRoomVolume(double volume);

    // The power unit; none until one is chosen (the calculation then asks for it).
    void SetPowerUnit(std::optional<PowerUnit> unit);
    std::optional<PowerUnit> ChosenPowerUnit() const { return powerUnit_; }
    // The boiler type, written to "камеры сгорания" as its list position.
    void SetChamber(Chamber chamber);
    // None until a boiler type has been chosen.
    std::optional<Chamber> ChosenChamber() const { return chamber_; }
    // The chamber whose formula texts the steps use: the open one until a type is chosen.
    Chamber FormulaChamber() const { return chamber_.value_or(Chamber::Open); }

    // "Расчитать": the nine formula steps with the present inputs, then the grille and deflector
    // choices from the new results. Without a power unit, or with a source value outside its
    // range (the message names the field), nothing is calculated or chosen.
    CalculationOutcome Calculate();

    // The values of the last calculation that ran without a failing step, under their names, as
    // it read and wrote them: the seven source values as the formulas read them (an empty field
    // as 0), "камеры сгорания" (0 while no type is chosen), the heat output in kilowatts and the
    // nine results. A report prints these, never the named values as they became later.
    NamedValueStore& LastCalculation() { return lastCalculation_; }
    // Whether that calculation still belongs to the inputs: not before the first one, and not
    // after any change of a source input (a field's text, the power unit, the boiler type, a
    // volume taken from the room's dimensions, the fields filled in again from the named values).
    bool CalculationStands() const { return calculationStands_; }
    // Called each time a standing calculation stops standing.
    void SetCalculationOutdatedHandler(std::function<void()> handler) { outdated_ = std::move(handler); }
    // The grille and deflector choices for the results the named values hold now.
    void RefreshSelections();

    // Everything the calculation holds for a room, with the named values it reads and writes:
    // taken once, it lets many rooms start from the same inputs.
    struct Snapshot;
    Snapshot TakeSnapshot() const;
    void Restore(const Snapshot& snapshot);

    GrilleSelection& Grilles() { return grilles_; }
    const GrilleSelection& Grilles() const { return grilles_; }
    DeflectorSelection& Deflectors() { return deflectors_; }
    const DeflectorSelection& Deflectors() const { return deflectors_; }
    NamedValueStore& Store() const { return store_; }
    // Every named value the calculation reads or writes: the seven source values, the boiler
    // type, the heat output in kilowatts and the nine results in the order of their steps.
    const std::vector<NamedValueStore::Binding>& NamedValues() const { return ownNames_; }

private:
    void RecordCalculation();
    void Outdate();

    struct Field {
        NamedValueStore::Binding named;
        NumberFieldText text;
        HeldArgument value;  // what the formulas read: the value of the text
    };
    // After a field's text was entered: an accepted value goes to its named value, a changed
    // text outdates the results, and the formulas read the text's value.
    void Publish(Field& field, bool accepted, const std::string& textBefore);

    NamedValueStore& store_;
    MessageService& messages_;
    std::vector<NamedValueStore::Binding> ownNames_;
    std::array<Field, kSourceFieldCount> fields_;
    NamedValueStore::Binding chamberType_;
    NamedValueStore::Binding powerUnitChoice_;
    NamedValueStore::Binding boilerTypeChoice_;
    std::optional<PowerUnit> powerUnit_;
    std::optional<Chamber> chamber_;
    BaseCalculation base_;
    GrilleSelection grilles_;
    DeflectorSelection deflectors_;
    NamedValueStore lastCalculation_;
    // Each named value the calculation writes, beside its entry in lastCalculation_.
    std::vector<std::pair<NamedValueStore::Binding, NamedValueStore::Binding>> recordedResults_;
    std::array<NamedValueStore::Binding, kSourceFieldCount> recordedSources_;  // in lastCalculation_
    NamedValueStore::Binding recordedChamber_;                                 // in lastCalculation_
    bool calculationStands_ = false;
    std::function<void()> outdated_;
};

struct BoilerRoomCalculation::Snapshot {
    std::array<Field, kSourceFieldCount> fields;
    std::vector<DataValue> namedValues;  // in the order of ownNames_
    std::optional<PowerUnit> powerUnit;
    std::optional<Chamber> chamber;
    GrilleSelection::State grilles;
    DeflectorSelection::State deflectors;
};

}  // namespace zef
