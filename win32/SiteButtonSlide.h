#pragma once

namespace zef::win32 {

// Where the site button stands while it slides in: a restart puts the slide back at -215
// without moving the button; then each tick (every 10 ms) adds 2 and the button stands there,
// until after 163 ticks it rests at 111, in the row of the buttons. Positions are at 96 DPI.
class SiteButtonSlide {
public:
    static constexpr int kStartPosition = -215;
    static constexpr int kStepPerTick = 2;
    static constexpr int kTickIntervalMs = 10;
    static constexpr int kTicksPerSlide = 163;
    static constexpr int kEndPosition = kStartPosition + kTicksPerSlide * kStepPerTick;

    void Restart()
    {
        position_ = kStartPosition;
        ticksLeft_ = kTicksPerSlide;
    }
    // The next position; the slide has ended when Running() turns false.
    int Tick()
    {
        if (ticksLeft_ > 0) {
            position_ += kStepPerTick;
            --ticksLeft_;
        }
        return position_;
    }
    bool Running() const { return ticksLeft_ > 0; }

private:
    int position_ = kStartPosition;
    int ticksLeft_ = 0;
};

}  // namespace zef::win32
