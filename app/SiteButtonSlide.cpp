/*
 * Drives the slide with a precise timer whose ticks ask SiteButtonSlideSteps for the next left
 * edge; only the horizontal position changes, and the timer stops itself once the steps report
 * they are no longer running.
 */
#include "app/SiteButtonSlide.h"

#include <QWidget>

namespace zef {

SiteButtonSlide::SiteButtonSlide(QWidget* widget, QObject* parent) : QObject(parent), widget_(widget), timer_(this)
{
    timer_.setInterval(SiteButtonSlideSteps::kTickIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SiteButtonSlide::Tick);
}

void SiteButtonSlide::Restart()
{
    steps_.Restart();
    timer_.start();
}

void SiteButtonSlide::Stop() { timer_.stop(); }

void SiteButtonSlide::Tick()
{
    widget_->move(steps_.Tick(), widget_->y());
    if (!steps_.Running())
        timer_.stop();
}

}  // namespace zef
