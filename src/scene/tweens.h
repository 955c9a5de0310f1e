// Moves of one property from wherever it stands to a goal, with a step to take on arrival.
#pragma once

#include "scene/ease.h"
#include "scene/node.h"

#include <functional>

namespace scene {

class Tweens {
public:
    using Handler = std::function<void()>;

    /// Replaces a running tween of the same property, whose completion is then never called.
    void start(Node& node, Property property, float goal, float seconds, Ease ease, Handler completion = {});
    /// Stops every tween of the node where it stands, without its completion.
    void cancel(const Node& node);
    void advance(float seconds);

    bool running() const { return !tweens_.empty(); }

private:
    struct Tween {
        Node* node;
        Property property;
        float from;
        float goal;
        float length;
        float elapsed;
        Ease ease;
        Handler completion;
    };

    std::vector<Tween> tweens_;
};

} // namespace scene
