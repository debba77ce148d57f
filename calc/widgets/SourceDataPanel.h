#pragma once

#include <array>
#include <memory>

#include "calc/core/BaseCalculation.h"
#include "calc/widgets/FieldArgument.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageFrame.h"
#include "formula/MessageService.h"
#include "params/NamedValueStore.h"

class QComboBox;

namespace zef {

// The frame "Исходные данные": the boiler type, the heat output with its unit and the six other
// source values of the boiler room. Each number field publishes its number under its named value
// as soon as it holds one; the panel runs the base calculation on request and shows no results
// itself. Building the panel publishes nothing.
class SourceDataPanel : public PageFrame {
    Q_OBJECT

public:
    SourceDataPanel(NamedValueStore& store, MessageService& messages, QWidget* parent = nullptr);
    ~SourceDataPanel() override;

    // The base calculation with the values the fields and lists hold now; returns the number of
    // failures it reported (0 when every step was calculated).
    int Calculate();
    // Shows each named source value in its field (publishing it again as a number), in the
    // order volume, heating value, efficiency, power, air exchange, velocity, excess air; then
    // recomputes the converted power.
    void FillFields();
    // Takes a volume computed by the room volume window: writes it to "объем котельной", then
    // shows that value in the volume field.
    void ApplyRoomVolume(double volume);

signals:
    // The volume button "расчет" was pressed.
    void RoomVolumeRequested();

private:
    // The seven number fields, in the order of the field table.
    enum Field { Power, Efficiency, HeatingValue, RoomVolume, AirExchange, AirVelocity, ExcessAir, FieldCount };

    struct BoundField {
        NumberField* field = nullptr;
        NamedValueStore::Binding value;
    };

    void BuildControls(NamedValueStore& store);
    void ConnectControls();
    void ShowNamedValue(const BoundField& bound);
    void RecomputeConvertedPower();
    void ChooseBoilerType(int index);

    std::array<BoundField, FieldCount> fields_;
    QComboBox* boilerType_ = nullptr;
    QComboBox* powerUnit_ = nullptr;
    NamedValueStore::Binding chamberType_;
    std::array<std::unique_ptr<FieldArgument>, FieldCount> arguments_;
    std::unique_ptr<BaseCalculation> calculation_;
};

}  // namespace zef
