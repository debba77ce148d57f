/*
 * Paints the site button from its pressed and hover state, and ties focus to stacking: gaining the
 * focus raises it above its siblings, and losing it emits FocusLeft so that its owner can restack
 * it.
 */
#include "app/SiteButton.h"

#include <qdrawutil.h>
#include <QPainter>

#include "calc/widgets/Palette.h"
#include "calc/widgets/UiText.h"

namespace zef {

SiteButton::SiteButton(QWidget* parent) : QAbstractButton(parent)
{
    setText(UiText(UserText::SiteButton));
    QFont font(QStringLiteral("Palatino Linotype"), 10);
    setFont(font);
    setAttribute(Qt::WA_Hover);
}

void SiteButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, palette::kLightCream);
    const bool pressed = isDown();
    // Pressed takes precedence over hover, so a pressed button under the pointer shows the sunken
    // edge.
    if (pressed) {
        qDrawShadePanel(&painter, area, palette(), true, 1);
    } else if (underMouse()) {
        qDrawShadePanel(&painter, area, palette(), false, 1);
    } else {
        painter.setPen(palette::kLightBlue);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    painter.setPen(palette::kNavy);
    // The caption moves one pixel right and down while pressed, in step with the sunken panel.
    const int shift = pressed ? 1 : 0;
    painter.drawText(area.translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void SiteButton::focusInEvent(QFocusEvent* event)
{
    QAbstractButton::focusInEvent(event);
    raise();
}

void SiteButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    emit FocusLeft();
}

void SiteButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // Repaints so that the raised edge appears or goes as the pointer enters or leaves.
    update();
}

void SiteButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

}  // namespace zef
