// The canvas: screens laid out side by side, the camera that picks one, the frame clock and the fingers on the glass.
#pragma once

#include "scene/clip.h"
#include "scene/steady_finger.h"
#include "scene/tweens.h"
#include "scene/widgets.h"

#include <deque>
#include <memory>
#include <optional>

namespace scene {

struct Camera {
    Vec2 position;
};

class Screen : public Node {
public:
    explicit Screen(std::string name, Vec2 place = {}) : name_(std::move(name)), place_(place) {}

    const std::string& name() const { return name_; }
    /// Where the camera has to be to see it.
    Vec2 place() const { return place_; }

private:
    std::string name_;
    Vec2 place_;
};

class Scene {
public:
    Screen& addScreen(std::string name, Vec2 place) { return screens_.emplace_back(std::move(name), place); }
    Animator& addAnimator() { return animators_.emplace_back(); }

    Camera& camera() { return camera_; }
    Tweens& tweens() { return tweens_; }
    std::deque<Screen>& screens() { return screens_; }
    /// While this is set it is on view, wherever the camera is.
    void cover(Screen* screen) { cover_ = screen; }
    /// Null if the camera looks at nothing.
    Screen* onView();

    void advance(float seconds);
    /// Whether a clip or a tween is running anywhere.
    bool moving() const;

    /// The topmost button, panel or control at a point about the camera, whether or not it would act.
    Node* hit(Vec2 point);
    /// The middle of a node, about the camera.
    static Vec2 middleOf(const Node& node);
    /// How large a node is drawn, with the scales of all it stands in.
    static Vec2 sizeOf(const Node& node);

    /// Each finger has its own number. A button fires when the finger that pressed it lifts over it. Answers the button
    /// that took the finger, if any, by a handle that lapses if the tap takes the button away. `stamp` is the time at
    /// which the device saw the finger land, in seconds on a clock of its own; without one the finger lands now.
    std::weak_ptr<Button> press(int finger, Vec2 point, std::optional<double> stamp = std::nullopt);
    void release(int finger, Vec2 point);
    void cancelPresses();
    /// On a device a finger lands between frames, and may reach the game a while after, say once a stall is over. The
    /// watch tells the time in seconds; the frames and the fingers are timed by it, a finger where it landed. Without
    /// a watch, as for a player on the frame clock alone, both go by the frame clock and a finger lands as it comes.
    /// Times on another clock mean nothing on this one, so a finger is as good as away from the glass.
    void timeFingersBy(std::function<double()> watch) {
        watch_ = std::move(watch);
        stampToWatch_.reset();
        finger_.wentAway();
    }
    /// The device has been away, however little the clock has moved: every finger has rested since.
    void away() { finger_.wentAway(); }

    /// How much longer a finger that keeps tapping has to rest before a tap at this point can be taken. Zero for a tap
    /// that would be taken now, or that nothing would take.
    float restNeededAt(Vec2 point) { return finger_.restNeeded(as<Button>(hit(point)), point, watchNow()); }

private:
    std::deque<Screen> screens_;
    std::deque<Animator> animators_;
    Tweens tweens_;
    Camera camera_;
    Screen* cover_ = nullptr;
    std::map<int, std::weak_ptr<Button>> pressed_;
    double clock_ = 0;
    std::function<double()> watch_;
    /// What to add to a finger's stamp to have the time on the watch at which it landed.
    std::optional<double> stampToWatch_;
    SteadyFinger finger_{[this](Vec2 point, float reach, const auto& found) { buttonsNear(point, reach, found); }};

    /// The time by which the fingers go now.
    double watchNow() const { return watch_ ? watch_() : clock_; }
    /// When, on the watch, a finger that reaches the game now landed.
    double landedAt(std::optional<double> stamp);
    /// The topmost button, panel or control drawn at a point about the camera. A card that faces away takes no tap,
    /// yet the player sees it there; `evenTurned` finds it.
    Node* topmostAt(Vec2 point, bool evenTurned);
    /// Each button on view that the player sees somewhere within reach of the point, uncovered, though it may face
    /// away.
    void buttonsNear(Vec2 point, float reach, const std::function<void(Button&)>& found);
};

/// Calls `visit` for the node and all below it that are not hidden, from the bottom of the picture to the top.
void forEachVisible(Node& node, const std::function<void(Node&)>& visit);

} // namespace scene
