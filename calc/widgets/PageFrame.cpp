#include "calc/widgets/PageFrame.h"

#include <QFontMetrics>
#include <QPainter>

#include "calc/widgets/PageControls.h"

namespace zef {
namespace {

constexpr QRgb kFrameGrey = qRgb(204, 204, 204);
constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

}  // namespace

PageFrame::PageFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    FillBackground(*this, kPageWhite);
}

void PageFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    painter.setPen(QColor(kFrameGrey));
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));

    const int captionWidth = metrics.horizontalAdvance(title()) + 2 * kCaptionPadding;
    const QRect caption(kCaptionLeft, 0, captionWidth, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

}  // namespace zef
