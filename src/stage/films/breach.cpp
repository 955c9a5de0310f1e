// The breach, as Marrek, Lisset and Hamrik see it.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

namespace stage::films {
namespace {

/// Swings in from the left and lands in a crouch at `x`.
Actor landing(std::string_view drawing, float x, float time, float scale, const Cycle& then) {
    return {.drawing = drawing,
            .outfit = {.blade = true},
            .keys = {{.time = time - 1, .x = x - 900, .y = 120, .scale = scale},
                     {.time = time, .x = x, .y = ground, .arc = 90, .ease = Ease::linear}},
            .acts = {{0, pose::swing}, {time - 0.15F, pose::crouch, 0.15F}, {time + 0.5F, then, 0.4F}},
            .lines = {{.anchor = {x + 60, 520}, .until = time - 0.3F}},
            .trail = gasTrail(0, time)};
}

Film marrekWall() {
    const auto runner = [](std::string_view drawing, float x) {
        return Actor{.drawing = drawing,
                     .outfit = {.blade = true},
                     .keys = {{.x = x, .y = ground, .scale = 0.8F}, {.time = 2.4F, .x = x + 780, .ease = Ease::linear}},
                     .acts = {{0, pose::run}}};
    };
    const Shot hurry{
        .place = "places/roofs",
        .length = 2.4F,
        .opening = Opening::fade,
        .camera = {{.x = -180, .y = -60, .zoom = 1.3F}, {.time = 2.4F, .x = 160, .y = -50}},
        .actors = {runner("figures/tamsk", -760), runner("figures/bretta", -570), runner("figures/marrek", -360)},
        .emitters = {embers()},
    };

    const Shot arrival{
        .place = "places/breach",
        .length = 2.8F,
        .camera = {{.x = -260, .y = -90, .zoom = 1.5F}, {.time = 2.8F, .x = -90, .y = -20, .zoom = 1.2F}},
        .actors = {{.drawing = "titans/wall",
                    .layer = Layer::far,
                    .outfit = {.tint = Color{0x4a1420, 0.85F}},
                    .keys = {{.time = 0.8F, .x = 420, .y = -230, .scale = 0.42F, .facing = -1},
                             {.time = 2.8F, .x = 110, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}}},
                   landing("figures/marrek", -230, 1, 0.85F, pose::lookUp)},
        .emitters = {burst(fx::dust, {-230, -250}, 1, 0.8F), embers()},
        .shakes = {{.time = 1, .strength = 6}, {.time = 2.2F, .strength = 9}},
    };

    const Shot pouring{
        .place = "places/breach",
        .length = 3.4F,
        .mood = mood::danger,
        .camera = {{.x = 20, .y = -10, .zoom = 1.55F}, {.time = 3.4F, .x = 0, .y = 10, .zoom = 1.25F}},
        .actors = {{.drawing = "titans/city1",
                    .layer = Layer::far,
                    .outfit = {.tint = Color{0x4a1420, 0.75F}},
                    .keys = {{.x = -330, .y = -225, .scale = 0.36F},
                             {.time = 3.4F, .x = -110, .scale = 0.42F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}}},
                   {.drawing = "titans/city2",
                    .layer = Layer::far,
                    .outfit = {.tint = Color{0x4a1420, 0.75F}},
                    .keys = {{.x = 380, .y = -225, .scale = 0.36F, .facing = -1},
                             {.time = 3.4F, .x = 190, .scale = 0.42F, .ease = Ease::linear}},
                    .acts = {{0, pose::idle}, {0.5F, pose::lumber}}},
                   {.drawing = "titans/wall",
                    .keys = {{.x = 110, .y = -215, .scale = 0.44F, .facing = -1},
                             {.time = 2.6F, .x = 30, .y = -290, .scale = 0.64F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {2.4F, pose::roar, 0.3F}}}},
        .emitters = {burst(fx::dust, {60, -240}, 1.1F, 0.9F), burst(fx::rubble, {-200, 130}, 2.6F, 0.6F), embers()},
        .shakes = {{.time = 1.1F, .strength = 9}, {.time = 2.6F, .strength = 16}},
    };

    const Shot alarm = closeUp("places/breach", face("cast/marrek_speaking", -160), 1.6F);

    const Shot stand{
        .place = "places/breach",
        .length = 3.4F,
        .camera = {{.x = -160, .y = -60, .zoom = 1.3F}, {.time = 3.4F, .x = -20, .y = -10, .zoom = 1.05F}},
        .actors = {{.drawing = "titans/city1",
                    .layer = Layer::far,
                    .outfit = {.tint = Color{0x4a1420, 0.7F}},
                    .keys = {{.x = 60, .y = -225, .scale = 0.38F, .facing = -1},
                             {.time = 3.4F, .x = -10, .scale = 0.43F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}}},
                   {.drawing = "titans/wall",
                    .keys = {{.x = 190, .y = -250, .scale = 0.52F, .facing = -1},
                             {.time = 2.6F, .x = 340, .y = -290, .scale = 0.66F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {2.4F, pose::ready, 0.6F}}},
                   landing("figures/tamsk", -540, 1.4F, 0.66F, pose::ready),
                   landing("figures/bretta", -390, 1, 0.66F, pose::ready),
                   {.drawing = "figures/marrek",
                    .outfit = {.blade = true},
                    .keys = {{.x = -220, .y = -295, .scale = 0.8F}},
                    .acts = {{0, pose::recoil}, {0.9F, pose::ready, 0.4F}, {2, pose::point, 0.3F}}}},
        .emitters = {burst(fx::dust, {-390, -250}, 1, 0.5F), embers()},
    };

    return {"marrek_wall", {hurry, arrival, pouring, alarm, stand}};
}

Film lissetHead() {
    constexpr Pose punch{24, 0, {-55, -10}, {112, 116}, {-30, -28}, {36, 0}};
    constexpr Cycle pound{1.2F, pose::rearBack, punch};

    const auto flier = [](std::string_view drawing, float x, float y, float scale) {
        return Actor{.drawing = drawing,
                     .outfit = {.blade = true},
                     .keys = {{.x = x, .y = y, .scale = scale},
                              {.time = 2.4F, .x = x + 820, .y = y + 40, .arc = -110, .ease = Ease::linear}},
                     .acts = {{0, pose::fly}, {1.3F, pose::swing, 0.6F}},
                     .lines = {{.anchor = {x + 760, 560}}},
                     .trail = gasTrail(0, 3)};
    };
    const Shot flight{
        .place = "places/roofs",
        .length = 2.4F,
        .opening = Opening::fade,
        .camera = {{.x = -180, .y = 60, .zoom = 1.3F, .roll = -2}, {.time = 2.4F, .x = 180, .y = 40, .roll = 2}},
        .actors = {flier("figures/hamrik", -780, 40, 0.58F), flier("figures/gorrik", -620, -90, 0.68F),
                   flier("figures/lisset", -380, -30, 0.8F)},
    };

    const Shot touchDown{
        .place = "places/roofs",
        .length = 2.9F,
        .camera = {{.x = -60, .y = -20, .zoom = 1.25F}, {.time = 2.9F, .x = 60, .y = -90, .zoom = 1.45F}},
        .actors = {landing("figures/hamrik", -200, 1.5F, 0.85F, pose::kneel),
                   landing("figures/gorrik", 10, 1.1F, 0.9F, pose::idle),
                   landing("figures/lisset", 230, 0.7F, 0.9F, pose::point)},
        .emitters = {burst(fx::clay, {230, -260}, 0.7F, 0.5F), burst(fx::clay, {10, -260}, 1.1F, 0.6F),
                     burst(fx::dust, {-200, -255}, 1.5F, 0.6F)},
        .shakes = {{.time = 0.7F, .strength = 4}, {.time = 1.1F, .strength = 9}, {.time = 1.5F, .strength = 6}},
    };

    const Shot siege{
        .place = "places/headquarters",
        .length = 3,
        .mood = mood::danger,
        .camera = {{.x = 0, .y = 90, .zoom = 1.45F}, {.time = 3, .y = 10, .zoom = 1.1F}},
        .actors = {{.drawing = "titans/headquarters",
                    .keys = {{.x = -380, .y = -230, .scale = 0.54F}},
                    .acts = {{0, pose::rearBack},
                             {0.65F, punch, 0.15F},
                             {1.3F, pose::rearBack, 0.7F},
                             {2.35F, punch, 0.15F}}},
                   {.drawing = "titans/city1",
                    .keys = {{.x = 480, .y = -240, .scale = 0.56F, .facing = -1}, {.time = 1.1F, .x = 370}},
                    .acts = {{0, pose::lumber},
                             {0.9F, pose::rearBack, 0.4F},
                             {1.45F, punch, 0.15F},
                             {2.3F, pose::roar, 0.4F}}}},
        .emitters = {burst(fx::rubble, {-70, 130}, 0.8F, 0.8F), burst(fx::rubble, {70, 130}, 1.6F, 0.8F),
                     burst(fx::dust, {-70, 130}, 0.8F, 0.7F), burst(fx::dust, {70, 130}, 1.6F, 0.7F),
                     burst(fx::rubble, {-70, 130}, 2.5F, 0.8F)},
        .shakes = {{.time = 0.8F}, {.time = 1.6F}, {.time = 2.5F}},
    };

    const Shot cool = closeUp("places/roofs", face("cast/lisset_listening", -150), 1.6F);

    // The roof is under the edge of the picture: we look down over the shoulders of the three.
    const auto watcher = [](std::string_view drawing, float x, float y, const Cycle& then) {
        return Actor{.drawing = drawing,
                     .layer = Layer::screen,
                     .outfit = {.blade = true},
                     .keys = {{.x = x - 90, .y = y - 60, .scale = 1.5F}, {.time = 2, .x = x, .y = y}},
                     .acts = {{0, pose::idle}, {1.7F, then, 0.5F}}};
    };
    const Shot overlook{
        .place = "places/headquarters",
        .length = 3.4F,
        .mood = mood::gloom.at(0.12F),
        .camera = {{.x = -60, .y = 20, .zoom = 1.3F}, {.time = 3.4F, .x = -130, .y = 0, .zoom = 1.2F}},
        .actors = {{.drawing = "titans/headquarters",
                    .layer = Layer::mid,
                    .keys = {{.x = -170, .y = -180, .scale = 0.38F}},
                    .acts = {{0, pound}}},
                   {.drawing = "titans/city1",
                    .layer = Layer::mid,
                    .keys = {{.x = 250, .y = -190, .scale = 0.42F, .facing = -1}},
                    .acts = {{0, pose::roar}, {0.6F, pound}}},
                   watcher("figures/hamrik", -530, -490, pose::lookUp),
                   watcher("figures/gorrik", -390, -500, pose::idle),
                   watcher("figures/lisset", -220, -520, pose::point)},
        .emitters =
            {{.particle = fx::dust, .layer = Layer::mid, .at = {40, 50}, .area = {100, 60}, .count = 3, .scale = 0.5F},
             embers()},
    };

    return {"lisset_head", {flight, touchDown, siege, cool, overlook}};
}

Film grenmorWall() {
    /// The far hand is laid over the gate.
    constexpr Pose claw{-2, 4, {-16, 6}, {58, 116}, {-10, -4}, {14, 0}};

    const Shot alone{
        .place = "places/wall_top",
        .length = 3.4F,
        .opening = Opening::fade,
        .mood = Color{0x8a2c3c, 0.22F},
        .camera = {{.x = -190, .y = -60, .zoom = 1.3F}, {.time = 3, .x = -130, .y = -10, .zoom = 1.35F}},
        .actors = {{.drawing = "figures/hamrik",
                    .keys = {{.x = -600, .y = ground, .scale = 0.8F, .facing = 1},
                             {.time = 1.6F, .x = -290, .facing = -1, .ease = Ease::linear},
                             {.time = 2.2F, .x = -290, .y = ground, .scale = 0.8F, .facing = 1},
                             {.time = 2.7F, .x = -170, .y = parapet - 10, .scale = 0.68F, .arc = 60}},
                    .acts = {{0, pose::walk}, {1.5F, pose::idle}, {2.2F, pose::leap, 0.15F}, {2.6F, pose::bowed}}}},
    };

    Shot regret = closeUp("places/sky", face("cast/hamrik_listening", 130, -1), 1.8F);
    regret.emitters.clear();

    const Shot step{
        .place = "places/wall_outside",
        .length = 2.8F,
        .camera = {{.x = 60, .y = 135, .zoom = 1.6F},
                   {.time = 1, .x = 30, .y = 135},
                   {.time = 2.6F, .x = -80, .y = -110, .zoom = 1.5F}},
        .actors = {{.drawing = "figures/hamrik",
                    .layer = Layer::mid,
                    .keys = {{.x = 60, .y = 132, .scale = 0.4F, .facing = -1},
                             {.time = 0.4F, .x = 60},
                             {.time = 1.1F, .x = 0, .y = 132, .rotation = 0, .ease = Ease::linear},
                             {.time = 2.7F, .x = -170, .y = -230, .rotation = 80, .arc = 90, .ease = Ease::linear}},
                    .acts = {{0, pose::bowed}, {0.4F, pose::walk}, {1.1F, pose::fall, 0.5F}}},
                   {.drawing = "fx/glow",
                    .layer = Layer::mid,
                    .keys = {{.time = 2, .x = -100, .y = 50, .scale = 0.6F, .opacity = 0},
                             {.time = 2.7F, .x = -170, .y = -170, .scale = 2.4F, .opacity = 1, .ease = Ease::linear}}}},
    };

    const Shot rising{
        .place = "places/wall_outside",
        .length = 4,
        .opening = Opening::flash,
        .camera = {{.x = -100, .y = -80, .zoom = 1.35F}, {.time = 3.4F, .x = -20, .y = 10, .zoom = 1.05F}},
        .actors = {{.drawing = "titans/grenmor",
                    .keys = {{.x = -220, .y = -520, .scale = 0.55F}, {.time = 2, .y = -290, .scale = 0.7F}},
                    .acts = {{0, pose::crumble},
                             {0.8F, pose::kneel, 0.8F},
                             {1.8F, pose::idle, 1.1F},
                             {3.1F, pose::roar, 0.4F}}}},
        .emitters = {{.particle = fx::smoke,
                      .at = {-200, -130},
                      .area = {500, 220},
                      .count = 10,
                      .scale = 1.2F,
                      .behind = true},
                     {.particle = fx::steam, .at = {-190, -310}, .area = {650, 40}, .count = 10, .until = 2.4F},
                     burst(fx::blast, {-170, -170}, 0, 1.3F),
                     burst(fx::sparks, {-170, -170}, 0.1F, 1.6F),
                     embers()},
        .shakes = {{.strength = 22, .length = 1.2F}, {.time = 3.3F, .strength = 12}},
    };

    const Shot towering{
        .place = "places/wall_outside",
        .length = 3,
        .mood = mood::danger.at(0.1F),
        .camera = {{.x = -120, .y = -40, .zoom = 1.3F}, {.time = 3, .x = 40, .y = 40, .zoom = 1.2F}},
        .actors = {{.drawing = "titans/grenmor",
                    .keys = {{.x = -400, .y = -880, .scale = 1.3F}, {.time = 2.4F, .x = -330, .y = -800}},
                    .acts = {{0, pose::bowed}, {0.6F, claw, 1.6F}}}},
        .emitters =
            {{.particle = fx::smoke, .at = {-420, -100}, .area = {400, 300}, .count = 8, .scale = 1.2F, .behind = true},
             embers()},
    };

    return {"grenmor_wall", {alone, regret, step, rising, towering}};
}

Film grenmorWall2() {
    const Shot stride{
        .place = "places/wall_outside",
        .length = 3,
        .opening = Opening::fade,
        .camera = {{.x = -110, .y = 10, .zoom = 1.15F}, {.time = 3, .x = 60, .y = 0, .zoom = 1.08F}},
        .actors = {{.drawing = "titans/grenmor",
                    .keys = {{.x = -380, .y = -280, .scale = 0.68F},
                             {.time = 1.7F, .x = -30, .ease = Ease::linear},
                             {.time = 2.3F, .x = 80}},
                    .acts = {{0, pose::lumber}, {1.5F, pose::backSwing, 0.5F}, {2.15F, pose::kick, 0.15F}}}},
        .emitters = {burst(fx::dust, {-200, -270}, 1.1F, 0.8F), burst(fx::sparks, {290, -100}, 2.3F, 1.2F),
                     burst(fx::rubble, {310, 30}, 2.3F, 0.6F), embers()},
        .shakes = {{.time = 1.1F, .strength = 7}, {.time = 2.3F, .strength = 18}},
    };

    const auto fleeing = [](std::string_view drawing, float x) {
        return Actor{.drawing = drawing,
                     .keys = {{.x = x, .y = ground, .scale = 0.8F, .facing = 1},
                              {.time = 0.9F, .x = x, .facing = -1},
                              {.time = 2.2F, .x = x - 440, .ease = Ease::linear}},
                     .acts = {{0, pose::lookUp}, {0.4F, pose::recoil, 0.15F}, {0.9F, pose::run}}};
    };
    const Shot within{
        .place = "places/gate",
        .length = 2.2F,
        .mood = mood::danger.at(0.1F),
        .camera = {{.x = 200, .y = -30, .zoom = 1.35F}, {.time = 2.2F, .x = 110, .y = -20, .zoom = 1.2F}},
        .actors = {fleeing("figures/cadet", 230), fleeing("figures/townswoman", -110), fleeing("figures/townsman", 60)},
        .emitters = {burst(fx::rubble, {420, 150}, 0.4F, 0.8F), burst(fx::dust, {440, -160}, 0.4F, 1),
                     burst(fx::rubble, {400, 100}, 1.5F, 1)},
        .shakes = {{.time = 0.4F, .strength = 16}, {.time = 1.5F, .strength = 20}},
    };

    const Shot fury = closeUp("places/wall_outside", face("cast/grenmor_titan_speaking", -130), 1.4F);

    const Shot blow{
        .place = "places/wall_outside",
        .length = 1.9F,
        .mood = mood::danger,
        .camera = {{.x = 90, .y = -60, .zoom = 1.35F}, {.time = 1, .x = 190, .y = -100, .zoom = 1.55F}},
        .actors = {{.drawing = "titans/grenmor",
                    .keys = {{.x = -170, .y = -310, .scale = 0.8F}, {.time = 0.7F, .x = -150}, {.time = 0.9F, .x = 50}},
                    .acts = {{0, pose::ready}, {0.1F, pose::backSwing, 0.5F}, {0.8F, pose::kick, 0.15F}}}},
        .emitters = {burst(fx::blast, {340, -120}, 1.25F, 0.8F), burst(fx::rubble, {310, -80}, 0.95F, 1.5F),
                     burst(fx::sparks, {300, -100}, 0.95F, 1.6F)},
        .shakes = {{.time = 0.95F, .strength = 26}},
        .flashes = {{.time = 0.95F, .length = 0.2F}},
    };

    const Shot fallen{
        .place = "places/breach",
        .length = 4.4F,
        .opening = Opening::flash,
        .camera = {{.y = -30, .zoom = 1.5F},
                   {.time = 1.6F, .y = 0, .zoom = 1.1F, .ease = Ease::out},
                   {.time = 4.4F, .y = 10, .zoom = 1.16F}},
        .actors = {{.drawing = "titans/grenmor",
                    .layer = Layer::far,
                    .keys = {{.x = -20, .y = -240, .scale = 0.6F}},
                    .acts = {{0, pose::kick}, {0.7F, pose::ready, 0.8F}, {2.4F, pose::roar, 0.5F}}},
                   {.drawing = "fx/rubble1",
                    .keys = {{.x = 0, .y = -60, .scale = 0.8F, .rotation = 0},
                             {.time = 1,
                              .x = -400,
                              .y = -240,
                              .scale = 1.7F,
                              .rotation = 360,
                              .arc = 220,
                              .ease = Ease::linear}}}},
        .emitters =
            {burst(fx::blast, {0, -120}, 0, 1.4F),
             burst(fx::rubble, {-80, 60}, 0, 1.8F),
             burst(fx::clay, {90, -20}, 0.1F, 1.8F),
             burst(fx::rubble, {220, 200}, 1.1F, 0.9F),
             burst(fx::dust, {-400, -280}, 1, 1.1F),
             {.particle = fx::dust, .layer = Layer::mid, .at = {0, -210}, .area = {560, 20}, .count = 5, .scale = 0.7F},
             embers()},
        .shakes = {{.strength = 24, .length = 1.4F}, {.time = 2.7F, .strength = 10}},
    };

    return {"grenmor_wall2", {stride, within, fury, blow, fallen}};
}

} // namespace

std::vector<Film> breachFilms() {
    return {marrekWall(), lissetHead(), grenmorWall(), grenmorWall2()};
}

} // namespace stage::films
