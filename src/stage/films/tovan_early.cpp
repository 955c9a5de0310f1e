// Tovan's training, and his first day on the wall.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

namespace stage::films {
namespace {

Emitter fallingLeaves() {
    return {.particle = fx::leaves, .at = {0, 220}, .area = {1300, 260}, .wind = {-60, -40}, .count = 12};
}

Shot forestSwing() {
    return {
        .place = "places/forest",
        .length = 3.6F,
        .opening = Opening::fade,
        .camera = {{.x = -190, .y = 40, .zoom = 1.3F}, {.time = 3.6F, .x = 190, .y = 20}},
        .actors = {{.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -590, .y = 134, .scale = 0.6F},
                             {.time = 0.7F, .x = -590, .y = 134},
                             {.time = 2.1F, .x = -20, .y = 20, .arc = -230},
                             {.time = 3.6F, .x = 640, .y = 40, .arc = -200, .ease = Ease::linear}},
                    .acts = {{0, pose::crouch}, {0.6F, pose::swing}, {1.8F, pose::leap}, {2.2F, pose::swing}},
                    .lines = {{.anchor = {-260, 400}, .from = 0.4F, .until = 2}, {.anchor = {360, 400}, .from = 2}},
                    .trail = gasTrail(0.7F, 3.6F)}},
        .emitters = {fallingLeaves()},
    };
}

Film tovanForestWin() {
    const Shot aim = closeUp("places/forest", face("cast/tovan_speaking", -160), 1.4F, {fallingLeaves()});
    const Shot passed{
        .place = "places/forest",
        .length = 3.2F,
        .mood = mood::dawn,
        .camera = {{.zoom = 1.05F}, {.time = 3.2F, .x = -60, .y = -60, .zoom = 1.25F}},
        .actors = {standing("titans/dummy", {270, ground}, 0.62F, left,
                            {{0, pose::stagger}, {0.3F, pose::crumble, 0.8F}}),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -60, .y = 80, .scale = 0.85F, .facing = left},
                             {.time = 0.7F, .x = -330, .y = ground - 20, .ease = Ease::in}},
                    .acts = {{0, pose::leap}, {0.6F, pose::crouch, 0.1F}, {1.5F, pose::rally, 0.5F}}}},
        .emitters = {fallingLeaves(), burst(fx::dust, {200, ground}, 1.1F, 1.1F)},
        .shakes = {{.time = 1.1F, .strength = 8}},
    };
    return {"tovan_forest_win",
            {forestSwing(), aim, napeCut("places/forest", "figures/tovan", "titans/dummy"), passed}};
}

Film tovanForestLose() {
    const Shot snag{
        .place = "places/forest",
        .length = 2.6F,
        .camera = {{.x = -120, .y = 90, .zoom = 1.4F}, {.time = 1.2F, .y = 90}, {.time = 2.6F, .x = 0, .y = -20}},
        .actors = {{.drawing = "figures/tovan",
                    .keys = {{.x = -560, .y = 0, .scale = 0.75F},
                             {.time = 0.8F, .x = 40, .y = 40, .rotation = 0, .arc = -110, .ease = Ease::linear},
                             {.time = 1.5F, .x = -70, .y = 20, .rotation = 70, .ease = Ease::out},
                             {.time = 2.6F, .x = -20, .y = -480, .rotation = 170, .ease = Ease::in}},
                    .acts = {{0, pose::swing}, {0.8F, pose::struggle, 0.1F}, {1.5F, pose::fall}},
                    .lines = {{.anchor = {-124, 330}, .until = 1.5F}}}},
        .emitters = {burst(fx::leaves, {-124, 270}, 0.8F, 1.4F), burst(fx::sparks, {-110, 250}, 1.5F, 0.7F)},
        .shakes = {{.time = 0.8F, .strength = 14}},
    };
    const Shot notice = closeUp("places/forest", face("cast/gorrik_speaking", 180, left), 1.3F, {fallingLeaves()});
    const Shot caught{
        .place = "places/forest",
        .length = 3.4F,
        .camera = {{.y = 30, .zoom = 1.1F}, {.time = 3.4F, .y = -80, .zoom = 1.4F}},
        .actors = {crossing("figures/gorrik", {560, ground - 30}, 70, 1.1F, 1,
                            {{0, pose::run},
                             {0.9F, pose::offer, 0.2F},
                             {1.2F, pose::crouch, 0.15F},
                             {1.7F, pose::offer, 0.6F}}),
                   {.drawing = "figures/tovan",
                    .keys = {{.x = -30, .y = 420, .scale = 0.92F, .rotation = 150},
                             {.time = 1.2F, .x = -10, .y = -230, .rotation = 70, .ease = Ease::in},
                             {.time = 1.4F, .y = -280},
                             {.time = 2.3F, .y = -225}},
                    .acts = {{0, pose::fall}, {1.2F, pose::hang, 0.4F}}}},
        .emitters = {fallingLeaves(), burst(fx::dust, {60, ground - 30}, 1.2F, 0.7F)},
        .shakes = {{.time = 1.2F, .strength = 10}},
    };
    return {"tovan_forest_lose", {forestSwing(), snag, notice, caught}};
}

