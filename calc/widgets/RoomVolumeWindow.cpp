/*
 * Builds the room-volume tool window: a parameters frame with four light-green number fields, a
 * flat calculate button, and a result frame holding a read-only field and a unit label. Calculate
 * passes the four texts to RoomVolumeFromTexts. On success it first emits RoomVolumeComputed, then
 * writes the formatted volume to the result field; a failed evaluation changes neither.
 * ShowRoomVolume records the active window, and closeEvent activates that window again.
 */
#include "calc/widgets/RoomVolumeWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/core/RoomVolumeFromTexts.h"
#include "calc/widgets/CloseOnEscape.h"
#include "calc/widgets/NumberField.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/PageFrame.h"
#include "calc/widgets/Palette.h"
#include "calc/widgets/UiText.h"
#include "numbers/NumberText.h"

namespace zef {
namespace {

// The window's place on the screen, and its client area: the outer size 264 × 278 less the
// border (3 pixels each side) and the small caption (16 pixels) of a fixed-size tool window.
const QPoint kPosition(35, 105);
const QSize kClientSize(258, 256);

QGroupBox* AddFrame(QWidget* parent, const QString& caption, const QRect& geometry)
{
    auto* frame = new PageFrame(caption, parent);
    frame->setGeometry(geometry);
    return frame;
}

// A labelled number field of the parameters frame, at `top`, starting at "0".
NumberField* AddDimension(QGroupBox* frame, const QString& name, const QString& caption, int labelWidth, int top)
{
    // Labels start at x 11 and fields at x 160, so the widest label (146, equipment volume) ends
    // at 157, just short of its field.
    QLabel* label = AddPageLabel(frame, caption, QRect(11, top, labelWidth, 17));
    auto* field = new NumberField(frame);
    TieLabel(*label, *field);
    field->setObjectName(name);
    field->setGeometry(160, top, 50, 20);
    SetFieldColour(*field, palette::kLightGreen);
    field->setText(QStringLiteral("0"));
    return field;
}

// Flat: a 1-pixel grey frame on the button face; the caption moves 1 pixel right and down while
// the button is pressed.
const char* const kFlatButtonStyle =
    "QPushButton { border: 1px solid rgb(128, 128, 128); background: palette(button); }"
    "QPushButton:hover { background: palette(light); }"
    "QPushButton:pressed { background: palette(midlight); padding-left: 2px; padding-top: 2px; }";

}  // namespace

// Members are initialised in declaration order, so parametersFrame_ must stay declared before the
// four fields, which use it as their parent; the field tops 24, 52, 82 and 112 give the rows.
RoomVolumeWindow::RoomVolumeWindow(MessageService& messages, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      parametersFrame_(AddFrame(this, UiText(UserText::RoomParametersCaption), QRect(15, 15, 230, 140))),
      width_(AddDimension(parametersFrame_, QStringLiteral("widthField"), UiText(UserText::WidthCaption), 78, 24)),
      length_(AddDimension(parametersFrame_, QStringLiteral("lengthField"), UiText(UserText::LengthCaption), 69, 52)),
      height_(AddDimension(parametersFrame_, QStringLiteral("heightField"), UiText(UserText::HeightCaption), 70, 82)),
      equipmentVolume_(AddDimension(parametersFrame_, QStringLiteral("equipmentVolumeField"),
                                    UiText(UserText::EquipmentVolumeCaption), 146, 112)),
      result_(nullptr),
      messages_(messages)
{
    setWindowTitle(UiText(UserText::RoomVolumeWindowTitle));
    FillBackground(*this, palette::kWhite);
    // A fixed size, together with the fixed-size window hint, keeps the client area at 258 × 256.
    setFixedSize(kClientSize);
    move(kPosition);

    auto* calculate = new QPushButton(UiText(UserText::RoomVolumeCalculateButton), this);
    calculate->setObjectName(QStringLiteral("calculateButton"));
    calculate->setGeometry(15, 160, 230, 20);
    calculate->setStyleSheet(QString::fromLatin1(kFlatButtonStyle));
    connect(calculate, &QPushButton::clicked, this, &RoomVolumeWindow::Calculate);

    QGroupBox* resultFrame = AddFrame(this, UiText(UserText::RoomVolumeResultCaption), QRect(15, 190, 230, 50));
    result_ = new QLineEdit(resultFrame);
    result_->setObjectName(QStringLiteral("resultField"));
    MakeResultField(*result_, QRect(20, 20, 75, 20));
    // The result field has no label of its own, so it takes the frame's caption, trimmed of
    // blanks, as its accessible name.
    result_->setAccessibleName(resultFrame->title().trimmed());
    CloseOnEscape(*this);
    // The window opens with the focus in its first field.
    width_->setFocus();
    // The unit label goes right of the result field: the field runs from x 20 to 95, and the label
    // starts at 105.
    AddPageLabel(resultFrame, UiText(UserText::CubicMetres), QRect(105, 20, 18, 17));
}

void RoomVolumeWindow::ShowRoomVolume()
{
    // While the window is shown it may itself be the active one, so recording the active window
    // again could remember this window; it is only raised.
    if (isVisible()) {
        raise();
        return;
    }
    // A QPointer becomes null if that window is destroyed, which the check in closeEvent relies
    // on.
    previouslyActive_ = QApplication::activeWindow();
    show();
    raise();
    activateWindow();
}

void RoomVolumeWindow::closeEvent(QCloseEvent* event)
{
    // The base handling runs first, then the focus goes back to the window that was active before
    // this one opened.
    QWidget::closeEvent(event);
    if (previouslyActive_)
        previouslyActive_->activateWindow();
}

void RoomVolumeWindow::Calculate()
{
    RoomVolumeFromTexts calculation({width_->text().toStdString(), length_->text().toStdString(),
                                     height_->text().toStdString(), equipmentVolume_->text().toStdString()});
    const std::optional<double> volume = calculation.Evaluate(messages_);
    // Without a value, neither the signal nor the result field changes, so the last volume shown
    // stays.
    if (!volume)
        return;
    // Emitted before the field is written, so a receiver gets the volume before this window shows
    // it.
    emit RoomVolumeComputed(*volume);
    ShowFieldText(*result_, RealToText(*volume));
}

}  // namespace zef
