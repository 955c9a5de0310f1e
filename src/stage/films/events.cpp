// The still pictures behind the dialog events. Each takes up the moment at which a film has ended.
#include "stage/films/films.h"
#include "stage/films/shots.h"

namespace stage {
namespace films {
namespace {

/// The dialog box hides everything below this, so people stand just behind its top edge.
constexpr float stageFloor = -190;

Actor person(std::string_view drawing, float x, float facing, const Cycle& pose, Outfit outfit = {}) {
    return standing(drawing, {x, stageFloor}, 1.15F, facing, {{0, pose}}, outfit);
}

Shot afterTovanWall() {
    return {.place = "places/wall_top",
            .mood = mood::danger,
            .actors = {standing("titans/grenmor", {300, -900}, 1.45F, left, {}, {}, Layer::mid),
                       person("figures/tovan", -340, right, pose::ready, armed)},
            .emitters = {embers()}};
}

Shot afterTovanWinTitan() {
    return {.place = "places/street",
            .actors = {standing("titans/city0", {300, -200}, 0.8F, left, {{0, pose::crumble}}),
                       person("figures/tovan", -330, right, pose::rally, armed)},
            .emitters = {steamFrom({330, 20}, -endless)}};
}

Shot afterTovanWinGrenmor() {
    return {.place = "places/wall_top",
            .actors = {person("figures/tovan", -300, right, pose::recoil, armed)},
            .emitters = {{.particle = fx::smoke,
                          .layer = Layer::mid,
                          .at = {260, -20},
                          .area = {420, 260},
                          .count = 12,
                          .scale = 1.2F}}};
}

Shot afterSelraTitan2() {
    return {.place = "places/gate",
            .actors = {standing("titans/city1", {-380, -220}, 0.75F, right, {{0, pose::crumble}}),
                       person("figures/selra", 120, right, pose::lookUp, armed)},
            .emitters = {steamFrom({-380, 20}, -endless)}};
}

Shot afterGrenmorWall2() {
    return {.place = "places/breach",
            .actors = {standing("titans/wall", {-30, -230}, 0.5F, left, {{0, pose::lumber}}, {}, Layer::far),
                       person("figures/hamrik", -380, right, pose::bowed)},
            .emitters = {embers()}};
}

Shot afterTovanRoof() {
    return {.place = "places/roofs",
            .mood = mood::danger,
            .actors = {standing("titans/city2", {520, -640}, 1.15F, left, {{0, pose::reach}}, {}, Layer::mid),
                       standing("figures/pello", {-110, -120}, 0.9F, left, {{0, pose::struggle}})}};
}

Shot afterTovanWinRoof() {
    return {.place = "places/roofs",

            .actors = {standing("titans/city2", {400, -300}, 0.55F, right, {{0, pose::lumber}}, {}, Layer::far),
                       standing("figures/pello", {-220, -170}, 1.35F, right, {{0, pose::kneel}})}};
}

Shot afterSelraRoof() {
    return {.place = "places/roofs",
            .actors = {person("figures/tamsk", -520, right, pose::bowed),
                       person("figures/marrek", -330, right, pose::offer),
                       person("figures/pello", -130, right, pose::bowed),
                       person("figures/selra", 320, left, pose::rally, armed)}};
}

Shot afterSelraSquare() {
    return {.place = "places/square",
            .actors = {standing("titans/city1", {400, -480}, 0.95F, left, {{0, pose::reach}}),
                       standing("figures/selra", {-380, -170}, 1.25F, right, {{0, pose::kneel}}, armed)}};
}

Shot afterSelraWinSquare() {
    return {.place = "places/square",
            .actors = {standing("titans/brul", {260, -520}, 0.98F, left, {{0, pose::roar}}),
                       person("figures/selra", -400, right, pose::recoil)},
            .emitters = {steamFrom({260, -120}, -endless)}};
}

Shot afterPelloHead2() {
    return {.place = "places/headquarters_hall",
            .actors = {standing("titans/brul", {-50, -420}, 0.8F, right, {{0, pose::roar}}, {}, Layer::far),
                       person("figures/tamsk", -340, right, pose::point),
                       person("figures/pello", 330, left, pose::lookUp),
                       person("figures/selra", 500, left, pose::stand)}};
}

Shot afterMarrekWall() {
    return {.place = "places/breach",
            .actors = {standing("titans/wall", {20, -230}, 0.55F, left, {{0, pose::lumber}}, {}, Layer::far),
                       person("figures/marrek", -380, right, pose::recoil),
                       person("figures/tamsk", 330, left, pose::point),
                       person("figures/bretta", 500, left, pose::ready, armed)}};
}

Shot afterLissetHead() {
    return {.place = "places/headquarters",
            .actors = {
                person("figures/hamrik", -540, right, pose::bowed), person("figures/lisset", -390, right, pose::stand),
                person("figures/gorrik", -200, right, pose::point), person("figures/marrek", 380, left, pose::recoil)}};
}

/// By the event's number.
constexpr std::array eventShots{afterTovanWall,    afterTovanWinTitan,  afterTovanWinGrenmor, afterSelraTitan2,
                                afterGrenmorWall2, afterTovanRoof,      afterTovanWinRoof,    afterSelraRoof,
                                afterSelraSquare,  afterSelraWinSquare, afterPelloHead2,      afterMarrekWall,
                                afterLissetHead};

} // namespace
} // namespace films

void stageEvent(std::size_t number, scene::Node& parent) {
    films::stageMoment(films::eventShots.at(number)(), 0, parent);
}

} // namespace stage
