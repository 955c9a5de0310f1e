// The canvas: screens laid out side by side, the camera that picks one, the frame clock and the fingers on the glass.
#pragma once

#include "scene/clip.h"
#include "scene/tweens.h"
#include "scene/widgets.h"

#include <deque>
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

    /// Each finger has its own number. A button fires when the finger that pressed it lifts over it.
    void press(int finger, Vec2 point);
    void release(int finger, Vec2 point);
    void cancelPresses();

    /// A finger that keeps tapping one spot is going through lines, not choosing: a button that has come up under it
    /// since it last took a tap there takes none until the finger has rested. Buttons that count a finger as it lands
    /// are hammered on purpose, and take every tap; a dialog box that follows another goes on with the reading.
    static constexpr float restBeforeNewButton = 0.8F;
    /// Taps closer together than this land on one spot.
    static constexpr float spotRadius = 60;
    /// How much longer the finger has to rest before a tap at this point can be taken. Zero for a tap that would be
    /// taken now, or that nothing would take.
    float restNeededAt(Vec2 point) { return restNeededFor(as<Button>(hit(point)), point); }

private:
    std::deque<Screen> screens_;
    std::deque<Animator> animators_;
    Tweens tweens_;
    Camera camera_;
    Screen* cover_ = nullptr;
    std::map<int, Button*> pressed_;

    struct Tap {
        double at;
        Vec2 point;
        /// The last button that took a tap; a tap that it refused or that nothing took leaves it in place.
        const Button* button;
    };
    double clock_ = 0;
    std::optional<Tap> lastTap_;

    float restNeededFor(const Button* button, Vec2 point) const;
};

/// Calls `visit` for the node and all below it that are not hidden, from the bottom of the picture to the top.
void forEachVisible(Node& node, const std::function<void(Node&)>& visit);

} // namespace scene
