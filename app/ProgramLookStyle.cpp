#include "app/ProgramLookStyle.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStyleOptionMenuItem>

#include "calc/widgets/Palette.h"

namespace zef {

namespace {

// Light blue taken 90 % of the way towards white.
QColor CaptionShadow()
{
    const auto towardsWhite = [](int channel) { return channel + (255 - channel) * 9 / 10; };
    return QColor(towardsWhite(palette::kLightBlue.red()), towardsWhite(palette::kLightBlue.green()),
                  towardsWhite(palette::kLightBlue.blue()));
}

void DrawItem(const QStyleOptionMenuItem& item, QPainter& painter)
{
    const QRect area = item.rect;
    const bool pressed = item.state & QStyle::State_Sunken;
    const bool highlighted = pressed || (item.state & QStyle::State_Selected);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter.save();
    if (highlighted) {
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        gradient.setColorAt(pressed ? 1.0 : 0.0, palette::kLightBlue);
        gradient.setColorAt(pressed ? 0.0 : 1.0, palette::kInactiveCaptionText);
        painter.fillRect(area, gradient);
        painter.setPen(palette::kDarkBlue);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(CaptionShadow());
        painter.drawText(area.translated(1, 1), flags, item.text);
    } else {
        painter.fillRect(area, item.palette.button());
    }
    painter.setPen(Qt::black);
    painter.drawText(area, flags, item.text);
    painter.restore();
}

// The menu bar's extension button, shown when its menus do not fit: two black chevrons pointing
// on. Drawn here because the platform style's icon is an image file whose format Qt finds by
// loading every image plugin there is, which every start of the window would pay for, as the
// menu bar asks for the icon when it is made.
QIcon ExtensionIcon()
{
    constexpr int kSize = 16;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    for (const qreal left : {4.5, 8.5}) {
        const QPointF chevron[] = {{left, 4.5}, {left + 3.5, 8.0}, {left, 11.5}};
        painter.drawPolyline(chevron, 3);
    }
    return QIcon(pixmap);
}

}  // namespace

// A flat button ("расчет") draws no focus of its own: it gets a focus rectangle inside its edge
// while the keyboard has brought the focus to it, and looks as before otherwise.
void ProgramLookStyle::DrawKeyboardFocusOfAFlatButton(const QStyleOption& option, QPainter& painter,
                                                      const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
    if (!button || !(button->features & QStyleOptionButton::Flat) || (button->state & keyboardFocus) != keyboardFocus)
        return;
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*button);
    focus.rect = button->rect.adjusted(2, 2, -2, -2);
    focus.backgroundColor = button->palette.button().color();
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, &painter, widget);
}

ProgramLookStyle::ProgramLookStyle(QStyle* platformStyle) : QProxyStyle(platformStyle) {}

int ProgramLookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ProgramLookStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return ExtensionIcon();
    return QProxyStyle::standardIcon(icon, option, widget);
}

int ProgramLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return 12;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ProgramLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == CE_MenuBarItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            DrawItem(*item, *painter);
            return;
        }
    }
    if (element == CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, option->palette.button());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton)
        DrawKeyboardFocusOfAFlatButton(*option, *painter, widget);
}

void ProgramLookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const
{
    const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !list || list->frame || list->editable) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The flat list: its background, the arrow, and a focus rectangle around the text while it
    // has the keyboard focus; the list draws its text itself.
    painter->fillRect(list->rect, list->palette.button());
    QStyleOption arrow = *list;
    arrow.rect = proxy()->subControlRect(CC_ComboBox, list, SC_ComboBoxArrow, widget);
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    if (list->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*list);
        focus.rect = proxy()->subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
        focus.backgroundColor = list->palette.button().color();
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

}  // namespace zef
