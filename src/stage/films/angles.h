// Trigonometry in the scene's terms: degrees, anticlockwise from the right.
#pragma once

#include "scene/geometry.h"

#include <cmath>
#include <numbers>

namespace stage::films {

inline constexpr float degree = std::numbers::pi_v<float> / 180;

inline scene::Vec2 heading(float angle) {
    return {std::cos(angle * degree), std::sin(angle * degree)};
}

inline float angleOf(scene::Vec2 way) {
    return std::atan2(way.y, way.x) / degree;
}

inline scene::Vec2 rotated(scene::Vec2 point, float angle) {
    const auto [cosine, sine] = heading(angle);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace stage::films
