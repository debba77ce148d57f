/*
 * Builds the two-arrow count control: arrow clicks and, after TakeArrowKeysOf, the arrow keys in
 * the count field all go through Step. Step reads the count from the page's function, never from a
 * stored copy, so the page must apply each ValueChanged to its choice before the next step.
 */
#include "calc/widgets/CountSelector.h"

#include <QKeyEvent>
#include <QToolButton>

#include <utility>

#include "calc/core/CountRange.h"
#include "calc/widgets/PageControls.h"
#include "calc/widgets/Palette.h"
#include "calc/widgets/UiText.h"

namespace zef {

namespace {

QString ArrowName(UserText direction, const QString& rowCaption)
{
    // Trimmed so that blanks at either end of the caption do not reach the screen reader's name.
    return UiText(direction) + QStringLiteral(": ") + rowCaption.trimmed();
}

}  // namespace

CountSelector::CountSelector(std::function<int()> count, const QString& rowCaption, QWidget* parent)
    : QWidget(parent), count_(std::move(count))
{
    FillBackground(*this, palette::kLightGreen);
    setFocusPolicy(Qt::NoFocus);
    QToolButton* lower = AddArrow(Qt::LeftArrow, QStringLiteral("lowerArrow"),
                                  ArrowName(UserText::LowerCountArrowName, rowCaption), QRect(0, 0, 16, 20));
    QToolButton* raise = AddArrow(Qt::RightArrow, QStringLiteral("raiseArrow"),
                                  ArrowName(UserText::RaiseCountArrowName, rowCaption), QRect(16, 0, 17, 20));
    connect(lower, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(raise, &QToolButton::clicked, this, [this] { Step(+1); });
    setEnabled(false);
}

QToolButton* CountSelector::AddArrow(Qt::ArrowType arrow, const QString& name, const QString& accessibleName,
                                     const QRect& geometry)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setArrowType(arrow);
    // The count's field takes the focus and the arrow keys in the arrows' place.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, palette::kLightGreen);
    button->setPalette(palette);
    return button;
}

void CountSelector::TakeArrowKeysOf(QWidget& countField)
{
    countField_ = &countField;
    countField.installEventFilter(this);
}

bool CountSelector::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the hooked count field, and only while enabled, are taken; everything
    // else gets the default filtering.
    if (watched != countField_ || event->type() != QEvent::KeyPress || !isEnabled())
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad's, such as Shift or Ctrl, leaves the key to the field, so
    // only bare or keypad arrow keys step.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        Step(+1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Left:
        Step(-1);
        return true;
    default:
        return false;
    }
}

void CountSelector::Step(int delta)
{
    const int count = count_();
    // ClampCount keeps the result within the count range, so a step past either end gives the same
    // count and no signal is emitted.
    const int value = ClampCount(count + delta);
    if (value != count)
        emit ValueChanged(value);
}

}  // namespace zef
