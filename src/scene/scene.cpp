#include "scene/scene.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

bool takesTaps(const Node& node) {
    using enum Node::Kind;
    const Node::Kind kind = node.kind();
    return kind == button || kind == panel || kind == inputField || kind == dropdown;
}

Node* topmostIn(Node& node, Vec2 inParent, bool evenTurned) {
    if (!node.visible() || (node.facesAway() && !evenTurned))
        return nullptr;
    const Vec2 point = node.fromParent(inParent);
    for (std::size_t index = node.children().size(); index-- > 0;) {
        if (Node* found = topmostIn(*node.children()[index], point, evenTurned))
            return found;
    }
    return takesTaps(node) && node.covers(point) ? &node : nullptr;
}

} // namespace

Screen* Scene::onView() {
    if (cover_)
        return cover_;
    const auto found = std::ranges::find(screens_, camera_.position, &Screen::place);
    return found == screens_.end() ? nullptr : &*found;
}

void Scene::advance(float seconds) {
    clock_ += seconds;
    for (Animator& animator : animators_)
        animator.advance(seconds);
    tweens_.advance(seconds);
    finger_.look(clock_);
    if (watch_)
        frameOnWatch_ = watch_();
}

double Scene::fingerClock() const {
    // The frames are timed by the device too, so the next one comes no earlier than a finger timed this way. Should
    // they stop unannounced, a finger is still never timed further past the last one than a long frame.
    constexpr double longestFrame = 0.1;
    if (!watch_ || !frameOnWatch_)
        return clock_;
    return clock_ + std::clamp(watch_() - *frameOnWatch_, 0.0, longestFrame);
}

void Scene::away() {
    finger_.wentAway();
    frameOnWatch_.reset();
}

bool Scene::moving() const {
    return tweens_.running() || finger_.nudging() || std::ranges::any_of(animators_, &Animator::playing);
}

Node* Scene::hit(Vec2 point) {
    return topmostAt(point, false);
}

Node* Scene::topmostAt(Vec2 point, bool evenTurned) {
    Screen* screen = onView();
    const bool onCamera = std::abs(point.x) <= wideCanvasSize.x / 2 && std::abs(point.y) <= wideCanvasSize.y / 2;
    return screen && onCamera ? topmostIn(*screen, point, evenTurned) : nullptr;
}

Vec2 Scene::middleOf(const Node& node) {
    Vec2 point;
    for (const Node* level = &node; level; level = level->parent())
        point = level->toParent(point);
    return point;
}

Vec2 Scene::sizeOf(const Node& node) {
    Vec2 size = node.size();
    for (const Node* level = &node; level; level = level->parent())
        size = {size.x * std::abs(level->scale().x), size.y * std::abs(level->scale().y)};
    return size;
}

void Scene::buttonsNear(Vec2 point, float reach, const std::function<void(Button&)>& found) {
    Screen* screen = onView();
    if (!screen)
        return;
    // What the finger would hit at a point, and what the player sees there: a card that faces away, or what lies under
    // it, is on view.
    const auto reaches = [this](Vec2 at, const Button* button) {
        return hit(at) == button || topmostAt(at, true) == button;
    };
    const Node* hitUnderFinger = hit(point);
    const Node* seenUnderFinger = topmostAt(point, true);
    forEachVisible(*screen, [&](Node& node) {
        auto* button = as<Button>(&node);
        if (!button)
            return;
        // Its point nearest to the finger, just inside its edge.
        constexpr float inside = 1;
        const Vec2 middle = middleOf(*button);
        const Vec2 half = sizeOf(*button) * 0.5F;
        const Vec2 nearest{std::clamp(point.x, middle.x - half.x + inside, middle.x + half.x - inside),
                           std::clamp(point.y, middle.y - half.y + inside, middle.y + half.y - inside)};
        if (std::hypot(nearest.x - point.x, nearest.y - point.y) <= reach + inside &&
            (button == hitUnderFinger || button == seenUnderFinger || reaches(nearest, button)))
            found(*button);
    });
}

Button* Scene::press(int finger, Vec2 point) {
    auto* button = as<Button>(hit(point));
    const double now = fingerClock();
    if (!finger_.land(button, point, now))
        return nullptr;
    if (const std::shared_ptr<Button> earlier = std::exchange(pressed_[finger], button->handle()).lock())
        earlier->setPressed(false);
    button->setPressed(true);
    if (button->firesOnPress()) {
        button->tap();
        finger_.look(now);
    }
    return button;
}

void Scene::release(int finger, Vec2 point) {
    const auto held = pressed_.extract(finger);
    const std::shared_ptr<Button> button = held.empty() ? nullptr : held.mapped().lock();
    if (!button)
        return;
    button->setPressed(false);
    if (!button->firesOnPress() && button->clickable() && hit(point) == button.get()) {
        button->tap();
        finger_.look(fingerClock()); // What the tap brought up may already stand under the finger.
    }
}

void Scene::cancelPresses() {
    for (const auto& [finger, handle] : std::exchange(pressed_, {})) {
        if (const std::shared_ptr<Button> button = handle.lock())
            button->setPressed(false);
    }
}

void forEachVisible(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.visible())
        return;
    visit(node);
    for (const auto& child : node.children())
        forEachVisible(*child, visit);
}

} // namespace scene
