#include "scene/steady_finger.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace scene {
namespace {

/// What stood near the spot when the finger last took a tap there.
constexpr double onViewAlready = -std::numeric_limits<double>::infinity();
/// A button whose tap cannot be undone never settles: it waits for the finger to rest.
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
    if (!spot_ || button.firesOnPress() || (button.readsOn() && spot_->readingOn))
        return std::nullopt;
    const auto found = spot_->cameUp.find(button.handle());
    if (found != spot_->cameUp.end() && found->second == onViewAlready)
        return std::nullopt;
    if (button.irrevocable())
        return never;
    // Not seen coming up yet: it comes up just now.
    return (found == spot_->cameUp.end() ? now : found->second) + settle;
}

void SteadyFinger::aimAt(Vec2 point, double now, bool readingOn) {
    showWaiting(false, now);
    spot_ = Spot{point, now, readingOn, {}};
    finder_(point, spotRadius, [this](Button& button) { spot_->cameUp[button.handle()] = onViewAlready; });
}

bool SteadyFinger::land(Button* button, Vec2 point, double now) {
    const bool steady = steadyAt(point, now);
    if (steady) {
        spot_->lastTap = now;
        look(now);
        if (button)
            spot_->cameUp.try_emplace(button->handle(), now);
    }
    // A button that is switched off or locked takes no finger, so it has none to hold either.
    const bool live = button && button->clickable();
    // One that a clip has locked keeps its look, so a tap aimed at it sways it, and the player sees that it came too
    // soon. A steady finger reads on or hammers rather than aims, and a dialog box is the line being read: neither
    // shakes the lock.
    if (!steady && button && !live && button->enabled() && !button->readsOn())
        nudges_[button->handle()] = now;
    const std::optional<double> until = steady && live ? waitsUntil(*button, now) : std::nullopt;
    if (until && now < *until) {
        nudges_[button->handle()] = now;
        showWaiting(true, now);
        return false;
    }
    // A finger that has moved or rested has looked at what is there, and so has one that a button has just taken.
    if (!steady || live)
        aimAt(point, now, live && button->readsOn());
    return live;
}

void SteadyFinger::look(double now) {
    for (auto nudge = nudges_.begin(); nudge != nudges_.end();) {
        const std::shared_ptr<Button> button = nudge->first.lock();
        const auto elapsed = static_cast<float>(now - nudge->second);
        if (!button || elapsed >= nudgeTime) {
            if (button)
                button->setNudge(0);
            nudge = nudges_.erase(nudge);
            continue;
        }
        // Three quick sways that die away: the button has felt the finger and says "not yet".
        const float share = elapsed / nudgeTime;
        button->setNudge(nudgeReach * std::sin(share * 3 * 2 * std::numbers::pi_v<float>) * (1 - share));
        ++nudge;
    }
    if (!spot_)
        return;
    const bool steady = now - spot_->lastTap < rest;
    if (steady)
        finder_(spot_->point, spotRadius, [&](Button& button) { spot_->cameUp.try_emplace(button.handle(), now); });
    showWaiting(steady, now);
}

void SteadyFinger::wentAway() {
    for (const auto& [handle, since] : std::exchange(nudges_, {})) {
        if (const std::shared_ptr<Button> button = handle.lock())
            button->setNudge(0);
    }
    if (spot_) {
        for (const auto& [handle, since] : spot_->cameUp) {
            if (const std::shared_ptr<Button> button = handle.lock())
                button->setWaiting(false);
        }
    }
    spot_.reset();
    showing_ = false;
}

void SteadyFinger::showWaiting(bool steady, double now) {
    if (!spot_ || (!steady && !showing_))
        return;
    showing_ = false;
    for (auto noted = spot_->cameUp.begin(); noted != spot_->cameUp.end();) {
        const std::shared_ptr<Button> button = noted->first.lock();
        if (!button) {
            noted = spot_->cameUp.erase(noted);
            continue;
        }
        const std::optional<double> until = button->clickable() ? waitsUntil(*button, now) : std::nullopt;
        const bool waiting = steady && until && now < *until;
        button->setWaiting(waiting);
        showing_ |= waiting;
        ++noted;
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
