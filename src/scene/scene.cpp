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

Node* topmostAt(Node& node, Vec2 inParent) {
    if (!node.visible() || node.facesAway())
        return nullptr;
    const Vec2 point = node.fromParent(inParent);
    for (std::size_t index = node.children().size(); index-- > 0;) {
        if (Node* found = topmostAt(*node.children()[index], point))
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
}

bool Scene::moving() const {
    return tweens_.running() || finger_.nudging() || std::ranges::any_of(animators_, &Animator::playing);
}

Node* Scene::hit(Vec2 point) {
    Screen* screen = onView();
    const bool onCamera = std::abs(point.x) <= wideCanvasSize.x / 2 && std::abs(point.y) <= wideCanvasSize.y / 2;
    return screen && onCamera ? topmostAt(*screen, point) : nullptr;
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
    const Node* underFinger = hit(point);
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
            (button == underFinger || hit(nearest) == button))
            found(*button);
    });
}

Button* Scene::press(int finger, Vec2 point) {
    auto* button = as<Button>(hit(point));
    if (!finger_.land(button, point, clock_))
        return nullptr;
    if (Button* earlier = std::exchange(pressed_[finger], button))
        earlier->setPressed(false);
    button->setPressed(true);
    if (button->firesOnPress()) {
        button->tap();
        finger_.look(clock_);
    }
    return button;
}

void Scene::release(int finger, Vec2 point) {
    const auto held = pressed_.extract(finger);
    if (held.empty())
        return;
    Button& button = *held.mapped();
    button.setPressed(false);
    if (!button.firesOnPress() && button.clickable() && hit(point) == &button) {
        button.tap();
        finger_.look(clock_); // What the tap brought up may already stand under the finger.
    }
}

void Scene::cancelPresses() {
    for (const auto& [finger, button] : std::exchange(pressed_, {}))
        button->setPressed(false);
}

void forEachVisible(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.visible())
        return;
    visit(node);
    for (const auto& child : node.children())
        forEachVisible(*child, visit);
}

} // namespace scene