Film tovanLane() {
    const Emitter pigeons{.particle = fx::birds,
                          .layer = Layer::mid,
                          .at = {-200, 170},
                          .area = {500, 140},
                          .wind = {130, 30},
                          .count = 6};
    const Actor crowd = standing("figures/crowd", {0, -320}, 1.05F, right, {}, {}, Layer::front);
    const Shot procession{
        .place = "places/lane",
        .length = 4.2F,
        .opening = Opening::fade,
        .camera = {{.x = -110, .zoom = 1.18F}, {.time = 4.2F, .x = 110}},
        .actors = {rider("figures/scout", {.x = -1250, .y = -230, .scale = 0.75F}, {.time = 4.2F, .x = -60}),
                   rider("figures/scout", {.x = -850, .y = -245, .scale = 0.8F}, {.time = 4.2F, .x = 340}),
                   rider("figures/dravo", {.x = -430, .y = -260, .scale = 0.88F}, {.time = 4.2F, .x = 760}), crowd},
        .emitters = {pigeons},
    };
    const Shot captain = closeUp("places/lane", face("cast/dravo_listening", -120), 1.7F, {pigeons});
    const Shot admiration = closeUp("places/lane", face("cast/tovan_listening", 170, left), 1.7F, {pigeons});
    const auto toGate = [](std::string_view drawing, float x, float scale) {
        return Actor{.drawing = drawing,
                     .outfit = {.mount = Mount::galloping},
                     .keys = {{.x = x, .y = -290, .scale = scale},
                              {.time = 4, .x = 90 + x / 4, .y = -140, .scale = scale * 0.42F, .ease = Ease::out}},
                     .acts = {{0, pose::ride}}};
    };
    const Shot departure{
        .place = "places/lane",
        .length = 4,
        .mood = mood::dawn,
        .camera = {{.zoom = 1.05F}, {.time = 4, .x = -40, .y = -20, .zoom = 1.2F}},
        .actors = {toGate("figures/dravo", 60, 0.6F), toGate("figures/scout", -260, 0.7F),
                   toGate("figures/scout", -600, 0.8F),
                   standing("figures/tovan", {-400, -380}, 1.2F, right, {{0, pose::lookUp}, {0.8F, pose::wave}}),
                   standing("figures/pello", {400, -380}, 1.1F, left), crowd},
        .emitters = {pigeons},
    };
    return {"tovan_lane", {procession, captain, admiration, departure}};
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

Shot chargeAtGrenmor() {
    return {
        .place = "places/sky",
        .length = 2.8F,
        .opening = Opening::fade,
        .mood = mood::danger,
        .camera = {{.x = -100, .zoom = 1.2F}, {.time = 2.8F, .x = 60, .zoom = 1.1F}},
        .actors = {standing("titans/grenmor", {400, -900}, 1.35F, left,
                            {{0, pose::lift}, {1, pose::reach, 0.3F}, {2, pose::lookUp, 0.6F}}),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -660, .y = -160, .scale = 0.6F},
                             {.time = 1.1F, .x = -360, .y = -120, .ease = Ease::linear},
                             {.time = 2.8F, .x = 150, .y = 50, .arc = 70, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {1, pose::leap}, {2, pose::windUp, 0.5F}},
                    .lines = {{.anchor = {380, 60}, .until = 2.3F}},
                    .trail = gasTrail(0, 2.8F)}},
        .emitters = {embers(), speedLines(0, 1.2F)},
        .shakes = {{.time = 1.4F, .strength = 12}},
    };
}

