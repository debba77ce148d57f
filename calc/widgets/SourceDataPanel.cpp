#include "calc/widgets/SourceDataPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "calc/core/BoilerTypes.h"
#include "calc/core/PowerUnits.h"
#include "calc/widgets/Hint.h"
#include "calc/widgets/Palette.h"
#include "params/ParameterNames.h"

namespace zef {

namespace {

// A number field with its label, both placed relative to the frame, and what it publishes.
struct FieldLayout {
    const char* label;
    QRect labelRect;
    QRect fieldRect;
    const char* namedValue;
    const char* hint;
    const char* objectName;
};

// In the order of the panel's Field enumeration.
const FieldLayout kFieldLayouts[] = {
    {"Мощность котельной, Q", {8, 47, 127, 17}, {250, 43, 50, 20}, names::kPower,
     "Мощность котельной.", "power"},
    {"КПД котельной (котла), %", {8, 74, 140, 17}, {250, 69, 50, 20}, names::kEfficiency,
     "КПД котельной (котла).", "efficiency"},
    {"Низшая теплота сгорания газа, Qpн(ккал/нм3)", {8, 102, 244, 17}, {250, 99, 50, 20},
     names::kHeatingValue, "Низшая теплота сгорания газа.", "heatingValue"},
    {"Объем котельной, V (м3) ", {8, 131, 134, 17}, {250, 126, 50, 20}, names::kRoomVolume,
     "Объем котельной с учетом объема оборудования.", "roomVolume"},
    {"Требуемый воздухообмен в котельной, (1/час)", {8, 158, 242, 17}, {250, 156, 50, 20},
     names::kAirExchange,
     "Для котельных с обслуживающим персоналом предусматривается 3-х кратный, без "
     "обслуживающего персонала 1-но кратный воздухообмен.",
     "airExchange"},
    {"Допустимая скор. воздуха в решетке, v(м/с) ", {8, 188, 235, 17}, {250, 186, 50, 20},
     names::kAirVelocity,
     "Рекомендуемая скорость составляет1,0-1,3 м/с для котлов с наддувными горелками и 1,0 м/с "
     "для котлов с остальными горелками.",
     "airVelocity"},
    {"Коэффиц.избытка воздуха за котлами, alfa", {8, 218, 224, 17}, {250, 216, 50, 20},
     names::kExcessAir,
     "Коэффициент избытка воздуха в топке. Для газообразного топлива принимается 1,1-1,3",
     "excessAir"},
};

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

SourceDataPanel::SourceDataPanel(NamedValueStore& store, MessageService& messages, QWidget* parent)
    : PageFrame(QStringLiteral("Исходные данные"), parent)
{
    BuildControls(store);
    calculation_ = std::make_unique<BaseCalculation>(
        store, messages,
        SourceFieldArguments{*arguments_[Efficiency], *arguments_[HeatingValue], *arguments_[RoomVolume],
                             *arguments_[AirExchange], *arguments_[AirVelocity], *arguments_[ExcessAir]});
    ConnectControls();
}

SourceDataPanel::~SourceDataPanel() = default;

void SourceDataPanel::BuildControls(NamedValueStore& store)
{
    setGeometry(20, 10, 310, 251);
    setAutoFillBackground(true);
    Paint(this, QPalette::Window, palette::kWhite);

    boilerType_ = MakeList(this, {8, 16, 295, 21}, "boilerType");
    for (const BoilerType& type : kBoilerTypes) {
        boilerType_->addItem(QString::fromUtf8(type.name));
    }
    boilerType_->setCurrentIndex(-1);
    AttachHint(boilerType_, QStringLiteral("Выбор типа котлов"), HintStyle::Balloon);

    // Labels first, so that a field overlapping a long label lies above it.
    for (const FieldLayout& layout : kFieldLayouts) {
        auto* label = new QLabel(QString::fromUtf8(layout.label), this);
        label->setGeometry(layout.labelRect);
        label->setAutoFillBackground(true);
        Paint(label, QPalette::Window, palette::kWhite);
    }

    powerUnit_ = MakeList(this, {170, 42, 75, 21}, "powerUnit");
    for (const PowerUnit& unit : kPowerUnits) {
        powerUnit_->addItem(QString::fromUtf8(unit.name));
    }
    powerUnit_->setCurrentIndex(kNoPowerUnit);

    auto* volumeButton = new QPushButton(QStringLiteral("расчет"), this);
    volumeButton->setObjectName(QStringLiteral("roomVolumeButton"));
    volumeButton->setGeometry(170, 126, 75, 20);
    volumeButton->setFlat(true);
    volumeButton->setAutoFillBackground(true);
    Paint(volumeButton, QPalette::Button, palette::kLightGreen);
    AttachHint(volumeButton, QStringLiteral("Расчет объема котельной"), HintStyle::Balloon);
    connect(volumeButton, &QPushButton::clicked, this, &SourceDataPanel::RoomVolumeRequested);

    chamberType_ = store.Bind(names::kChamberType);
    for (int i = 0; i < FieldCount; ++i) {
        const FieldLayout& layout = kFieldLayouts[i];
        auto* field = new NumberField(this);
        field->setObjectName(QString::fromUtf8(layout.objectName));
        field->setGeometry(layout.fieldRect);
        Paint(field, QPalette::Base, palette::kLightGreen);
        AttachHint(field, QString::fromUtf8(layout.hint), HintStyle::Balloon);
        fields_[i] = BoundField{field, store.Bind(layout.namedValue)};
        arguments_[i] = std::make_unique<FieldArgument>(*field);
    }
}

void SourceDataPanel::ConnectControls()
{
    for (const BoundField& bound : fields_) {
        const NamedValueStore::Binding value = bound.value;
        connect(bound.field, &NumberField::NumberAccepted, this,
                [value](double number) { value.Write(DataValue::Real(number)); });
    }
    // The field publishes first (its own handler was connected when it was made), then the
    // converted power follows the new text, whether or not it is a complete number.
    connect(fields_[Power].field, &QLineEdit::textChanged, this, &SourceDataPanel::RecomputeConvertedPower);
    connect(powerUnit_, &QComboBox::currentIndexChanged, this, &SourceDataPanel::RecomputeConvertedPower);
    connect(boilerType_, &QComboBox::currentIndexChanged, this, &SourceDataPanel::ChooseBoilerType);
}

int SourceDataPanel::Calculate()
{
    return calculation_->Run();
}

void SourceDataPanel::FillFields()
{
    for (Field field : {RoomVolume, HeatingValue, Efficiency, Power, AirExchange, AirVelocity, ExcessAir}) {
        ShowNamedValue(fields_[field]);
    }
    RecomputeConvertedPower();
}

void SourceDataPanel::ApplyRoomVolume(double volume)
{
    fields_[RoomVolume].value.Write(DataValue::Real(volume));
    ShowNamedValue(fields_[RoomVolume]);
}

void SourceDataPanel::ShowNamedValue(const BoundField& bound)
{
    bound.field->ShowText(QString::fromStdString(AsText(bound.value.Read())));
}

void SourceDataPanel::RecomputeConvertedPower()
{
    calculation_->SetConvertedPower(ConvertedPower(powerUnit_->currentIndex(), fields_[Power].field->Value()));
}

void SourceDataPanel::ChooseBoilerType(int index)
{
    if (index < 0) {
        return;
    }
    calculation_->SetBoilerType(index);
    chamberType_.Write(DataValue::Integer(index));
}

}  // namespace zef
