/*
 * Builds the source-data frame and ties its controls to the boiler room's calculation. It places
 * two coloured lists, seven label-and-number-field rows taken from kFieldRows, and the volume
 * button, whose click is passed on as RoomVolumeRequested. Each number field gets two callbacks:
 * one hands entered text to EnterSourceText, the other reads SourceText back, so the calculation
 * alone keeps the values. ConnectControls runs after BuildControls, so the list index changes made
 * while building reach no handler. FillFields and ApplyRoomVolume carry the calculation's state
 * back into the widgets.
 */
#include "calc/widgets/SourceDataPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "calc/widgets/FieldRow.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/Palette.h"
#include "calc/widgets/UiText.h"
#include "params/ParameterNames.h"
#include "texts/EnumTable.h"

namespace zef {

namespace {

// Where each source field's row stands.
struct SourceFieldRow {
    SourceField field;
    FieldRow place;
};
// Each entry holds the label rectangle, the field rectangle, the hint and the object name. All
// fields stand at x 250 and are 50 wide, so a long label such as the heating value's (8 + 244 =
// 252) runs 2 pixels under its field.
constexpr EnumTable<&SourceFieldRow::field> kFieldRows{{
    {SourceField::Power, {{8, 47, 127, 17}, {250, 43, 50, 20}, UserText::PowerHint, "power"}},
    {SourceField::Efficiency, {{8, 74, 140, 17}, {250, 69, 50, 20}, UserText::EfficiencyHint, "efficiency"}},
    {SourceField::HeatingValue, {{8, 102, 244, 17}, {250, 99, 50, 20}, UserText::HeatingValueHint, "heatingValue"}},
    {SourceField::RoomVolume, {{8, 131, 134, 17}, {250, 126, 50, 20}, UserText::RoomVolumeHint, "roomVolume"}},
    {SourceField::AirExchange, {{8, 158, 242, 17}, {250, 156, 50, 20}, UserText::AirExchangeHint, "airExchange"}},
    {SourceField::AirVelocity, {{8, 188, 235, 17}, {250, 186, 50, 20}, UserText::AirVelocityHint, "airVelocity"}},
    {SourceField::ExcessAir, {{8, 218, 224, 17}, {250, 216, 50, 20}, UserText::ExcessAirHint, "excessAir"}},
}};

// Only `role` gets the given colour, while the three text roles are set to black. Each call starts
// from the widget's current palette, so the two calls on a list keep both the Button and the Base
// colour.
void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
}

QComboBox* MakeList(QWidget* parent, const QRect& rect, const char* objectName)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromUtf8(objectName));
    list->setGeometry(rect);
    list->setFrame(false);
    Paint(list, QPalette::Button, palette::kLightGreen);
    Paint(list, QPalette::Base, palette::kLightGreen);
    return list;
}

}  // namespace

SourceDataPanel::SourceDataPanel(BoilerRoomCalculation& calculation, QWidget* parent)
    : PageFrame(UiText(UserText::SourceDataCaption), parent), calculation_(calculation)
{
    BuildControls();
    ConnectControls();
}

