#include "app/SiteButtonSlide.h"

#include <QWidget>

namespace zef {

SiteButtonSlide::SiteButtonSlide(QWidget* widget, QObject* parent) : QObject(parent), widget_(widget), timer_(this)
{
    timer_.setInterval(kTickIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SiteButtonSlide::Tick);
}

void SiteButtonSlide::Restart()
{
    position_ = kStartPosition;
    ticksLeft_ = kTicksPerSlide;
    timer_.start();
}

void SiteButtonSlide::Stop() { timer_.stop(); }

void SiteButtonSlide::Tick()
{
    position_ += kStepPerTick;
    widget_->move(position_, widget_->y());
    if (--ticksLeft_ <= 0)
        timer_.stop();
}

}  // namespace zef
