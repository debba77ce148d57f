#pragma once

#include <QObject>
#include <QTimer>

#include "calc/core/SiteButtonSlideSteps.h"

namespace zef {

// Slides a widget in from the left on a timer: each tick of the site button's slide steps
// becomes the widget's left edge, and the timer stops when the widget has come to rest.
class SiteButtonSlide : public QObject {
    Q_OBJECT

public:
    // Where the widget waits before its first slide.
    static constexpr int kStartPosition = SiteButtonSlideSteps::kStartPosition;

    SiteButtonSlide(QWidget* widget, QObject* parent);

    // Starts the slide from the beginning, also in the middle of one.
    void Restart();
    // Stops the slide where it is.
    void Stop();
    bool IsRunning() const { return timer_.isActive(); }

private:
    void Tick();

    QWidget* widget_;
    QTimer timer_;  // a child, so that its interval can be read back
    SiteButtonSlideSteps steps_;
};

}  // namespace zef