void SourceDataPanel::BuildControls()
{
    setGeometry(20, 10, 310, 251);
    setAutoFillBackground(true);
    Paint(this, QPalette::Window, palette::kWhite);

    boilerType_ = MakeList(this, {8, 16, 295, 21}, "boilerType");
    // The list positions follow kBoilerTypes, which ChamberAt and the index cast in FillFields
    // depend on.
    for (const ChamberEntry& type : kBoilerTypes) {
        boilerType_->addItem(QString::fromUtf8(type.name));
    }
    // Adding the first item makes it current; -1 clears that, so no type shows as chosen until the
    // user or FillFields picks one.
    boilerType_->setCurrentIndex(-1);
    boilerType_->setAccessibleName(UiText(UserText::BoilerTypeListName));
    AttachHint(boilerType_, UiText(UserText::BoilerTypeHint), HintStyle::Balloon);

    // Labels first, so that a field overlapping a long label lies above it.
    std::array<QLabel*, kSourceFieldCount> labels{};
    for (SourceField field : kSourceFields) {
        auto* label = new QLabel(UiText(SourceFieldTexts(field).caption), this);
        // Kept by field index so that the second loop can tie each label to its field.
        labels[Index(field)] = label;
        label->setGeometry(kFieldRows[field].place.labelRect);
        label->setAutoFillBackground(true);
        Paint(label, QPalette::Window, palette::kWhite);
    }

    powerUnit_ = MakeList(this, {170, 42, 75, 21}, "powerUnit");
    for (const PowerUnitEntry& unit : kPowerUnits) {
        powerUnit_->addItem(QString::fromUtf8(unit.name));
    }
    powerUnit_->setCurrentIndex(-1);
    powerUnit_->setAccessibleName(UiText(UserText::PowerUnitListName));

    volumeButton_ = new QPushButton(UiText(UserText::RoomVolumeButton), this);
    volumeButton_->setObjectName(QStringLiteral("roomVolumeButton"));
    // The button lies in the volume row, between the end of that row's label (8 + 134 = 142) and
    // the field at 250.
    volumeButton_->setGeometry(170, 126, 75, 20);
    volumeButton_->setFlat(true);
    volumeButton_->setAutoFillBackground(true);
    Paint(volumeButton_, QPalette::Button, palette::kLightGreen);
    AttachHint(volumeButton_, UiText(UserText::RoomVolumeButtonHint), HintStyle::Balloon);
    // Connecting signal to signal passes the click straight on as the panel's own signal.
    connect(volumeButton_, &QPushButton::clicked, this, &SourceDataPanel::RoomVolumeRequested);

    for (SourceField field : kSourceFields) {
        const FieldRow& row = kFieldRows[field].place;
        // Every text the field takes, typed or shown, goes to the calculation, which judges and
        // keeps it; after a refusal the field shows the text the calculation holds again.
        auto* numberField = new NumberField(
            {[this, field](const std::string& text) { return calculation_.EnterSourceText(field, text); },
             [this, field] { return calculation_.SourceText(field); }},
            this);
        numberField->setObjectName(QString::fromUtf8(row.objectName));
        numberField->setGeometry(row.fieldRect);
        Paint(numberField, QPalette::Base, palette::kLightGreen);
        AttachHint(numberField, UiText(row.hint), HintStyle::Balloon);
        TieLabel(*labels[Index(field)], *numberField);
        fields_[Index(field)] = numberField;
    }
}

void SourceDataPanel::ConnectControls()
{
    // The lists' positions are those of the unit and boiler type tables; -1 is no choice.
    connect(powerUnit_, &QComboBox::currentIndexChanged, this,
            [this](int index) { calculation_.SetPowerUnit(PowerUnitAt(index)); });
    connect(boilerType_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (const auto chamber = ChamberAt(index))
            calculation_.SetChamber(*chamber);
    });
}

std::vector<QWidget*> SourceDataPanel::ControlsInReadingOrder() const
{
    // The cast gives the braced list a single element type alongside the lists and the button.
    auto field = [this](SourceField which) { return static_cast<QWidget*>(fields_[Index(which)]); };
    // Row by row, left to right: the unit list stands left of the power, the volume button left of
    // the volume.
    return {boilerType_,
            powerUnit_,
            field(SourceField::Power),
            field(SourceField::Efficiency),
            field(SourceField::HeatingValue),
            volumeButton_,
            field(SourceField::RoomVolume),
            field(SourceField::AirExchange),
            field(SourceField::AirVelocity),
            field(SourceField::ExcessAir)};
}

void SourceDataPanel::FillFields()
{
    // The calculation fills its source values first, so the texts then shown are the ones it
    // holds.
    calculation_.FillSourceFields();
    for (SourceField field : kSourceFillOrder)
        ShowSourceText(field);
    // The saved choices; a list whose choice was not saved keeps its own.
    if (const auto unit = calculation_.ChosenPowerUnit())
        powerUnit_->setCurrentIndex(static_cast<int>(*unit));
    if (const auto chamber = calculation_.ChosenChamber())
        boilerType_->setCurrentIndex(static_cast<int>(*chamber));
}

void SourceDataPanel::ApplyRoomVolume(double volume)
{
    // The volume goes to the calculation first; the field then shows the calculation's text for
    // it, not the raw number.
    calculation_.TakeRoomVolume(volume);
    ShowSourceText(SourceField::RoomVolume);
}

// The field shows the calculation's text for it, without entering it again through the field's
// callback.
void SourceDataPanel::ShowSourceText(SourceField field) { fields_[Index(field)]->Show(calculation_.SourceText(field)); }

}  // namespace zef
