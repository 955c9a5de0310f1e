// Selra's story.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

#include <algorithm>

namespace stage::films {
namespace {

Emitter drift(const Particle& particle) {
    return {.particle = particle, .at = {100, 160}, .area = {1400, 360}, .wind = {-110, -30}, .count = 14};
}

/// Head and shoulders only: her open hand would look too calm in a fight.
Actor alarmed(float x, float facing) {
    return {.drawing = "cast/selra_speaking",
            .layer = Layer::screen,
            .keys = {{.x = x, .y = -400, .scale = 2.1F, .facing = facing}, {.time = 1.6F, .y = -425, .scale = 2.2F}}};
}

Film selraScarf() {
    constexpr std::string_view place = "places/open_field";
    const Shot alone{
        .place = place,
        .length = 4,
        .opening = Opening::fade,
        .mood = mood::memory,
        .camera = {{.zoom = 1.02F}, {.time = 4, .x = 40, .y = -50, .zoom = 1.25F}},
        .actors = {standing("figures/child_selra", {130, -280}, 0.8F, left, {{0, pose::sit}, {3, pose::bowed, 0.8F}}),
                   crossing("figures/child_tovan", {-700, -280}, -90, 3.4F, 0.8F,
                            {{0, pose::walk}, {3.3F, pose::idle}}),
                   crossing("figures/scarf", {-740, -135}, -130, 3.4F, 0.5F, {})},
        .emitters = {drift(fx::leaves)},
    };
    constexpr Pose wrap{6, 0, {80, 100}, {84, 104}};
    const Shot gift{
        .place = place,
        .length = 3.6F,
        .mood = mood::memory,
        .camera = {{.y = -80, .zoom = 1.4F}, {.time = 3.6F, .x = 20, .y = -70, .zoom = 1.6F}},
        .actors = {standing("figures/child_selra", {130, -300}, 1.05F, left,
                            {{0, pose::bowed}, {1.2F, pose::stand, 0.8F}}),
                   {.drawing = "figures/child_tovan",
                    .keys = {{.x = -110, .y = -300, .scale = 1.05F},
                             {.time = 1.3F, .x = -110},
                             {.time = 2, .x = 10},
                             {.time = 2.7F, .x = 10},
                             {.time = 3.3F, .x = -60}},
                    .acts = {{0, pose::idle}, {0.4F, pose::offer, 0.7F}, {1.3F, wrap, 0.7F}, {2.7F, pose::idle, 0.6F}}},
                   {.drawing = "figures/scarf",
                    .keys = {{.x = -165, .y = -150, .scale = 0.6F, .rotation = 15},
                             {.time = 0.4F, .x = -165, .y = -150, .rotation = 15},
                             {.time = 1.1F, .x = -25, .y = -170, .rotation = 80},
                             {.time = 1.3F, .x = -25, .y = -170, .rotation = 80},
                             {.time = 2, .x = 115, .y = -120, .rotation = 90},
                             {.time = 2.7F, .x = 168, .y = -78, .rotation = 160}}}},
        .emitters = {drift(fx::leaves)},
    };
    constexpr Pose touchScarf{0, 4, {20, 160}};
    const Shot warmth{
        .place = place,
        .length = 2.6F,
        .mood = mood::memory.at(0.2F),
        .camera = {{.x = -10, .zoom = 1.4F}, {.time = 2.6F, .x = 70, .y = 20, .zoom = 1.55F}},
        .actors = {standing("figures/child_tovan", {-170, -530}, 2, right),
                   standing("figures/child_selra", {150, -530}, 2, left, {{0, pose::stand}, {0.5F, touchScarf, 0.9F}}),
                   {.drawing = "figures/scarf",
                    .keys = {{.x = 225, .y = -105, .scale = 1.15F, .rotation = 160},
                             {.time = 1.3F, .y = -92, .rotation = 168},
                             {.time = 2.6F, .y = -102, .rotation = 162}}}},
        .emitters = {drift(fx::leaves)},
    };
    Shot grown = closeUp("places/class_room", face("cast/selra_listening", -60), 3, {drift(fx::embers)});
    grown.opening = Opening::flash;
    return {"selra_scarf", {alone, gift, warmth, grown}};
}

Film selraEnd() {
    constexpr std::string_view place = "places/parade_ground";
    const Emitter torchSparks{.particle = fx::embers, .at = {0, -60}, .area = {1200, 200}, .count = 14};
    // Five from each side: the best of the year, with a nameless cadet to make up the ten.
    const auto rank = [](std::initializer_list<std::string_view> cadets, float facing, float from, float scale) {
        std::vector<Actor> row;
        float x = from;
        for (const std::string_view cadet : cadets) {
            row.push_back(crossing(cadet, {x - facing * 260, -300}, x, 2.2F, scale,
                                   {{0, pose::walk}, {2.1F, pose::stand}, {2.6F, pose::salute, 0.4F}}, armed));
            x -= facing * 150 * scale;
        }
        return row;
    };

    const Shot summons{
        .place = place,
        .length = 2.6F,
        .opening = Opening::fade,
        .camera = {{.y = 110, .zoom = 1.5F}, {.time = 2.6F, .y = 0, .zoom = 1.05F}},
        .emitters = {torchSparks},
    };
    Shot forward{
        .place = place,
        .length = 4.6F,
        .camera = {{.zoom = 1}, {.time = 4.6F, .y = -20, .zoom = 1.06F}},
        .actors = rank({"figures/selra", "figures/gorrik", "figures/hamrik", "figures/lisset", "figures/tovan"}, right,
                       -80, 0.76F),
        .emitters = {torchSparks},
    };
    std::ranges::copy(
        rank({"figures/marrek", "figures/tamsk", "figures/bretta", "figures/pello", "figures/cadet"}, left, 80, 0.76F),
        std::back_inserter(forward.actors));
    const Shot oath{
        .place = place,
        .length = 2.8F,
        .camera = {{.y = 30, .zoom = 1.3F}, {.time = 2.8F, .zoom = 1.45F}},
        .actors =
            {standing("figures/pello", {-290, -270}, 1, right, {{0, pose::salute}, {0.9F, pose::rally, 0.4F}}, armed),
             standing("figures/tovan", {290, -270}, 1.05F, left, {{0, pose::salute}, {0.6F, pose::rally, 0.4F}}, armed),
             standing("figures/selra", {0, -290}, 1.1F, right, {{0, pose::salute}, {0.7F, pose::rally, 0.4F}}, armed)},
        .emitters = {torchSparks},
    };
    return {"selra_end",
            {summons, closeUp(place, face("cast/instructor_speaking", 150, left), 1.8F), forward,
             closeUp(place, face("cast/selra_listening", -140), 1.6F), oath}};
}

std::vector<Actor> trappedTownsfolk(const Cycle& act, float facing) {
    return {standing("figures/townsman", {290, -295}, 0.76F, facing, {{0, act}}),
            standing("figures/townswoman", {420, -305}, 0.74F, facing, {{0, act}}),
            standing("figures/townsman", {550, -290}, 0.7F, facing, {{0, act}})};
}

Film selraTitan() {
    const Shot flight{
        .place = "places/gate",
        .length = 3.4F,
        .opening = Opening::fade,
        .camera = {{.x = -150, .zoom = 1.25F}, {.time = 3.4F, .x = 160, .y = -50}},
        .actors =
            {crossing("figures/townsman", {-420, -285}, 330, 2.6F, 0.7F, {{0, pose::run}, {2.5F, pose::struggle}}),
             crossing("figures/townswoman", {-260, -295}, 450, 2.4F, 0.7F, {{0, pose::run}, {2.3F, pose::struggle}}),
             crossing("figures/townswoman", {-680, -300}, 180, 3.2F, 0.66F, {{0, pose::run}, {3.1F, pose::cower}})},
        .emitters = {embers()},
        .shakes = {{.time = 1, .strength = 6}, {.time = 2, .strength = 9}, {.time = 3, .strength = 12}},
    };
    Shot menace{
        .place = "places/gate",
        .length = 3.2F,
        .camera = {{.zoom = 1.02F}, {.time = 3.2F, .x = 50, .zoom = 1.1F}},
        .actors = trappedTownsfolk(pose::cower, left),
        .emitters = {embers()},
        .shakes = {{.time = 0.5F, .strength = 10}, {.time = 1.5F, .strength = 10}},
    };
    menace.actors.push_back(
        crossing("titans/city1", {-640, -290}, -170, 2.4F, 0.72F, {{0, pose::lumber}, {2.2F, pose::reachDown, 0.8F}}));
    Shot rescue{
        .place = "places/gate",
        .length = 2.6F,
        .camera = {{.x = -40, .zoom = 1.1F}, {.time = 2.6F, .x = 40, .y = -10}},
        .actors = trappedTownsfolk(pose::cower, left),
        .emitters = {embers(), speedLines(0, 0.9F), burst(fx::dust, {150, -300}, 1, 0.7F)},
        .shakes = {{.time = 1, .strength = 8}},
    };
    rescue.actors.push_back(
        standing("titans/city1", {-330, -290}, 0.72F, right, {{0, pose::reachDown}, {1, pose::roar, 0.6F}}));
    rescue.actors.push_back({.drawing = "figures/selra",
                             .outfit = armed,
                             .keys = {{.x = 620, .y = 260, .scale = 0.85F, .facing = left},
                                      {.time = 1, .x = 130, .y = -305, .arc = -60, .ease = Ease::linear}},
                             .acts = {{0, pose::swing}, {0.9F, pose::crouch, 0.1F}, {1.5F, pose::ready, 0.4F}},
                             .lines = {{.anchor = {200, 420}, .until = 0.9F}},
                             .trail = gasTrail(0, 1)});
    return {"selra_titan", {flight, menace, closeUp("places/gate", alarmed(160, left), 1.4F), rescue}};
}

Film selraTitan2() {
    const Shot vault{
        .place = "places/gate",
        .length = 2.6F,
        .opening = Opening::fade,
        .camera = {{.x = 60, .y = -20, .zoom = 1.12F}, {.time = 2.6F, .x = -60, .y = 0, .zoom = 1.04F}},
        .actors =
            {standing("titans/city1", {-250, -290}, 0.7F, right, {{0, pose::rearBack}, {0.7F, pose::reachDown, 0.3F}}),
             {.drawing = "figures/selra",
              .outfit = armed,
              .keys = {{.x = 170, .y = -300, .scale = 0.7F, .facing = left},
                       {.time = 0.7F, .x = 150, .y = -300},
                       {.time = 1.3F, .x = 60, .y = 60, .ease = Ease::out},
                       {.time = 2.6F, .x = -640, .y = 60, .arc = 50, .ease = Ease::linear}},
              .acts = {{0, pose::ready}, {0.4F, pose::crouch, 0.15F}, {0.7F, pose::leap, 0.12F}, {1.3F, pose::fly}},
              .lines = {{.anchor = {-520, 330}, .from = 0.6F, .until = 2}},
              .trail = gasTrail(0.7F, 2.6F)}},
        .emitters = {embers(), burst(fx::dust, {120, -290}, 1, 0.7F), burst(fx::rubble, {120, -250}, 1, 0.8F)},
        .shakes = {{.time = 1, .strength = 14}},
    };
    // She has gone over its head, so she comes back at the nape from the left.
    const Shot cut{
        .place = "places/gate",
        .length = 2.2F,
        .camera = {{.x = -160, .y = 60, .zoom = 1.35F}, {.time = 2.2F, .x = 0, .y = 40, .zoom = 1.2F}},
        .actors = {standing("titans/city1", {-40, -1050}, 1.45F, right, {{0, pose::idle}, {1.1F, pose::stagger, 0.5F}}),
                   {.drawing = "figures/selra",
                    .outfit = armed,
                    .keys = {{.x = -680, .y = 40, .scale = 0.8F},
                             {.time = 0.9F, .x = -190, .y = -70, .ease = Ease::linear},
                             {.time = 1.2F, .x = -160, .y = -75, .ease = Ease::linear},
                             {.time = 2.2F, .x = 480, .y = -10, .arc = 90, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {0.3F, pose::windUp, 0.4F}, {0.8F, pose::slash, 0.1F}, {1.5F, pose::fly}},
                    .lines = {{.anchor = {-20, -20}, .from = 0, .until = 0.8F}},
                    .trail = gasTrail(0, 2.2F)}},
        .emitters = {burst(fx::sparks, {-10, -10}, 0.9F, 1.4F), burst(fx::clay, {-10, -10}, 0.95F, 0.7F)},
        .shakes = {{.time = 0.9F, .strength = 18}},
        .flashes = {{.time = 0.9F, .length = 0.2F}},
    };
    Shot fall{
        .place = "places/gate",
        .length = 4.4F,
        .camera = {{.x = -30, .zoom = 1.05F}, {.time = 4.4F, .x = 60, .y = -40, .zoom = 1.15F}},
        .actors = trappedTownsfolk(pose::cower, left),
        .emitters = {steamFrom({-300, -170}, 1.5F), burst(fx::dust, {-200, -280}, 1.5F, 1.4F),
                     burst(fx::clay, {-250, -200}, 1.5F, 1)},
        .shakes = {{.time = 1.5F, .strength = 18, .length = 0.9F}},
    };
    for (Actor& townsperson : fall.actors)
        townsperson.acts.push_back({2.4F, pose::wave, 0.5F});
    fall.actors.push_back(standing("titans/city1", {-380, -290}, 0.7F, right,
                                   {{0, pose::stagger}, {0.3F, pose::crumble, 0.6F}, {1, pose::slain, 0.5F}}));
    fall.actors.push_back(
        {.drawing = "figures/selra",
         .outfit = armed,
         .keys = {{.x = -200, .y = 30, .scale = 0.85F},
                  {.time = 1.2F, .x = 130, .y = -305, .arc = 110, .ease = Ease::linear}},
         .acts = {{0, pose::leap}, {1.1F, pose::crouch, 0.1F}, {2, pose::stand, 0.6F}, {2.9F, pose::rally, 0.4F}}});
    return {"selra_titan2", {vault, closeUp("places/gate", alarmed(-150, right), 1.1F), cut, fall}};
}

Film selraRoof() {
    constexpr float ridge = -245;
    const auto beaten = [](float rouseAt) {
        return std::vector{
            standing("figures/tamsk", {-480, ridge}, 0.85F, right,
                     {{0, pose::sit}, {rouseAt + 0.5F, pose::ready, 0.7F}}),
            standing("figures/marrek", {-290, ridge}, 0.85F, right,
                     {{0, pose::crumble}, {rouseAt + 0.9F, pose::lookUp, 0.8F}}),
            standing("figures/pello", {-100, ridge}, 0.8F, right, {{0, pose::sit}, {rouseAt, pose::lookUp, 0.7F}})};
    };
    Shot despair{
        .place = "places/roofs",
        .length = 4,
        .opening = Opening::fade,
        .camera = {{.x = -230, .y = -90, .zoom = 1.4F}, {.time = 4, .x = 60, .y = -50, .zoom = 1.3F}},
        .actors = beaten(endless),
        .emitters = {embers()},
    };
    despair.actors.push_back(
        standing("figures/selra", {170, ridge}, 0.9F, right, {{0, pose::kneel}, {2.2F, pose::stand, 1.2F}}, armed));
    Shot rally{
        .place = "places/roofs",
        .length = 3,
        .camera = {{.x = -60, .y = -40, .zoom = 1.2F}, {.time = 3, .x = 20, .zoom = 1.12F}},
        .actors = beaten(1),
        .emitters = {embers()},
    };
    rally.actors.push_back(
        standing("figures/selra", {170, ridge}, 0.9F, right, {{0, pose::stand}, {0.3F, pose::thrust, 0.3F}}, armed));
    const Shot goal{
        .place = "places/headquarters",
        .length = 3,
        .camera = {{.y = 20, .zoom = 1.05F}, {.time = 3, .y = 40, .zoom = 1.25F}},
        .actors = {crossing("titans/headquarters", {480, -200}, 300, 3, 0.45F, {{0, pose::lumber}}, {}, Layer::mid),
                   standing("figures/selra", {-470, -480}, 1.7F, right, {{0, pose::thrust}}, armed, Layer::screen)},
        .emitters = {embers()},
    };
    return {"selra_roof",
            {despair, closeUp("places/roofs", face("cast/selra_speaking", 150, left), 1.7F), rally, goal}};
}

Film selraSquare() {
    const Shot sputter{
        .place = "places/roofs",
        .length = 3.6F,
        .opening = Opening::fade,
        .camera = {{.x = -190, .y = 70, .zoom = 1.3F}, {.time = 3.6F, .x = 190, .y = -30}},
        .actors = {{.drawing = "figures/selra",
                    .outfit = armed,
                    .keys = {{.x = -600, .y = -70, .scale = 0.85F},
                             {.time = 2, .x = 60, .y = -70, .rotation = 0, .arc = 50, .ease = Ease::linear},
                             {.time = 3.6F, .x = 420, .y = -560, .rotation = -130, .arc = 130, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {1.8F, pose::struggle, 0.2F}, {2.4F, pose::fall}},
                    .trail = gasTrail(0, 1.5F)}},
        .emitters = {speedLines(0, 1.5F), burst(fx::gas, {-40, 110}, 1.8F, 1.2F),
                     burst(fx::sparks, {-20, 110}, 1.8F, 0.5F)},
        .shakes = {{.time = 1.8F, .strength = 8}},
    };
    const Shot landing{
        .place = "places/square",
        .length = 2.8F,
        .camera = {{.x = -150, .y = 40, .zoom = 1.25F}, {.time = 1, .x = -200, .y = -100, .zoom = 1.4F}},
        .actors = {{.drawing = "figures/selra",
                    .keys = {{.x = -520, .y = 120, .scale = 0.85F, .rotation = -130},
                             {.time = 0.7F, .x = -330, .y = -300, .rotation = 0, .ease = Ease::linear},
                             {.time = 1.1F, .x = -280, .ease = Ease::out}},
                    .acts = {{0, pose::fall}, {0.6F, pose::prone, 0.1F}, {1.6F, pose::kneel, 1}}}},
        .emitters = {burst(fx::dust, {-380, -300}, 0.7F, 0.5F)},
        .shakes = {{.time = 0.7F, .strength = 14}},
    };
    const Shot shadow{
        .place = "places/square",
        .length = 3.8F,
        .camera = {{.x = -80, .y = -40, .zoom = 1.2F}, {.time = 3.8F, .x = 0, .y = 0, .zoom = 1.03F}},
        .actors = {standing("figures/selra", {-330, -300}, 0.9F, right, {{0, pose::kneel}}),
                   crossing("titans/city1", {720, -320}, 190, 2.8F, 0.76F,
                            {{0, pose::lumber}, {2.7F, pose::reachDown, 0.9F}}, {.tint = mood::night.at(0.7F)})},
        .shakes = {{.time = 0.6F, .strength = 6}, {.time = 1.6F, .strength = 9}, {.time = 2.6F, .strength = 12}},
    };
    return {"selra_square",
            {sputter, landing, closeUp("places/square", face("cast/selra_listening", -150), 1.6F), shadow}};
}

Film selraWinSquare() {
    constexpr Pose punch{24, 0, {-55, -10}, {100, 100}, {-30, -28}, {36, 0}};
    const Shot cornered{
        .place = "places/square",
        .length = 2.6F,
        .opening = Opening::fade,
        .camera = {{.x = -60, .y = -50, .zoom = 1.25F}, {.time = 2.6F, .x = -40, .y = 0, .zoom = 1.04F}},
        .actors = {crossing("titans/brul", {-1300, -270}, -440, 2.6F, 0.68F, {{0, pose::run}}),
                   crossing("titans/city1", {330, -290}, 230, 1, 0.68F,
                            {{0, pose::lumber}, {0.8F, pose::reachDown, 1.2F}}),
                   standing("figures/selra", {-220, -310}, 0.75F, right, {{0, pose::kneel}, {1.3F, pose::cower}})},
        .shakes = {{.time = 1.4F, .strength = 6}, {.time = 2, .strength = 10}},
    };
    const Shot blow{
        .place = "places/square",
        .length = 1.7F,
        .camera = {{.x = -50, .y = 50, .zoom = 1.2F}, {.time = 1.7F, .x = 70, .y = 40}},
        .actors = {{.drawing = "titans/city1",
                    .keys = {{.x = 390, .y = -780, .scale = 1.15F, .facing = left},
                             {.time = 0.7F, .x = 390},
                             {.time = 0.85F, .x = 400},
                             {.time = 1.7F, .x = 520, .ease = Ease::out}},
                    .acts = {{0, pose::idle}, {0.8F, pose::stagger, 0.3F}}},
                   crossing("titans/brul", {-520, -760}, -370, 0.7F, 1.15F,
                            {{0, pose::rearBack}, {0.58F, punch, 0.12F}})},
        .emitters = {burst(fx::sparks, {230, 70}, 0.7F, 1.5F), burst(fx::clay, {250, 70}, 0.75F, 1.2F)},
        .shakes = {{.time = 0.7F, .strength = 22}},
        .flashes = {{.time = 0.7F, .length = 0.2F}},
    };
    const Shot felled{
        .place = "places/square",
        .length = 2,
        .camera = {{.x = 20, .zoom = 1.03F}, {.time = 2, .x = 70, .y = -10, .zoom = 1.06F}},
        .actors = {{.drawing = "titans/city1",
                    .keys = {{.x = 200, .y = -290, .scale = 0.62F, .facing = left},
                             {.time = 0.8F, .x = 340, .ease = Ease::out}},
                    .acts = {{0, pose::stagger}, {0.2F, pose::lie, 0.6F}}},
                   standing("titans/brul", {-200, -290}, 0.68F, right, {{0, punch}, {0.9F, pose::ready, 0.6F}}),
                   standing("figures/selra", {-460, -320}, 0.75F, right, {{0, pose::cower}})},
        .emitters = {burst(fx::dust, {420, -280}, 0.8F, 1.1F), burst(fx::rubble, {420, -240}, 0.8F, 1)},
        .shakes = {{.time = 0.8F, .strength = 16}},
    };
    Shot roar = closeUp("places/square", face("cast/brul_titan_speaking", 80), 1.8F);
    roar.shakes = {{.strength = 10, .length = 1.8F}};
    const Shot wonder{
        .place = "places/square",
        .length = 2.8F,
        .camera = {{.x = -100, .y = -20, .zoom = 1.12F}, {.time = 2.8F, .x = 0, .y = 0, .zoom = 1.03F}},
        .actors = {standing("titans/city1", {340, -250}, 0.58F, left, {{0, pose::lie}}),
                   standing("titans/brul", {30, -310}, 0.68F, left, {{0, pose::roar}, {0.9F, pose::bowed, 1}}),
                   standing("figures/selra", {-430, -330}, 0.8F, right, {{0, pose::kneel}, {0.6F, pose::lookUp, 1}})},
        .emitters = {steamFrom({480, -200}, -endless)},
    };
    return {"selra_win_square",
            {cornered, blow, felled, roar, closeUp("places/square", alarmed(-150, right), 1.5F), wonder}};
}

} // namespace

std::vector<Film> selraFilms() {
    return {selraScarf(), selraEnd(), selraTitan(), selraTitan2(), selraRoof(), selraSquare(), selraWinSquare()};
}

} // namespace stage::films
