// The game's colours, type sizes, button skins and tempo.
#pragma once

#include "scene/widgets.h"

namespace stage::theme {

using scene::Color;
using scene::TextStyle;

inline constexpr Color ink{0x161b26};
inline constexpr Color slate{0x33465e};
inline constexpr Color haze{0x9db4c0};
inline constexpr Color parchment{0xf3e7cf};
inline constexpr Color brass{0xd9a441};

/// The view shrinks a long text to fit its box, but never below this.
inline constexpr float smallestText = 22;

inline constexpr TextStyle small{.size = smallestText, .color = parchment};
inline constexpr TextStyle body{.size = 28, .color = parchment};
inline constexpr TextStyle dialog{.size = 32, .color = parchment, .align = TextStyle::Align::topLeft};
inline constexpr TextStyle heading{.size = 36, .color = brass, .bold = true};
inline constexpr TextStyle onInk{.size = 28, .color = parchment, .bold = true};
inline constexpr TextStyle onBrass{.size = 28, .color = ink, .bold = true};
inline constexpr TextStyle overPicture{.size = 44, .color = parchment, .bold = true, .outline = ink};

constexpr TextStyle sized(TextStyle style, float size) {
    style.size = size;
    return style;
}
constexpr TextStyle leftAligned(TextStyle style) {
    style.align = TextStyle::Align::left;
    return style;
}

struct ButtonLook {
    scene::Skin skin;
    TextStyle text;
};

inline constexpr ButtonLook inkButton{{"ui/button_ink", "ui/button_ink_pressed", "ui/button_off", haze}, onInk};
/// For a screen's main action.
inline constexpr ButtonLook brassButton{{"ui/button_brass", "ui/button_brass_pressed", "ui/button_off", haze}, onBrass};
/// For a button that is a picture.
inline constexpr ButtonLook bareButton{{}, onInk};

inline constexpr float screenTime = 0.35F;
inline constexpr float panelTime = 0.3F;
inline constexpr float popupTime = 1.2F;

} // namespace stage::theme
