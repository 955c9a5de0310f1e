// The tree of things on a screen. A plain node is a group: it only places, shows and hides its children.
#pragma once

#include "scene/geometry.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace scene {

/// What clips and tweens can move. Angles are in degrees: `rotation` is anticlockwise in the plane of the screen,
/// `turn` is about the node's vertical axis. `scale` multiplies both `scaleX` and `scaleY`.
enum class Property { x, y, scale, scaleX, scaleY, rotation, turn, opacity, visible };

/// Whoever draws a node is told when it really changes.
class Watcher {
public:
    enum class Change { pose, content, children };

    virtual ~Watcher() = default;
    virtual void nodeChanged(Change change) = 0;
    virtual void nodeDestroyed() = 0;
};

class Node {
public:
    enum class Kind { group, fill, image, panel, label, button, inputField, dropdown, video };

    explicit Node(Box box = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    virtual Kind kind() const { return Kind::group; }

    /// Later children lie on top of earlier ones.
    template <class T = Node, class... Arguments>
    T& add(Box box = {}, Arguments&&... arguments) {
        auto child = std::make_unique<T>(box, std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }
    void removeChildren();
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    float get(Property property) const { return pose_.at(static_cast<std::size_t>(property)); }
    void set(Property property, float value);

    Vec2 size() const { return size_; }
    Vec2 position() const { return {get(Property::x), get(Property::y)}; }
    Vec2 scale() const { return Vec2{get(Property::scaleX), get(Property::scaleY)} * get(Property::scale); }
    void moveTo(Vec2 position);

    bool visible() const { return get(Property::visible) > 0; }
    void setVisible(bool visible) { set(Property::visible, visible ? 1 : 0); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool facesAway() const;

    Vec2 fromParent(Vec2 point) const;
    Vec2 toParent(Vec2 point) const;
    /// Whether a point in the node's own coordinates lies within its size.
    bool covers(Vec2 point) const;
    Node* parent() const { return parent_; }

    void watch(Watcher* watcher) { watcher_ = watcher; }

protected:
    template <class Field, class Value>
    void assign(Field& field, const Value& value) {
        if (field == value)
            return;
        field = value;
        tell(Watcher::Change::content);
    }

private:
    void adopt(std::unique_ptr<Node> child);
    void tell(Watcher::Change change);

    std::array<float, 9> pose_;
    Vec2 size_;
    Node* parent_ = nullptr;
    Watcher* watcher_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

/// The node as a `T`, or null if it is of another kind.
template <class T>
T* as(Node* node) {
    return dynamic_cast<T*>(node);
}

} // namespace scene
