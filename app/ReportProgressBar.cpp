/*
 * Keeps the last progress position and repaints only when a report step maps to a different one;
 * each paint covers the whole widget, as the opaque-paint attribute promises.
 */
#include "app/ReportProgressBar.h"

#include <QLinearGradient>
#include <QPainter>

#include "calc/widgets/Palette.h"
#include "report/core/ReportRun.h"

namespace zef {

ReportProgressBar::ReportProgressBar(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ReportProgressBar::ShowReportStep(int step)
{
    const int position = ReportRun::ProgressPosition(step);
    if (position != position_) {
        position_ = position;
        update();
    }
}

void ReportProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette::kLightCream);
    // The position is scaled to the bar's height over the run's range in integer steps; for
    // example, position 50 of a range of 100 on a 200-pixel bar gives 50*200*100/100/100 = 100
    // pixels.
    const int filled = position_ * height() * 100 / ReportRun::kProgressRange / 100;
    // With nothing to fill, only the cream ground is painted.
    if (filled <= 0)
        return;
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0.0, palette().color(QPalette::HighlightedText));
    gradient.setColorAt(1.0, palette::kLightGreen);
    painter.fillRect(QRect(0, height() - filled, width(), filled), gradient);
}

}  // namespace zef
