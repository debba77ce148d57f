#pragma once

#include <array>
#include <memory>
#include <vector>

#include "calc/core/BoilerRoomCalculation.h"
#include "calc/core/SourceFields.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageFrame.h"

class QComboBox;
class QPushButton;

namespace zef {

// The frame "Исходные данные": the boiler type, the heat output with its unit and the six other
// source values of the boiler room. Every text a number field takes, and every choice in the two
// lists, is forwarded to the boiler room's calculation, which publishes the numbers under their
// named values; the panel shows no results itself. Building the panel publishes nothing.
class SourceDataPanel : public PageFrame {
    Q_OBJECT

public:
    SourceDataPanel(BoilerRoomCalculation& calculation, QWidget* parent = nullptr);

    // Shows each named source value in its field (publishing it again as a number), in the
    // order volume, heating value, efficiency, power, air exchange, velocity, excess air.
    void FillFields();
    // Takes a volume computed by the room volume window: writes it to "объем котельной", then
    // shows that value in the volume field.
    void ApplyRoomVolume(double volume);

    // The panel's controls in the order the keyboard focus visits them.
    std::vector<QWidget*> ControlsInReadingOrder() const;

signals:
    // The volume button "расчет" was pressed.
    void RoomVolumeRequested();

private:
    void BuildControls();
    void ConnectControls();
    // Shows the text the calculation holds for the field.
    void ShowSourceText(SourceField field);

    BoilerRoomCalculation& calculation_;
    std::array<NumberField*, kSourceFieldCount> fields_{};
    QComboBox* boilerType_ = nullptr;
    QComboBox* powerUnit_ = nullptr;
    QPushButton* volumeButton_ = nullptr;
};

}  // namespace zef
