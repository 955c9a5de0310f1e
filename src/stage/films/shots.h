// Actors, effects and shots that many storyboards use.
#pragma once

#include "stage/films/storyboard.h"

namespace stage::films {

inline constexpr float left = -1;
inline constexpr float right = 1;
inline constexpr Outfit armed{.blade = true};
/// Tovan beaten senseless, and Pello in despair over him.
inline constexpr Outfit knockedOut{.head = "figures/tovan_hurt"};
inline constexpr Outfit stricken{.head = "figures/pello_anguished"};
/// The dusk air between the headquarters hall and a giant out in the city, seen through the hall's window.
inline constexpr Outfit cityHaze{.tint = {0xe88a6c, 0.35F}};

/// Somebody who stays where they are.
Actor standing(std::string_view drawing, Vec2 feet, float scale, float facing, std::vector<Act> acts = {},
               Outfit outfit = {}, Layer layer = Layer::near);
/// Somebody who covers that stretch of level ground at an even pace.
Actor crossing(std::string_view drawing, Vec2 from, float toX, float time, float scale, std::vector<Act> acts,
               Outfit outfit = {}, Layer layer = Layer::near);
/// Gallops in a straight line between two keys.
Actor rider(std::string_view drawing, Key from, Key to, const Cycle& seat = pose::ride);

Emitter burst(const Particle& particle, Vec2 at, float time, float scale);
Emitter steamFrom(Vec2 at, float time);
Emitter gasTrail(float from, float until);
Emitter embers();
/// Smoke that rolls up slowly from behind the far roofs of a burning town.
Emitter smokeDrift(float height = 150);
Emitter speedLines(float from, float until);

/// The shot set in the burning town: its smoky air, smoke rolling up behind the far roofs, and these sparks on the
/// wind over all that the shot has of its own.
Shot inTheBurningTown(Shot shot, Emitter sparks = embers());

/// A face before the dimmed place, with `air` drifting behind it.
Shot closeUp(std::string_view place, const Actor& portrait, float length, std::vector<Emitter> air = {embers()});
/// From close by: the soldier flies in from behind the titan and cuts its nape.
Shot napeCut(std::string_view place, std::string_view soldier, std::string_view titan, float scale = 1.45F);

} // namespace stage::films
