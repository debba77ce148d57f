/*
 * Paints the program icon as a small grille in the program's palette colours, at 16, 32 and 48
 * pixels, so the icon has a drawn image at each of these sizes.
 */
#include "app/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

#include "calc/widgets/Palette.h"

namespace zef {

namespace {

QPixmap DrawGrille(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every measure is in sixteenths of the side: at 16 px one unit is 1 px, and the frame is 14 ×
    // 14 from (1, 1).
    const qreal unit = size / 16.0;
    const QRectF frame(unit, unit, size - 2 * unit, size - 2 * unit);
    painter.setPen(QPen(palette::kNavy, unit));
    painter.setBrush(palette::kLightCream);
    painter.drawRoundedRect(frame, 1.5 * unit, 1.5 * unit);
    // Four slats, each a light blue band with a navy lower edge, tilted like louvre blades.
    for (int slat = 0; slat < 4; ++slat) {
        // At 16 px the slat tops fall at 3, 6, 9 and 12, and the last blade ends at 14.5, inside
        // the frame's bottom at 15.
        const qreal top = frame.top() + 2 * unit + slat * 3 * unit;
        QPolygonF blade;
        blade << QPointF(frame.left() + unit, top + unit) << QPointF(frame.right() - unit, top)
              << QPointF(frame.right() - unit, top + 1.5 * unit) << QPointF(frame.left() + unit, top + 2.5 * unit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::kLightBlue);
        painter.drawPolygon(blade);
        painter.setPen(QPen(palette::kNavy, unit * 0.6));
        painter.drawLine(blade[3], blade[2]);
    }
    return pixmap;
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(DrawGrille(size));
    return icon;
}

}  // namespace zef
