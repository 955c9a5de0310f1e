/*
 * Keeps a node's pose, owns its children and converts points between its own coordinates and its
 * parent's. Setting a property reports to a watcher only if the value differs. On the way to the
 * parent a point is scaled, rotated, then shifted; the way back undoes this in reverse.
 */
#include "scene/node.h"

#include <cmath>
#include <numbers>

namespace scene {
namespace {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

Vec2 rotated(Vec2 point, float degrees) {
    const float sine = std::sin(radians(degrees));
    const float cosine = std::cos(radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace

// In the order of `Property`: scales, opacity and visibility start at 1, both angles at 0.
Node::Node(Box box) : pose_{box.x, box.y, 1, 1, 1, 0, 0, 1, 1}, size_{box.width, box.height} {}

Node::~Node() {
    if (watcher_)
        watcher_->nodeDestroyed();
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    tell(Watcher::Change::children);
}

void Node::removeChildren() {
    children_.clear();
    tell(Watcher::Change::children);
}

void Node::set(Property property, float value) {
    float& held = pose_.at(static_cast<std::size_t>(property));
    if (held == value)
        return;
    held = value;
    if (property != Property::visible)
        tell(Watcher::Change::pose);
    else if (parent_)
        parent_->tell(Watcher::Change::children);
}

void Node::moveTo(Vec2 position) {
    set(Property::x, position.x);
    set(Property::y, position.y);
}

bool Node::facesAway() const {
    // `remainder` folds the turn into -180 to 180: 270 becomes -90 and faces away, 300 becomes -60
    // and does not.
    return std::abs(std::remainder(get(Property::turn), 360.0F)) >= 90;
}

Vec2 Node::fromParent(Vec2 point) const {
    const Vec2 upright = rotated(point - position(), -get(Property::rotation));
    return {upright.x / scale().x, upright.y / scale().y};
}

Vec2 Node::toParent(Vec2 point) const {
    return rotated({point.x * scale().x, point.y * scale().y}, get(Property::rotation)) + position();
}

bool Node::covers(Vec2 point) const {
    return std::abs(point.x) < size_.x / 2 && std::abs(point.y) < size_.y / 2;
}

void Node::tell(Watcher::Change change) {
    if (watcher_)
        watcher_->nodeChanged(change);
}

} // namespace scene
