// Where each screen lies on the canvas, and what it and its clips are called.
#pragma once

#include "scene/geometry.h"

#include <cmath>
#include <optional>
#include <string>

namespace game {

struct ScreenId {
    /// The columns of the canvas, from left to right.
    enum class Kind { Fight, Action, Story, Map, Event };

    Kind kind;
    std::size_t number;

    constexpr bool operator==(const ScreenId&) const = default;

    /// Columns and rows lie a screen and some room apart, the middle column at x 0 and the first row at y 0.
    static constexpr scene::Vec2 spacing{2000, -1000};
    static constexpr int middleColumn = 2;

    constexpr scene::Vec2 place() const {
        return {spacing.x * static_cast<float>(static_cast<int>(kind) - middleColumn),
                spacing.y * static_cast<float>(number)};
    }
    /// The screen whose place that is, if any: what the camera shows when it stands there.
    static std::optional<ScreenId> at(scene::Vec2 point) {
        const float column = std::round(point.x / spacing.x) + middleColumn;
        const float row = std::round(point.y / spacing.y);
        if (column < 0 || column > static_cast<float>(Kind::Event) || row < 0)
            return std::nullopt;
        if (const ScreenId screen{static_cast<Kind>(column), static_cast<std::size_t>(row)}; screen.place() == point)
            return screen;
        return std::nullopt;
    }

    /// "Action1", which is also the name of the opening clip; with a suffix, another of the screen's clips.
    std::string name(std::string_view suffix = {}) const;
};

namespace grid {

constexpr ScreenId fight(std::size_t number) {
    return {ScreenId::Kind::Fight, number};
}
constexpr ScreenId action(std::size_t number) {
    return {ScreenId::Kind::Action, number};
}
constexpr ScreenId story(std::size_t number) {
    return {ScreenId::Kind::Story, number};
}
constexpr ScreenId map(std::size_t number) {
    return {ScreenId::Kind::Map, number};
}
constexpr ScreenId event(std::size_t number) {
    return {ScreenId::Kind::Event, number};
}

inline constexpr ScreenId hub = action(1);
inline constexpr scene::Vec2 languagePlace{0, 1000};
inline constexpr scene::Vec2 videoPlace{2000, 1000};

} // namespace grid
} // namespace game
