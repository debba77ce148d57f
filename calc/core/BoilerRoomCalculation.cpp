/*
 * Runs one boiler room's calculation. Each source field's text is judged, published to its named
 * value and held for the formulas. The power unit and boiler type go to their named values and to
 * the base calculation. Calculate checks the source values' ranges, runs the nine steps, refreshes
 * the grille and deflector choices and, only when no step failed, copies inputs and results into
 * lastCalculation_. Any change of an input goes through Outdate, which clears the standing
 * calculation and calls the handler once.
 */
#include "calc/core/BoilerRoomCalculation.h"

#include "calc/core/SourceRanges.h"
#include "params/ParameterNames.h"

namespace zef {

namespace {

// Indexed by Index(field), so each binding sits at the same position as its field in fields_.
std::array<NamedValueStore::Binding, kSourceFieldCount> BindSourceNames(NamedValueStore& store)
{
    std::array<NamedValueStore::Binding, kSourceFieldCount> bindings;
    for (SourceField field : kSourceFields)
        bindings[Index(field)] = store.Bind(SourceFieldTexts(field).namedValue);
    return bindings;
}

}  // namespace

// fields_ is declared before base_, so the HeldArgument references handed to base_ refer to
// members already constructed.
BoilerRoomCalculation::BoilerRoomCalculation(NamedValueStore& store, MessageService& messages)
    : store_(store),
      messages_(messages),
      chamberType_(store.Bind(names::kChamberType)),
      powerUnitChoice_(store.Bind(names::kPowerUnitChoice)),
      boilerTypeChoice_(store.Bind(names::kBoilerTypeChoice)),
      base_(store, messages,
            SourceFieldArguments{
                fields_[Index(SourceField::Efficiency)].value, fields_[Index(SourceField::HeatingValue)].value,
                fields_[Index(SourceField::RoomVolume)].value, fields_[Index(SourceField::AirExchange)].value,
                fields_[Index(SourceField::AirVelocity)].value, fields_[Index(SourceField::ExcessAir)].value}),
      grilles_(store),
      deflectors_(store, messages)
{
    const auto bindings = BindSourceNames(store);
    // ownNames_ starts with the seven source values in field index order; the chamber type, the
    // power in kilowatts and the nine results follow, which is the order Snapshot::namedValues
    // relies on.
    for (std::size_t i = 0; i < kSourceFieldCount; ++i) {
        fields_[i].named = bindings[i];
        ownNames_.push_back(bindings[i]);
    }
    ownNames_.push_back(chamberType_);
    ownNames_.push_back(store.Bind(names::kPowerInKilowatts));
    // The result names do not depend on the chamber, so the open chamber's steps serve for binding
    // them.
    for (const FormulaStep& step : FormulaSteps(Chamber::Open))
        ownNames_.push_back(store.Bind(step.resultName));
    // Behind the source values and the boiler type: the heat output in kilowatts and the results.
    for (std::size_t i = kSourceFieldCount + 1; i < ownNames_.size(); ++i)
        recordedResults_.emplace_back(ownNames_[i], lastCalculation_.Bind(ownNames_[i].Name()));
    // Bound apart from recordedResults_ because RecordCalculation writes the values the formulas
    // read, not the named values.
    for (SourceField field : kSourceFields)
        recordedSources_[Index(field)] = lastCalculation_.Bind(SourceFieldTexts(field).namedValue);
    recordedChamber_ = lastCalculation_.Bind(names::kChamberType);
}

NumberEdit BoilerRoomCalculation::EnterSourceText(SourceField which, std::string_view text)
{
    Field& field = fields_[Index(which)];
    // Kept so Publish can tell whether the text really changed.
    const std::string before = field.text.Text();
    const NumberEdit judgement = field.text.Enter(text);
    Publish(field, judgement == NumberEdit::Accept, before);
    return judgement;
}

bool BoilerRoomCalculation::EnterSourceNumber(SourceField which, std::string_view text)
{
    Field& field = fields_[Index(which)];
    const std::string before = field.text.Text();
    // A refused text returns before Publish: nothing is written and nothing is outdated.
    if (!field.text.EnterNumber(text))
        return false;
    Publish(field, /*accepted=*/true, before);
    return true;
}

void BoilerRoomCalculation::Publish(Field& field, bool accepted, const std::string& textBefore)
{
    // Only an accepted text reaches the named value, but a changed text outdates even when it is
    // only the beginning of a number, and the formulas always read the text's present value.
    if (accepted)
        field.named.Write(field.text.Value());
    if (field.text.Text() != textBefore)
        Outdate();
    field.value.Set(field.text.Value());
}

void BoilerRoomCalculation::FillSourceFields()
{
    // Outdated first, so filling outdates even when no text changes; the later Outdate calls then
    // find nothing standing and do not call the handler again.
    Outdate();
    for (SourceField field : kSourceFillOrder)
        EnterSourceText(field, AsText(SourceNamedValue(field).Read()));
    // The choices saved with the values; a text that names no unit or boiler type chooses nothing.
    const std::string unit = AsText(powerUnitChoice_.Read());
    // A saved text matching no entry leaves the present unit as it was.
    for (const PowerUnitEntry& entry : kPowerUnits)
        if (unit == entry.name || unit == entry.optionName)
            SetPowerUnit(entry.unit);
    const std::string boilerType = AsText(boilerTypeChoice_.Read());
    for (const ChamberEntry& entry : kBoilerTypes)
        if (boilerType == entry.shortName || boilerType == entry.optionName)
            SetChamber(entry.chamber);
}

void BoilerRoomCalculation::TakeRoomVolume(double volume)
{
    Outdate();
    const NamedValueStore::Binding& named = SourceNamedValue(SourceField::RoomVolume);
    // The field takes the text of the stored value, so its text is how the store shows the volume.
    named.Write(DataValue::Real(volume));
    EnterSourceText(SourceField::RoomVolume, AsText(named.Read()));
}

void BoilerRoomCalculation::SetPowerUnit(std::optional<PowerUnit> unit)
{
    // Going from a unit to none also outdates; none writes an empty value, clearing the saved
    // choice.
    if (unit != powerUnit_)
        Outdate();
    powerUnit_ = unit;
    powerUnitChoice_.Write(unit ? DataValue::Text(EntryOf(*unit).name) : DataValue());
}

void BoilerRoomCalculation::SetChamber(Chamber chamber)
{
    // chamber_ is optional, so the first choice outdates even when it is the open chamber.
    if (chamber != chamber_)
        Outdate();
    chamber_ = chamber;
    base_.SetChamber(chamber);
    chamberType_.Write(DataValue::Integer(ChamberTypeValue(chamber)));
    boilerTypeChoice_.Write(DataValue::Text(std::string(EntryOf(chamber).shortName)));
}

CalculationOutcome BoilerRoomCalculation::Calculate()
{
    // Outdated before anything else; only RecordCalculation makes a calculation stand again, so a
    // refused, unrun or partly failed calculation never stands.
    Outdate();
    const auto refused = FirstValueOutOfRange([this](SourceField field) { return AsReal(SourceValue(field)); });
    if (refused) {
        messages_.ShowMessage(Text(UserText::InputErrorCaption), Text(refused->refusal));
        CalculationOutcome outcome;
        outcome.refusedValue = refused->field;
        return outcome;
    }
    base_.SetConvertedPower(ConvertedPower(powerUnit_, SourceValue(SourceField::Power)));
    const CalculationOutcome outcome = base_.Run();
    // Selections follow any run, even one with failed steps; recording needs every step.
    if (outcome.Ran())
        RefreshSelections();
    if (outcome.Complete())
        RecordCalculation();
    return outcome;
}

void BoilerRoomCalculation::RecordCalculation()
{
    for (SourceField field : kSourceFields)
        recordedSources_[Index(field)].Write(DataValue::Real(AsReal(SourceValue(field))));
    recordedChamber_.Write(DataValue::Integer(ChamberTypeValue(FormulaChamber())));
    for (const auto& [written, recorded] : recordedResults_)
        recorded.Write(written.Read());
    calculationStands_ = true;
}

void BoilerRoomCalculation::Outdate()
{
    // Fires only when a standing calculation stops standing, so repeated changes call the handler
    // once.
    if (!calculationStands_)
        return;
    calculationStands_ = false;
    if (outdated_)
        outdated_();
}

BoilerRoomCalculation::Snapshot BoilerRoomCalculation::TakeSnapshot() const
{
    Snapshot snapshot{fields_, {}, powerUnit_, chamber_, grilles_.Held(), deflectors_.Held()};
    for (const NamedValueStore::Binding& name : ownNames_)
        snapshot.namedValues.push_back(name.Read());
    return snapshot;
}

void BoilerRoomCalculation::Restore(const Snapshot& snapshot)
{
    // The snapshot must come from TakeSnapshot, with one value per entry of ownNames_.
    fields_ = snapshot.fields;
    for (std::size_t i = 0; i < ownNames_.size(); ++i)
        ownNames_[i].Write(snapshot.namedValues[i]);
    powerUnit_ = snapshot.powerUnit;
    chamber_ = snapshot.chamber;
    // The formula texts follow the restored choice, the open chamber while none is chosen.
    base_.SetChamber(FormulaChamber());
    grilles_.Restore(snapshot.grilles);
    deflectors_.Restore(snapshot.deflectors);
    // Last, because the restored inputs need not be those the recorded calculation used.
    Outdate();
}

void BoilerRoomCalculation::RefreshSelections()
{
    grilles_.Refresh();
    deflectors_.Refresh();
}

}  // namespace zef
