#include "calc/core/BoilerRoomCalculation.h"

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "params/ParameterNames.h"

namespace zef {

namespace {

std::array<NamedValueStore::Binding, kSourceFieldCount> BindSourceNames(NamedValueStore& store)
{
    std::array<NamedValueStore::Binding, kSourceFieldCount> bindings;
    for (SourceField field : kSourceFields)
        bindings[Index(field)] = store.Bind(SourceFieldTexts(field).namedValue);
    return bindings;
}

}  // namespace

BoilerRoomCalculation::BoilerRoomCalculation(NamedValueStore& store, MessageService& messages)
    : store_(store),
      chamberType_(store.Bind(names::kChamberType)),
      base_(store, messages,
            SourceFieldArguments{
                fields_[Index(SourceField::Efficiency)].value, fields_[Index(SourceField::HeatingValue)].value,
                fields_[Index(SourceField::RoomVolume)].value, fields_[Index(SourceField::AirExchange)].value,
                fields_[Index(SourceField::AirVelocity)].value, fields_[Index(SourceField::ExcessAir)].value}),
      grilles_(store),
      deflectors_(store, messages)
{
    const auto bindings = BindSourceNames(store);
    for (std::size_t i = 0; i < kSourceFieldCount; ++i) {
        fields_[i].named = bindings[i];
        ownNames_.push_back(bindings[i]);
    }
    ownNames_.push_back(chamberType_);
    ownNames_.push_back(store.Bind(names::kPowerInKilowatts));
    for (const FormulaStep& step : FormulaSteps(kOpenChamber))
        ownNames_.push_back(store.Bind(step.resultName));
}

NumberEdit BoilerRoomCalculation::EnterSourceText(SourceField which, std::string_view text)
{
    if (EnterSourceNumber(which, text))
        return NumberEdit::Accept;
    Field& field = fields_[Index(which)];
    if (JudgeNumberEdit(text) == NumberEdit::Unfinished) {
        field.text = text;
        field.value.Set(DataValue());
        return NumberEdit::Unfinished;
    }
    field.text = field.lastAccepted;
    field.value.Set(NumberFieldValue(field.text));
    return NumberEdit::Revert;
}

bool BoilerRoomCalculation::EnterSourceNumber(SourceField which, std::string_view text)
{
    // The value of a field is empty exactly when its text is no number text.
    const DataValue value = NumberFieldValue(text);
    if (value.IsEmpty())
        return false;
    Field& field = fields_[Index(which)];
    field.text = text;
    field.lastAccepted = text;
    field.named.Write(value);
    field.value.Set(value);
    return true;
}

void BoilerRoomCalculation::FillSourceFields()
{
    for (SourceField field : kSourceFillOrder)
        EnterSourceText(field, AsText(SourceNamedValue(field).Read()));
}

void BoilerRoomCalculation::TakeRoomVolume(double volume)
{
    const NamedValueStore::Binding& named = SourceNamedValue(SourceField::RoomVolume);
    named.Write(DataValue::Real(volume));
    EnterSourceText(SourceField::RoomVolume, AsText(named.Read()));
}

void BoilerRoomCalculation::SetBoilerType(int index)
{
    if (index < 0)
        return;
    boilerType_ = index;
    base_.SetBoilerType(index);
    chamberType_.Write(DataValue::Integer(index));
}

CalculationOutcome BoilerRoomCalculation::Calculate()
{
    base_.SetConvertedPower(ConvertedPower(powerUnit_, SourceValue(SourceField::Power)));
    const CalculationOutcome outcome = base_.Run();
    if (!outcome.noPowerUnit)
        RefreshSelections();
    return outcome;
}

BoilerRoomCalculation::Snapshot BoilerRoomCalculation::TakeSnapshot() const
{
    Snapshot snapshot{fields_, {}, powerUnit_, boilerType_, grilles_.Held(), deflectors_.Held()};
    for (const NamedValueStore::Binding& name : ownNames_)
        snapshot.namedValues.push_back(name.Read());
    return snapshot;
}

void BoilerRoomCalculation::Restore(const Snapshot& snapshot)
{
    fields_ = snapshot.fields;
    for (std::size_t i = 0; i < ownNames_.size(); ++i)
        ownNames_[i].Write(snapshot.namedValues[i]);
    powerUnit_ = snapshot.powerUnit;
    boilerType_ = snapshot.boilerType;
    base_.SetBoilerType(boilerType_);
    grilles_.Restore(snapshot.grilles);
    deflectors_.Restore(snapshot.deflectors);
}

void BoilerRoomCalculation::RefreshSelections()
{
    grilles_.Refresh();
    deflectors_.Refresh();
}

}  // namespace zef
