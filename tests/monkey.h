// Seeded random play: hasty and double taps, long frames, pauses, restarts and a network that comes and goes.
#pragma once

#include "tests/play.h"

#include <random>

namespace tests {

class Monkey {
public:
    /// Without `restarts` the game is never quit, so a dead end cannot hide behind a fresh launch.
    Monkey(Play& play, unsigned seed, bool restarts = true);

    /// Throws if a balance drops below where it started or below 0, a pause loses progress, or a screen leaves no
    /// way on: nothing takes a tap, a long run of taps changes nothing on view, or a far longer one never leaves the
    /// screen (a scene whose end leads back to its start).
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
    /// What a player sees, less the figures that count time or taps.
    std::string sight();

    Play& play_;
    std::mt19937 random_;
    bool restarts_;
    /// A hand-edited save may start in debt, but no tap should take it further.
    int lowestMoney_, lowestEnergy_, lowestCrystal_;
    scene::Vec2 lastTap_;
    std::string lastSight_;
    int tapsWithoutChange_ = 0;
    std::string lastScreen_;
    int tapsOnScreen_ = 0;
};

} // namespace tests
