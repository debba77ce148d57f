/*
 * Paints the group box without the widget style. One grey rectangle is drawn, its top edge passing
 * through the middle of the caption line. The caption is then drawn over a patch of the window
 * colour, which breaks that edge.
 */
#include "calc/widgets/PageFrame.h"

#include <QFontMetrics>
#include <QPainter>

#include "calc/widgets/PageControls.h"
#include "calc/widgets/Palette.h"

namespace zef {
namespace {

const QColor kFrameGrey(204, 204, 204);
constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

}  // namespace

PageFrame::PageFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    FillBackground(*this, palette::kWhite);
}

void PageFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    painter.setPen(kFrameGrey);
    // Moving down half the font height puts the top edge level with the middle of the caption; -1
    // on the right and bottom keeps the 1-pixel pen inside the widget.
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));

    const int captionWidth = metrics.horizontalAdvance(title()) + 2 * kCaptionPadding;
    const QRect caption(kCaptionLeft, 0, captionWidth, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace zef
