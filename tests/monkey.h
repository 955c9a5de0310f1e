// Seeded random play: hasty and double taps, long frames, pauses, restarts and a network that comes and goes.
#pragma once

#include "tests/play.h"

#include <random>

namespace tests {

class Monkey {
public:
    Monkey(Play& play, unsigned seed) : play_(play), random_(seed) {}

    /// Throws if the game goes into debt, loses progress over a pause or leaves no way on.
    void tapTimes(int taps);

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

    void tapSomething();
    void letTimePass();
    void meddle();
    void checkPause();
    void checkWayOn();
    void require(bool holds, std::string_view what);

    Play& play_;
    std::mt19937 random_;
    scene::Vec2 lastTap_;
    std::string lastSight_;
    int tapsWithoutChange_ = 0;
};

} // namespace tests
