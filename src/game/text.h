// The game's four languages, and a text that exists in all of them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace game {

enum class Language { rus, eng, portu, spa };

inline constexpr std::array languages{Language::rus, Language::eng, Language::portu, Language::spa};

/// There is no way to make one with a language missing.
class Text {
public:
    constexpr Text(const char* rus, const char* eng, const char* portu, const char* spa)
        : copies_{rus, eng, portu, spa} {}

    constexpr std::string_view operator[](Language language) const {
        return copies_.at(static_cast<std::size_t>(language));
    }

private:
    std::array<const char*, languages.size()> copies_;
};

/// For what needs no translation: a silence, a link.
constexpr Text same(const char* text) {
    return {text, text, text, text};
}

} // namespace game
