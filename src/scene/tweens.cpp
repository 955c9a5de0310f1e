/*
 * Moves node properties over time: each advance() first updates every tween, then removes the
 * arrived ones singly and calls their completions.
 */
#include "scene/tweens.h"

#include <algorithm>

namespace scene {

void Tweens::start(Node& node, Property property, float goal, float seconds, Ease ease, Handler completion) {
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.node == &node && tween.property == property; });
    // Sets out from the property's present value, so replacing a half-finished tween causes no
    // jump.
    tweens_.push_back({&node, property, node.get(property), goal, seconds, 0, ease, std::move(completion)});
}

// Tweens keep bare node pointers, so this must run before a node with running tweens is destroyed.
void Tweens::cancel(const Node& node) {
    std::erase_if(tweens_, [&](const Tween& tween) { return tween.node == &node; });
}

void Tweens::advance(float seconds) {
    for (Tween& tween : tweens_) {
        tween.elapsed += seconds;
        tween.node->set(tween.property, eased(tween.ease, tween.from, tween.goal, tween.elapsed / tween.length));
    }
    // A completion may start or cancel tweens, so each arrival is looked for anew.
    const auto arrived = [](const Tween& tween) { return tween.elapsed >= tween.length; };
    for (auto tween = std::ranges::find_if(tweens_, arrived); tween != tweens_.end();
         tween = std::ranges::find_if(tweens_, arrived)) {
        // Taken out before the call, since a completion that starts a tween may reallocate the
        // vector.
        const Handler completion = std::move(tween->completion);
        tweens_.erase(tween);
        if (completion)
            completion();
    }
}

} // namespace scene
