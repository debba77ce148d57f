#include "app/ProgramLookStyle.h"

#include <QLinearGradient>
#include <QPainter>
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

}  // namespace

ProgramLookStyle::ProgramLookStyle() = default;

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
}

}  // namespace zef
