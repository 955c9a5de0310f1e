// Tovan's training, and his first day on the wall.
#include "stage/films/groups.h"

namespace stage::films {
namespace {

Film tovanForestWin() {
    return {"tovan_forest_win", {{.place = "places/forest"}}};
}

Film tovanForestLose() {
    return {"tovan_forest_lose", {{.place = "places/forest"}}};
}

Film tovanLane() {
    return {"tovan_lane", {{.place = "places/lane"}}};
}

Film tovanWall() {
    const Shot calm{
        .place = "places/wall_top",
        .length = 3.2F,
        .opening = Opening::fade,
        .mood = mood::dawn,
        .camera = {{.x = -170, .y = -50, .zoom = 1.3F}, {.time = 3.2F, .x = -20, .zoom = 1.2F}},
        .actors = {{.drawing = "figures/bretta",
                    .keys = {{.x = 190, .y = ground, .scale = 0.8F, .facing = -1}},
                    .acts = {{0, pose::idle}, {0.8F, pose::wave}, {2.6F, pose::lookUp}}},
                   {.drawing = "figures/tamsk",
                    .keys = {{.x = 370, .y = ground, .scale = 0.82F, .facing = -1}},
                    .acts = {{0, pose::sit}}},
                   {.drawing = "figures/tovan",
                    .keys = {{.x = -480, .y = ground, .scale = 0.85F}, {.time = 2.6F, .x = -30, .ease = Ease::linear}},
                    .acts = {{0, pose::walk}, {2.4F, pose::idle}}}},
        .emitters = {{.particle = fx::birds,
                      .layer = Layer::far,
                      .at = {-350, 170},
                      .area = {400, 120},
                      .wind = {130, 10},
                      .count = 5}},
        .shakes = {{.time = 2.6F, .strength = 4}},
    };

    const Shot rising{
        .place = "places/wall_top",
        .length = 4,
        .opening = Opening::flash,
        .mood = mood::danger,
        .camera = {{.y = -60, .zoom = 1.25F}, {.time = 3, .y = 10, .zoom = 1.05F}},
        .actors = {{.drawing = "titans/grenmor",
                    .layer = Layer::mid,
                    .keys = {{.x = 240, .y = -1400, .scale = 1.5F, .facing = -1}, {.time = 2.2F, .y = -985}},
                    .acts = {{0, pose::bowed}, {1.3F, pose::idle, 1}, {2.6F, pose::lift, 1}}},
                   {.drawing = "figures/tamsk",
                    .keys = {{.x = 330, .y = ground, .scale = 0.62F, .facing = -1},
                             {.time = 0.6F, .x = 440, .y = ground, .arc = 70, .ease = Ease::out}},
                    .acts = {{0, pose::fall}, {0.4F, pose::sit}, {2, pose::cower}}},
                   {.drawing = "figures/bretta",
                    .keys = {{.x = 150, .y = ground, .scale = 0.6F, .facing = 1},
                             {.time = 1.3F, .x = 110, .facing = -1, .ease = Ease::out},
                             {.time = 4, .x = -950, .ease = Ease::linear}},
                    .acts = {{0, pose::recoil}, {1.2F, pose::run}}},
                   {.drawing = "figures/tovan",
                    .keys = {{.x = -130, .y = ground, .scale = 0.65F}, {.time = 0.6F, .x = -260, .ease = Ease::out}},
                    .acts = {{0, pose::recoil}, {1.4F, pose::lookUp, 0.6F}}}},
        .emitters = {{.particle = fx::smoke,
                      .layer = Layer::mid,
                      .at = {180, -20},
                      .area = {700, 160},
                      .wind = {0, 40},
                      .count = 12,
                      .scale = 1.4F,
                      .behind = true},
                     {.particle = fx::steam, .layer = Layer::mid, .at = {180, -170}, .area = {800, 40}, .count = 8},
                     {.particle = fx::embers, .at = {150, -60}, .area = {800, 100}, .wind = {-50, 40}, .count = 12},
                     {.particle = fx::rubble,
                      .at = {160, parapet},
                      .area = {400, 0},
                      .wind = {-80, 380},
                      .count = 9,
                      .scale = 0.8F,
                      .from = 0,
                      .burst = true}},
        .shakes = {{.strength = 18, .length = 1}, {.strength = 5, .length = 4}},
    };

    const Shot glare{
        .place = "places/sky",
        .length = 1.8F,
        .mood = mood::danger.at(0.55F),
        .camera = {{.zoom = 1.1F}, {.time = 1.8F, .zoom = 1.3F}},
        .actors = {face("cast/grenmor_titan_speaking", 120, -1)},
        .emitters = {{.particle = fx::smoke, .at = {0, -150}, .area = {1500, 400}, .count = 14, .scale = 1.6F},
                     {.particle = fx::embers,
                      .layer = Layer::screen,
                      .at = {0, -200},
                      .area = {1200, 400},
                      .wind = {-120, 60},
                      .count = 16,
                      .scale = 1.5F}},
        .shakes = {{.strength = 10, .length = 1.8F}},
    };

    const Shot resolve{
        .place = "places/wall_top",
        .length = 1.7F,
        .mood = mood::gloom,
        .camera = {{.x = -200, .y = 90, .zoom = 1.5F}, {.time = 1.7F, .x = -120}},
        .actors = {face("cast/tovan_speaking", -150)},
        .emitters = {{.particle = fx::smoke,
                      .layer = Layer::mid,
                      .at = {300, -20},
                      .area = {700, 200},
                      .count = 12,
                      .scale = 1.4F},
                     {.particle = fx::embers,
                      .layer = Layer::screen,
                      .at = {400, -150},
                      .area = {1000, 500},
                      .wind = {-380, 20},
                      .count = 14,
                      .scale = 1.5F}},
    };

    const Shot runUp{
        .place = "places/wall_top",
        .length = 1.7F,
        .mood = mood::danger,
        .camera = {{.x = -200, .y = -70, .zoom = 1.35F}, {.time = 1.7F, .x = -110, .y = 30, .zoom = 1.2F}},
        .actors = {{.drawing = "titans/grenmor",
                    .layer = Layer::mid,
                    .keys = {{.x = 290, .y = -1000, .scale = 1.5F, .facing = -1}}},
                   {.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = -720, .y = ground, .scale = 0.75F},
                             {.time = 0.9F, .x = -380, .ease = Ease::linear},
                             {.time = 1.1F, .x = -360, .y = ground, .scale = 0.75F, .ease = Ease::out},
                             {.time = 1.7F, .x = -190, .y = 40, .scale = 0.55F, .arc = 40, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {0.8F, pose::crouch, 0.15F}, {1.05F, pose::leap, 0.15F}},
                    .lines = {{.anchor = {110, -50}, .from = 1}},
                    .trail = Emitter{.particle = fx::gas, .wind = {-160, -130}, .count = 12, .from = 1.1F}}},
        .emitters =
            {{.particle = fx::smoke,
              .layer = Layer::mid,
              .at = {260, -20},
              .area = {600, 160},
              .wind = {0, 40},
              .count = 10,
              .scale = 1.4F,
              .behind = true},
             {.particle = fx::dust, .at = {-360, ground + 15}, .count = 3, .scale = 0.7F, .from = 1.1F, .burst = true}},
    };

