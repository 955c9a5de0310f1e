/*
 * Puts together, as plain values, the actors, emitters and shots that films share; nothing is
 * drawn until a Set reads them. The helpers build on one another: `crossing` extends `standing`,
 * and napeCut joins `standing`, `burst` and `gasTrail` into a whole shot, while inTheBurningTown
 * adds to a shot that is already finished. Drawings and places are held as views, so their text
 * must outlive the shot.
 */
#include "stage/films/shots.h"

namespace stage::films {

Actor standing(std::string_view drawing, Vec2 feet, float scale, float facing, std::vector<Act> acts, Outfit outfit,
               Layer layer) {
    return {.drawing = drawing,
            .layer = layer,
            .outfit = outfit,
            .keys = {{.x = feet.x, .y = feet.y, .scale = scale, .facing = facing}},
            .acts = std::move(acts)};
}

Actor crossing(std::string_view drawing, Vec2 from, float toX, float time, float scale, std::vector<Act> acts,
               Outfit outfit, Layer layer) {
    Actor actor = standing(drawing, from, scale, toX < from.x ? left : right, std::move(acts), outfit, layer);
    // Names only `x`, so height, scale and facing hold from the first key. Equal ends count as
    // going right.
    actor.keys.push_back({.time = time, .x = toX, .ease = Ease::linear});
    return actor;
}

Actor rider(std::string_view drawing, Key from, Key to, const Cycle& seat) {
    // The ease belongs to the key that is travelled to, so this replaces whatever the caller put
    // into `to`.
    to.ease = Ease::linear;
    return {.drawing = drawing,
            .outfit = {.blade = true, .mount = Mount::galloping},
            .keys = {from, to},
            .acts = {{0, seat}}};
}

Emitter burst(const Particle& particle, Vec2 at, float time, float scale) {
    return {.particle = particle, .at = at, .area = {60, 20}, .scale = scale, .from = time, .burst = true};
}

Emitter steamFrom(Vec2 at, float time) {
    return {.particle = fx::steam, .at = at, .area = {260, 30}, .wind = {20, 50}, .from = time, .behind = true};
}

Emitter gasTrail(float from, float until) {
    return {.particle = fx::gas, .count = 12, .from = from, .until = until, .behind = true};
}

Emitter embers() {
    return {.particle = fx::embers, .at = {0, -120}, .area = {1300, 300}, .wind = {-70, 30}, .count = 12};
}

Emitter smokeDrift(float height) {
    return {.particle = fx::smoke,
            .layer = Layer::sky,
            .at = {0, height},
            .area = {1800, 200},
            .wind = {-28, 8},
            .count = 5,
            .scale = 2.2F,
            .tint = {0x3a1410, 0.5F}};
}

Emitter speedLines(float from, float until) {
    return {.particle = fx::speed, .layer = Layer::screen, .count = 2, .from = from, .until = until};
}

Shot inTheBurningTown(Shot shot, Emitter sparks) {
    shot.air = air::burning;
    // The smoke goes before the shot's own emitters in the list and the sparks after them. `shot`
    // is a copy, so the caller's stays as it was.
    shot.emitters.insert(shot.emitters.begin(), smokeDrift());
    shot.emitters.push_back(sparks);
    return shot;
}

Shot closeUp(std::string_view place, const Actor& portrait, float length, std::vector<Emitter> air) {
    return {.place = place,
            .length = length,
            .mood = mood::gloom,
            .camera = {{.x = -60, .zoom = 1.4F}, {.time = length, .x = 40, .zoom = 1.5F}},
            .actors = {portrait},
            .emitters = std::move(air)};
}

Shot napeCut(std::string_view place, std::string_view soldier, std::string_view titan, float scale) {
    // Height of the cut above the titan's feet at scale 1. Taking it times `scale` from 16 keeps
    // the cut at y 16 for any scale: 1.45 puts the feet at 16 - 1036.75 = -1020.75, and the sparks
    // at y 20 still meet it. The slash eases in from 1 to 1.1 seconds, when shake and flash begin.
    constexpr float napeHeight = 715;
    return {
        .place = place,
        .length = 2.6F,
        .camera = {{.x = 100, .y = 60, .zoom = 1.3F}, {.time = 2.6F, .x = -30, .y = 40, .zoom = 1.15F}},
        .actors = {standing(titan, {0, 16 - napeHeight * scale}, scale, left,
                            {{0, pose::idle}, {1.25F, pose::stagger, 0.5F}}),
                   {.drawing = soldier,
                    .outfit = armed,
                    .keys = {{.x = 640, .y = 100, .scale = 0.75F, .facing = left},
                             {.time = 1.1F, .x = 70, .y = -50, .ease = Ease::linear},
                             {.time = 1.35F, .x = 50, .y = -55, .ease = Ease::linear},
                             {.time = 2.6F, .x = -620, .y = -90, .arc = 150, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {0.4F, pose::windUp, 0.4F}, {1, pose::slash, 0.1F}, {1.7F, pose::fly}},
                    .lines = {{.anchor = {-20, 0}, .from = 0, .until = 1}},
                    .trail = gasTrail(0, 2.6F)}},
        .emitters = {burst(fx::sparks, {-45, 20}, 1.1F, 1.4F), burst(fx::clay, {-45, 20}, 1.15F, 0.8F)},
        .shakes = {{.time = 1.1F, .strength = 18}},
        .flashes = {{.time = 1.1F, .length = 0.2F}},
    };
}

} // namespace stage::films
