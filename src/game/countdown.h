// Seconds left on the frame clock, and the whole seconds of them that labels show and rules test.
#pragma once

namespace game {

class Countdown {
public:
    constexpr explicit Countdown(float seconds = 0) : seconds_(seconds) {}

    /// Cut toward zero, so a countdown is over as soon as less than one second remains.
    constexpr int whole() const { return static_cast<int>(seconds_); }
    constexpr bool over() const { return whole() < 1; }
    /// However long the frame, it stops at zero.
    constexpr void run(float frameTime) { seconds_ = frameTime < seconds_ ? seconds_ - frameTime : 0; }

private:
    float seconds_;
};

} // namespace game
