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
}

bool Scene::moving() const {
    return tweens_.running() || std::ranges::any_of(animators_, &Animator::playing);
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

float Scene::restNeededFor(const Button* button, Vec2 point) const {
    if (!lastTap_ || std::hypot(point.x - lastTap_->point.x, point.y - lastTap_->point.y) > spotRadius)
        return 0;
    const Button* last = lastTap_->button;
    if (!button || !button->clickable() || button == last || button->firesOnPress() ||
        (button->readsOn() && last && last->readsOn()))
        return 0;
    return std::max(0.0F, restBeforeNewButton - static_cast<float>(clock_ - lastTap_->at));
}

void Scene::press(int finger, Vec2 point) {
    auto* button = as<Button>(hit(point));
    const bool taken = button && button->clickable() && restNeededFor(button, point) <= 0;
    // Only a tap that is taken changes the finger's button, so that a steady rhythm keeps being refused by whatever
    // came up under it.
    const Button* last = lastTap_ ? lastTap_->button : nullptr;
    lastTap_ = Tap{clock_, point, taken ? button : last};
    if (!taken)
        return;
    if (Button* earlier = std::exchange(pressed_[finger], button))
        earlier->setPressed(false);
    button->setPressed(true);
    if (button->firesOnPress())
        button->tap();
}

void Scene::release(int finger, Vec2 point) {
    const auto held = pressed_.extract(finger);
    if (held.empty())
        return;
    Button& button = *held.mapped();
    button.setPressed(false);
    if (!button.firesOnPress() && button.clickable() && hit(point) == &button)
        button.tap();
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
