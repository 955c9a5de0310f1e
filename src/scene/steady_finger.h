// A finger that keeps tapping one spot is reading on, not choosing: what comes up under it waits a moment for it.
#pragma once

#include "scene/widgets.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace scene {

/// Remembers where the finger last took a tap and what stood there, and so tells a button that has come up under
/// that finger since (a menu where the dialog box was, the way on where the film played) from what was on view
/// already, which takes every tap. A new button holds the steady finger's taps for a moment after it has come up, or
/// until the finger rests; one whose tap cannot be undone waits for the rest alone. It shows that it waits: it stands
/// dimmed until it will take the finger, and a tap that it holds nudges it. A button that takes no tap anyway, switched
/// off or locked, shows nothing of this.
class SteadyFinger {
public:
    /// A tap after a rest this long was aimed.
    static constexpr float rest = 0.8F;
    /// No finger that keeps tapping waits longer than this for a button that has come up under it.
    static constexpr float patience = 1.5F;
    /// A button that has been up this long takes even a hurried finger. A finger that has not rested taps again within
    /// one rest, so the first of its taps after this moment comes within `patience`.
    static constexpr float settle = patience - rest;
    /// Taps closer together than this land on one spot.
    static constexpr float spotRadius = 60;
    /// How long a held tap shakes its button, and how far.
    static constexpr float nudgeTime = 0.32F;
    static constexpr float nudgeReach = 9;

    /// Calls its argument with every button that the player sees within the spot's reach of a point.
    using Finder = std::function<void(Vec2 point, float reach, const std::function<void(Button&)>& found)>;

    explicit SteadyFinger(Finder finder) : finder_(std::move(finder)) {}

    /// A finger comes down on the button, or on nothing. Answers whether the button may take it. A locked button that
    /// it was aimed at sways, as one that holds a tap does.
    bool land(Button* button, Vec2 point, double now);
    /// After the tap's handlers and after every frame: notes what has come up under the finger and shows what waits.
    void look(double now);
    /// The finger has been away from the glass, however little the clock has moved: its next tap was aimed, and
    /// meanwhile nothing stands dimmed or sways.
    void wentAway();
    /// How much longer a steady finger has to rest before the button would take it at that point.
    float restNeeded(Button* button, Vec2 point, double now) const;
    /// Whether a nudge is still shaking a button.
    bool nudging() const { return !nudges_.empty(); }

private:
    /// Buttons kept from one frame to the next, by handles that lapse when the button goes.
    using Handle = std::weak_ptr<Button>;
    using ByButton = std::map<Handle, double, std::owner_less<Handle>>;

    struct Spot {
        Vec2 point;
        /// The last tap there, whether or not anything took it.
        double lastTap;
        /// The last tap that something took there was a dialog box's.
        bool readingOn;
        /// What could be hit near the spot, and when it came up; what was on view when the last tap was taken
        /// counts as up for ever.
        ByButton cameUp;
    };

    bool steadyAt(Vec2 point, double now) const;
    /// Up to when the button keeps a steady finger waiting; nothing if it takes every tap.
    std::optional<double> waitsUntil(Button& button, double now) const;
    void aimAt(Vec2 point, double now, bool readingOn);
    void showWaiting(bool steady, double now);

    Finder finder_;
    std::optional<Spot> spot_;
    /// When each held tap came.
    ByButton nudges_;
    /// Whether a button stands dimmed.
    bool showing_ = false;
};

} // namespace scene
