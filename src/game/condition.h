// Conditions on the state of the game, written as data: `quest(tovan) >= 10`.
#pragma once

#include "game/cast.h"

#include <array>
#include <limits>

namespace game {

/// How the last fight, exam or meat search ended.
enum class Outcome { none, win, lose };

/// The three titan-slaying modes, of maps 4, 5 and 6.
enum class Mode { city, wall, headquarters };

inline constexpr int fightEnergy = 30;
inline constexpr int killsToEndMode = 10;

/// A number that can be read off the game.
struct Gauge {
    enum class Kind { nothing, quest, unlocked, energy, kills, outcome, search, firstAnswer, secondAnswer, language };

    Kind kind = Kind::nothing;
    Who who = Who::nobody;
    Mode mode = Mode::city;
};

/// Holds while the gauge is within the range (or, if not `within`, outside it). The default always holds.
struct Condition {
    Gauge gauge{};
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
    bool within = true;

    /// Whether the gauge reading that value meets the condition.
    constexpr bool admits(int value) const { return (least <= value && value <= most) == within; }
};

/// All of these must hold.
using Conditions = std::array<Condition, 4>;

constexpr Condition between(Gauge gauge, int least, int most) {
    return {.gauge = gauge, .least = least, .most = most};
}
constexpr Condition operator==(Gauge gauge, int value) {
    return between(gauge, value, value);
}
constexpr Condition operator!=(Gauge gauge, int value) {
    return {.gauge = gauge, .least = value, .most = value, .within = false};
}
constexpr Condition operator>=(Gauge gauge, int value) {
    return {.gauge = gauge, .least = value};
}
constexpr Condition operator<=(Gauge gauge, int value) {
    return {.gauge = gauge, .most = value};
}

/// How far a character's story has come.
constexpr Gauge quest(Who who) {
    return {.kind = Gauge::Kind::quest, .who = who};
}
constexpr Gauge kills(Mode mode) {
    return {.kind = Gauge::Kind::kills, .mode = mode};
}
/// What pello has told the guard: 0 before he has chosen, then 1 to 3.
inline constexpr Gauge firstAnswer{.kind = Gauge::Kind::firstAnswer};
inline constexpr Gauge secondAnswer{.kind = Gauge::Kind::secondAnswer};

constexpr Condition unlocked(Who who) {
    return Gauge{.kind = Gauge::Kind::unlocked, .who = who} == 1;
}
constexpr Condition outcome(Outcome value) {
    return Gauge{.kind = Gauge::Kind::outcome} == static_cast<int>(value);
}
constexpr Condition search(Outcome value) {
    return Gauge{.kind = Gauge::Kind::search} == static_cast<int>(value);
}
constexpr Condition readingIn(Language language) {
    return Gauge{.kind = Gauge::Kind::language} == static_cast<int>(language);
}
/// Enough energy for a fight.
inline constexpr Condition rested = Gauge{.kind = Gauge::Kind::energy} >= fightEnergy;

} // namespace game
