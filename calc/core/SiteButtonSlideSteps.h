#pragma once

namespace zef {

// Where the site button stands while it slides in after a calculation, in both windows: a restart
// puts the slide back at -215 without moving the button; then each tick (every 10 ms) adds 2 and
// the button stands there, until after 163 ticks it rests at 111, in the row of the buttons.
// Positions are window pixels at 96 DPI.
class SiteButtonSlideSteps {
public:
    static constexpr int kStartPosition = -215;
    static constexpr int kStepPerTick = 2;
    static constexpr int kTickIntervalMs = 10;
    static constexpr int kTicksPerSlide = 163;
    static constexpr int kEndPosition = kStartPosition + kTicksPerSlide * kStepPerTick;

    // From the beginning, also in the middle of a slide.
    constexpr void Restart()
    {
        position_ = kStartPosition;
        ticksLeft_ = kTicksPerSlide;
    }
    // The next position; once the slide has ended, the resting one.
    constexpr int Tick()
    {
        if (ticksLeft_ > 0) {
            position_ += kStepPerTick;
            --ticksLeft_;
        }
        return position_;
    }
    // Whether a tick is still to come.
    constexpr bool Running() const { return ticksLeft_ > 0; }

private:
    int position_ = kStartPosition;
    int ticksLeft_ = 0;
};

}  // namespace zef