    const Shot leap{
        .place = "places/sky",
        .length = 2.6F,
        .mood = mood::danger,
        .camera = {{.x = -80, .y = -40, .zoom = 1.2F, .roll = 0},
                   {.time = 2.6F, .x = 30, .y = 20, .zoom = 1.1F, .roll = -2, .ease = Ease::out}},
        .actors =
            {{.drawing = "titans/grenmor",
              .keys = {{.x = 600, .y = -1480, .scale = 2, .facing = -1}},
              .acts = {{0, pose::idle}, {0.6F, pose::point, 1.6F}}},
             {.drawing = "figures/tovan",
              .outfit = {.blade = true},
              .keys =
                  {{.x = -720, .y = -380, .scale = 0.7F, .rotation = 10},
                   {.time = 2.6F, .x = -170, .y = -70, .scale = 0.85F, .rotation = -20, .arc = 60, .ease = Ease::out}},
              .acts = {{0, pose::fly}, {0.7F, pose::windUp, 0.9F}},
              .lines = {{.anchor = {230, -250}}},
              .trail = Emitter{.particle = fx::gas, .at = {-50, 0}, .wind = {-420, -160}, .count = 14, .scale = 1.3F}}},
        .emitters = {{.particle = fx::smoke,
                      .at = {520, -120},
                      .area = {600, 400},
                      .wind = {0, 40},
                      .count = 10,
                      .scale = 1.6F,
                      .behind = true},
                     {.particle = fx::steam, .at = {100, -430}, .area = {1400, 40}, .count = 10, .scale = 1.3F},
                     {.particle = fx::embers,
                      .at = {250, -140},
                      .area = {900, 300},
                      .wind = {-160, 40},
                      .count = 14,
                      .scale = 1.4F},
                     {.particle = fx::speed, .layer = Layer::screen, .count = 2, .until = 1.3F}},
        .shakes = {{.time = 0.8F, .strength = 7, .length = 1.4F}},
    };

    return {"tovan_wall", {calm, rising, glare, resolve, runUp, leap}};
}

Film tovanWinGrenmor() {
    return {"tovan_win_grenmor", {{.place = "places/wall_top"}}};
}

Film tovanLoseGrenmor() {
    return {"tovan_lose_grenmor", {{.place = "places/wall_top"}}};
}

} // namespace

std::vector<Film> tovanEarlyFilms() {
    return {tovanForestWin(), tovanForestLose(), tovanLane(), tovanWall(), tovanWinGrenmor(), tovanLoseGrenmor()};
}

} // namespace stage::films
