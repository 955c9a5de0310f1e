// Where a picture stands on the screen, for the tests that keep pictures clear of one another and inside the frame.
#pragma once

#include "scene/node.h"

#include <algorithm>
#include <cmath>

namespace tests {

/// A part of a node's frame, in shares of it across and down from its top left corner: by default all of it.
struct Share {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

/// The upright box around that part of a node, turned and scaled with everything that it stands in.
inline scene::Box drawnBox(const scene::Node& node, Share share = {}) {
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const float across : {share.left, share.right}) {
        for (const float down : {share.top, share.bottom}) {
            scene::Vec2 corner{node.size().x * (across - 0.5F), node.size().y * (0.5F - down)};
            for (const scene::Node* level = &node; level; level = level->parent())
                corner = level->toParent(corner);
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y);
            top = std::max(top, corner.y);
        }
    }
    return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
}

/// Whether it shows at all: neither it nor anything that it stands in is hidden or faded out.
inline bool shownAtAll(const scene::Node& node) {
    for (const scene::Node* level = &node; level; level = level->parent()) {
        if (!level->visible() || level->get(scene::Property::opacity) <= 0)
            return false;
    }
    return true;
}

inline bool overlap(const scene::Box& one, const scene::Box& other) {
    return std::abs(one.x - other.x) < (one.width + other.width) / 2 &&
           std::abs(one.y - other.y) < (one.height + other.height) / 2;
}

} // namespace tests
