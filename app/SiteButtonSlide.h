#pragma once

#include <QObject>
#include <QTimer>

namespace zef {

// Slides a widget in from the left: a restart puts the slide back at -215 without moving the
// widget; then every 10 ms the position grows by 2 and becomes the widget's left edge, and after
// 163 ticks the widget rests at 111.
class SiteButtonSlide : public QObject {
    Q_OBJECT

public:
    static constexpr int kStartPosition = -215;
    static constexpr int kStepPerTick = 2;
    static constexpr int kTickIntervalMs = 10;
    static constexpr int kTicksPerSlide = 163;
    static constexpr int kEndPosition = kStartPosition + kTicksPerSlide * kStepPerTick;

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
    int position_ = kStartPosition;
    int ticksLeft_ = 0;
};

}  // namespace zef