Film tovanWinGrenmor() {
    const Shot vanishing{
        .place = "places/wall_top",
        .length = 4.4F,
        .camera = {{.zoom = 1.15F}, {.time = 4.4F, .x = -40, .y = -20, .zoom = 1.05F}},
        .actors = {{.drawing = "titans/grenmor",
                    .layer = Layer::mid,
                    .keys = {{.x = 240, .y = -900, .scale = 1.4F, .facing = left},
                             {.time = 1.3F, .opacity = 1},
                             {.time = 1.6F, .opacity = 0}},
                    .acts = {{0, pose::roar}}},
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -60, .y = 60, .scale = 0.75F},
                             {.time = 1, .x = -330, .y = ground, .arc = 60, .ease = Ease::in}},
                    .acts = {{0, pose::fall}, {0.9F, pose::crouch, 0.1F}, {2.6F, pose::lookUp, 0.7F}}}},
        .emitters = {{.particle = fx::steam,
                      .layer = Layer::mid,
                      .at = {200, 40},
                      .area = {480, 340},
                      .count = 26,
                      .scale = 1.5F,
                      .from = 0.3F,
                      .until = 3.2F},
                     {.particle = fx::blast,
                      .layer = Layer::mid,
                      .at = {180, 80},
                      .area = {300, 200},
                      .count = 10,
                      .scale = 1.4F,
                      .from = 1.1F,
                      .burst = true}},
        .shakes = {{.time = 1.1F, .strength = 14, .length = 1}},
    };
    return {"tovan_win_grenmor",
            {chargeAtGrenmor(), closeUp("places/sky", face("cast/tovan_speaking", 160, left), 1.2F),
             napeCut("places/sky", "figures/tovan", "titans/grenmor"), vanishing}};
}

Film tovanLoseGrenmor() {
    const Shot blast{
        .place = "places/sky",
        .length = 2.4F,
        .mood = mood::danger,
        .camera = {{.x = 90, .zoom = 1.2F}, {.time = 2.4F, .x = -90}},
        .actors = {standing("titans/grenmor", {420, -920}, 1.35F, left, {{0, pose::bowed}, {0.4F, pose::roar, 0.2F}}),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -160, .y = 0, .scale = 0.7F},
                             {.time = 0.6F, .x = 0, .y = 20, .rotation = 0, .ease = Ease::linear},
                             {.time = 2.4F, .x = -620, .y = -280, .rotation = 420, .arc = 130, .ease = Ease::linear}},
                    .acts = {{0, pose::windUp}, {0.6F, pose::fall, 0.1F}}}},
        .emitters = {{.particle = fx::blast,
                      .at = {240, 40},
                      .area = {100, 200},
                      .wind = {-520, 0},
                      .count = 14,
                      .from = 0.5F,
                      .behind = true}},
        .shakes = {{.time = 0.55F, .strength = 22, .length = 1.2F}},
        .flashes = {{.time = 0.55F}},
    };
    const Shot dangling{
        .place = "places/wall_outside",
        .length = 3.8F,
        .camera = {{.x = 120, .y = 70, .zoom = 1.25F}, {.time = 3.8F, .x = 260, .y = 0, .zoom = 1.55F}},
        .actors = {standing("titans/grenmor", {-240, ground}, 0.62F, right, {}, {}, Layer::mid),
                   {.drawing = "figures/tovan",
                    .layer = Layer::mid,
                    .keys = {{.x = 200, .y = 190, .scale = 0.68F, .facing = left},
                             {.time = 0.7F, .x = 220, .y = -200, .ease = Ease::in},
                             {.time = 1.6F, .x = 400, .y = -170},
                             {.time = 2.6F, .x = 260, .y = -185},
                             {.time = 3.6F, .x = 330}},
                    .acts = {{0, pose::fall}, {0.6F, pose::hang, 0.15F}},
                    .lines = {{.anchor = {310, 190}, .from = 0.3F}}}},
        .emitters = {embers()},
        .shakes = {{.time = 0.7F, .strength = 8}},
    };
    return {"tovan_lose_grenmor",
            {chargeAtGrenmor(), closeUp("places/sky", face("cast/grenmor_titan_speaking", 100, left), 1.4F), blast,
             dangling}};
}

} // namespace

std::vector<Film> tovanEarlyFilms() {
    return {tovanForestWin(), tovanForestLose(), tovanLane(), tovanWall(), tovanWinGrenmor(), tovanLoseGrenmor()};
}

} // namespace stage::films
