// Points, boxes and colours. The canvas is measured in units, with y pointing up.
#pragma once

#include <cstdint>

namespace scene {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, float factor) {
    return {a.x * factor, a.y * factor};
}

/// A rectangle by its middle and its size.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Box&) const = default;
};

struct Color {
    std::uint32_t rgb = 0;
    float alpha = 1;

    constexpr Color at(float newAlpha) const { return {rgb, newAlpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color transparent{.alpha = 0};

/// What every window shows around the camera.
inline constexpr Vec2 canvasSize{1280, 720};
/// What the widest phones show.
inline constexpr Vec2 wideCanvasSize{1680, 720};

} // namespace scene
