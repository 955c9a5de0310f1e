/*
 * Builds a screen's name from its kind, number and a suffix, and prints numbers into labels
 * through a buffer that needs no heap for short texts.
 */
#include "game/refs.h"

#include <fmt/format.h>

namespace game {

std::string ScreenId::name(std::string_view suffix) const {
    constexpr EnumArray<Kind, std::string_view, 5> stems{{"Fight", "Action", "Story", "Map", "Event"}};
    return fmt::format("{}{}{}", stems[kind], number, suffix);
}

void print(scene::Label& label, std::string_view format, int number) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), fmt::runtime(format), number);
    label.setText({text.data(), text.size()});
}

} // namespace game
