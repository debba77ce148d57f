#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/MessageService.h"

class QGroupBox;
class QLineEdit;

namespace zef {

class NumberField;

// The small tool window "Расчет объема котельной": width, length and height of the boiler room
// and the volume of its equipment give the free room volume, which is handed back to the source
// data panel and shown here. Each field keeps its own text by the number field rules, as it
// belongs to no calculation; the volume is calculated from the four texts by RoomVolumeFromTexts,
// an empty or unfinished text counting as 0. It opens with the focus in its first field; closing
// it (also with Escape) hides it, and its texts survive until the program ends.
class RoomVolumeWindow : public QWidget {
    Q_OBJECT

public:
    RoomVolumeWindow(MessageService& messages, QWidget* owner);

    // Shows, raises and activates the window, remembering the window that was active; while it is
    // already visible, only raises it. Not modal.
    void ShowRoomVolume();

signals:
    // Raised after every successful calculation, before this window shows the volume.
    void RoomVolumeComputed(double volume);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Calculate();

    QGroupBox* parametersFrame_;
    NumberField* width_;
    NumberField* length_;
    NumberField* height_;
    NumberField* equipmentVolume_;
    QLineEdit* result_;
    MessageService& messages_;
    QPointer<QWidget> previouslyActive_;
};

}  // namespace zef
