#include "scene/steady_finger.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace scene {
namespace {

/// What stood near the spot when the finger last took a tap there.
constexpr double onViewAlready = -std::numeric_limits<double>::infinity();
/// A button that spends coins never settles: it waits for the finger to rest.
constexpr double never = std::numeric_limits<double>::infinity();

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

bool SteadyFinger::steadyAt(Vec2 point, double now) const {
    return spot_ && distance(point, spot_->point) <= spotRadius && now - spot_->lastTap < rest;
}

std::optional<double> SteadyFinger::waitsUntil(Button& button, double now) const {
    // What a finger hammers on purpose counts every time, and one dialog box after another goes on with the reading.
    if (!spot_ || button.firesOnPress() || (button.readsOn() && spot_->took && spot_->took->readsOn()))
        return std::nullopt;
    const auto found = spot_->cameUp.find(&button);
    if (found != spot_->cameUp.end() && found->second == onViewAlready)
        return std::nullopt;
    if (button.spends())
        return never;
    // Not seen coming up yet: it comes up just now.
    return (found == spot_->cameUp.end() ? now : found->second) + settle;
}

void SteadyFinger::aimAt(Vec2 point, double now, const Button* took) {
    showWaiting(false, now);
    spot_ = Spot{point, now, took, {}};
    finder_(point, spotRadius, [this](Button& button) { spot_->cameUp[&button] = onViewAlready; });
}

bool SteadyFinger::land(Button* button, Vec2 point, double now) {
    const bool steady = steadyAt(point, now);
    if (steady) {
        spot_->lastTap = now;
        look(now);
        if (button)
            spot_->cameUp.try_emplace(button, now);
    }
    const std::optional<double> until = steady && button ? waitsUntil(*button, now) : std::nullopt;
    if (until && now < *until) {
        nudges_[button] = now;
        showWaiting(true, now);
        return false;
    }
    // A finger that has moved or rested has looked at what is there, and so has one that a button has just taken.
    const bool taken = button && button->clickable();
    if (!steady || taken)
        aimAt(point, now, taken ? button : nullptr);
    return taken;
}

void SteadyFinger::look(double now) {
    for (auto nudge = nudges_.begin(); nudge != nudges_.end();) {
        const auto elapsed = static_cast<float>(now - nudge->second);
        if (elapsed >= nudgeTime) {
            nudge->first->setNudge(0);
            nudge = nudges_.erase(nudge);
            continue;
        }
        // Three quick sways that die away: the button has felt the finger and says "not yet".
        const float share = elapsed / nudgeTime;
        nudge->first->setNudge(nudgeReach * std::sin(share * 3 * 2 * std::numbers::pi_v<float>) * (1 - share));
        ++nudge;
    }
    if (!spot_)
        return;
    const bool steady = now - spot_->lastTap < rest;
    if (steady)
        finder_(spot_->point, spotRadius, [&](Button& button) { spot_->cameUp.try_emplace(&button, now); });
    showWaiting(steady, now);
}

void SteadyFinger::showWaiting(bool steady, double now) {
    if (!spot_ || (!steady && !showing_))
        return;
    showing_ = false;
    for (const auto& [button, since] : spot_->cameUp) {
        const std::optional<double> until = waitsUntil(*button, now);
        const bool waiting = steady && until && now < *until;
        button->setWaiting(waiting);
        showing_ |= waiting;
    }
}

float SteadyFinger::restNeeded(Button* button, Vec2 point, double now) const {
    if (!button || !button->clickable() || !steadyAt(point, now))
        return 0;
    const std::optional<double> until = waitsUntil(*button, now);
    if (!until)
        return 0;
    return std::max(0.0F, static_cast<float>(std::min(*until, spot_->lastTap + rest) - now));
}

} // namespace scene
