// Where each screen lies on the canvas, and what it and its clips are called.
#pragma once

#include "scene/geometry.h"

#include <string>

namespace game {

struct ScreenId {
    /// The columns of the canvas, from left to right.
    enum class Kind { Fight, Action, Story, Map, Event };

    Kind kind;
    std::size_t number;

    constexpr bool operator==(const ScreenId&) const = default;

    constexpr scene::Vec2 place() const {
        return {2000 * static_cast<float>(kind) - 4000, -1000 * static_cast<float>(number)};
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
