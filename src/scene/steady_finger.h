// A finger that keeps tapping one spot is reading on, not choosing: what comes up under it waits a moment for it.
#pragma once

#include "scene/widgets.h"

#include <functional>
#include <map>
#include <optional>

namespace scene {

/// Remembers where the finger last took a tap and what stood there, and so tells a button that has come up under
/// that finger since (a menu where the dialog box was, the way on where the film played) from what was on view
/// already, which takes every tap. A new button holds the steady finger's taps until it has been up for a second, or
/// until the finger rests; one that spends the player's coins waits for the rest alone. It shows that it waits: it
/// stands dimmed until it will take the finger, and a tap that it holds nudges it.
class SteadyFinger {
public:
    /// A tap after a rest this long was aimed.
    static constexpr float rest = 0.8F;
    /// A button that has been up this long takes even a hurried finger.
    static constexpr float settle = 1.0F;
    /// Taps closer together than this land on one spot.
    static constexpr float spotRadius = 60;
    /// How long a held tap shakes its button, and how far.
    static constexpr float nudgeTime = 0.32F;
    static constexpr float nudgeReach = 9;

    /// Calls its argument with every button that could be hit within the spot's reach of a point.
    using Finder = std::function<void(Vec2 point, float reach, const std::function<void(Button&)>& found)>;

    explicit SteadyFinger(Finder finder) : finder_(std::move(finder)) {}

    /// A finger comes down on the button, or on nothing. Answers whether the button may take it.
    bool land(Button* button, Vec2 point, double now);
    /// After the tap's handlers and after every frame: notes what has come up under the finger and shows what waits.
    void look(double now);
    /// How much longer a steady finger has to rest before the button would take it at that point.
    float restNeeded(Button* button, Vec2 point, double now) const;
    /// Whether a nudge is still shaking a button.
    bool nudging() const { return !nudges_.empty(); }

private:
    struct Spot {
        Vec2 point;
        /// The last tap there, whether or not anything took it.
        double lastTap;
        const Button* took;
        /// What could be hit near the spot, and when it came up; what was on view when the last tap was taken
        /// counts as up for ever.
        std::map<Button*, double> cameUp;
    };

    bool steadyAt(Vec2 point, double now) const;
    /// Up to when the button keeps a steady finger waiting; nothing if it takes every tap.
    std::optional<double> waitsUntil(Button& button, double now) const;
    void aimAt(Vec2 point, double now, const Button* took);
    void showWaiting(bool steady, double now);

    Finder finder_;
    std::optional<Spot> spot_;
    /// When each held tap came.
    std::map<Button*, double> nudges_;
    /// Whether a button stands dimmed.
    bool showing_ = false;
};

} // namespace scene
