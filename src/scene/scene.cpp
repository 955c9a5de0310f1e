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
    finger_.look(watchNow());
}

double Scene::landedAt(std::optional<double> stamp) {
    const double now = watchNow();
    if (!stamp || !watch_)
        return now;
    // The device stamps its touches by a clock of its own, which runs at the watch's pace from another start. No touch
    // reaches the game before it landed, so the smallest gap yet seen between a stamp and the watch is the nearest to
    // the true one, and times no finger before it landed. A gap far larger than that is a clock that started anew.
    constexpr double longestDelivery = 5;
    const double gap = now - *stamp;
    if (!stampToWatch_ || gap < *stampToWatch_ || gap > *stampToWatch_ + longestDelivery)
        stampToWatch_ = gap;
    return *stamp + *stampToWatch_;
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

std::weak_ptr<Button> Scene::press(int finger, Vec2 point, std::optional<double> stamp) {
    auto* button = as<Button>(hit(point));
    const double now = landedAt(stamp);
    if (!finger_.land(button, point, now))
        return {};
    std::weak_ptr<Button> handle = button->handle();
    if (const std::shared_ptr<Button> earlier = std::exchange(pressed_[finger], handle).lock())
        earlier->setPressed(false);
    button->setPressed(true);
    if (button->firesOnPress()) {
        button->tap();
        finger_.look(now);
    }
    return handle;
}

void Scene::release(int finger, Vec2 point) {
    const auto held = pressed_.extract(finger);
    // Not kept locked: the tap may take the button away, and every handle to it must lapse then.
    Button* button = held.empty() ? nullptr : held.mapped().lock().get();
    if (!button)
        return;
    button->setPressed(false);
    if (!button->firesOnPress() && button->clickable() && hit(point) == button) {
        button->tap();
        finger_.look(watchNow()); // What the tap brought up may already stand under the finger.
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
