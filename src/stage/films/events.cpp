// The still pictures behind the dialog events. Each takes up the moment at which a film has ended.
// The dialog box hides all below y = -120. A puppet costs twelve nodes and a bust two, and a still has to open quickly.
#include "stage/films/films.h"
#include "stage/films/shots.h"

namespace stage {
namespace films {
namespace {

constexpr float roofRidge = -238;
constexpr Outfit againstTheSun{.tint = {0x3a1420, 0.6F}};
constexpr Outfit duskLit{.tint = {0x3a1420, 0.25F}};

// clang-format off
//                        lean gaze  near arm      far arm      near leg     far leg    wrist
constexpr Pose challenge {  -4,  14, { 100, 108}, { -30,  10}, { -22, -18}, {  26,   0},    4};
constexpr Pose startled  { -16,  10, { -46, -30}, {  58,  96}, { -26, -34}, {  30,   6},  -30};
constexpr Pose pleading  {  24, -16, {  66,  62}, {  84,  92}, { -34, -70}, {  20, -40},    0,  0};
constexpr Pose grieving  {  30, -30, {  14,  30}, {  62,  88}, {  40, -92}, {  52, -90}};
constexpr Pose resigned  {  -8,  24, {  -8,   8}, {  20, 140}, {  44, -92}, {  56, -90}};
// clang-format on

/// Somebody close to the eye, cut off at the waist by the foot of the picture.
Actor bust(std::string_view drawing, float x, float facing, float scale = 1) {
    constexpr float halfHeight = 340;
    return standing(drawing, {x, halfHeight * scale - 362}, scale, facing, {}, {}, Layer::screen);
}

/// One puff of smoke, a glow or a loose thing, put just where the picture needs it.
Actor prop(std::string_view drawing, Vec2 at, float scale, float opacity = 1, Layer layer = Layer::near) {
    return {.drawing = drawing, .layer = layer, .keys = {{.x = at.x, .y = at.y, .scale = scale, .opacity = opacity}}};
}

/// Tilts down as far as the zoom allows, which lifts the ground clear of the dialog box.
std::vector<CameraKey> onTheGround(float x, float zoom) {
    return {{.x = x, .y = -360, .zoom = zoom}};
}

Emitter fewEmbers(int count) {
    return {.particle = fx::embers, .layer = Layer::screen, .area = {1200, 300}, .count = count, .behind = true};
}

Shot afterTovanWall() {
    return {.place = "places/wall_top",
            .mood = mood::danger,
            .camera = {{.x = -90, .y = 20, .zoom = 1.2F}},
            .actors = {prop("fx/smoke1", {330, 150}, 2.2F, 1, Layer::mid),
                       prop("fx/smoke1", {20, -20}, 1.3F, 0.9F, Layer::mid),
                       standing("titans/grenmor", {230, -970}, 1.5F, left, {{0, pose::stand}}, {}, Layer::mid),
                       standing("figures/tovan", {-400, parapet - 8}, 0.9F, right, {{0, challenge}}, armed)},
            .emitters = {fewEmbers(7)}};
}

Shot afterTovanWinTitan() {
    return {
        .place = "places/street",
        .camera = onTheGround(0, 1.5F),
        .actors = {standing("titans/city1", {110, -170}, 0.34F, left, {{0, pose::lumber}}, againstTheSun, Layer::far),
                   prop("fx/smoke0", {230, -90}, 0.7F, 0.7F), prop("fx/smoke0", {280, -10}, 0.5F, 0.4F),
                   standing("titans/city0", {240, -200}, 0.5F, left, {{0, pose::slain}}),
                   bust("cast/tovan_speaking", -370, right, 1.05F)},
        .emitters = {fewEmbers(6)}};
}

Shot afterTovanWinGrenmor() {
    // The giant is gone from under his blade: he rears back from the empty smoke, eyes wide and jaw dropped.
    constexpr Outfit aghast{.blade = true, .head = "figures/tovan_startled"};
    return {.place = "places/wall_top",
            .camera = {{.x = -110, .y = 10, .zoom = 1.35F}},
            .actors = {prop("fx/smoke1", {130, -60}, 1.3F, 0.9F, Layer::mid),
                       prop("fx/smoke0", {-20, -70}, 0.9F, 0.9F, Layer::mid),
                       prop("fx/smoke0", {290, -60}, 1, 0.9F, Layer::mid),
                       prop("fx/smoke0", {90, 70}, 0.9F, 0.55F, Layer::mid),
                       prop("fx/smoke0", {170, 170}, 0.65F, 0.35F, Layer::mid),
                       prop("fx/smoke0", {80, 240}, 0.4F, 0.25F, Layer::mid),
                       standing("figures/tovan", {-300, parapet - 8}, 0.95F, right, {{0, startled}}, aghast)},
            .emitters = {{.particle = fx::embers, .at = {100, -40}, .area = {300, 100}, .count = 8}}};
}

Shot afterSelraTitan2() {
    return {.place = "places/gate",
            .camera = onTheGround(120, 1.5F),
            .actors = {prop("fx/glow", {420, -80}, 2.4F, 0.7F), prop("fx/smoke0", {-130, -70}, 0.7F, 0.7F),
                       prop("fx/smoke0", {-170, 20}, 0.5F, 0.4F),
                       standing("titans/city1", {-170, -205}, 0.5F, right, {{0, pose::slain}}),
                       bust("cast/selra_listening", 400, left, 1.05F)},
            .emitters = {fewEmbers(6)}};
}

Shot afterGrenmorWall2() {
    return {
        .place = "places/breach",
        .camera = onTheGround(-150, 1.25F),
        .actors = {standing("titans/city2", {150, -200}, 0.3F, left, {{0, pose::reach}}, againstTheSun, Layer::far),
                   standing("titans/wall", {-10, -220}, 0.46F, left, {{0, pose::lumber}}, againstTheSun, Layer::far),
                   bust("cast/hamrik_listening", -400, right, 1.1F)},
        .emitters = {fewEmbers(8)}};
}

Shot afterTovanRoof() {
    // Close on the ridge, so that Tovan lies on it above the dialog box; the titan rises over the far roofs.
    return inTheBurningTown(
        {.place = "places/roofs",
         .mood = mood::despair,
         .camera = onTheGround(0, 2.3F),
         .actors = {prop("fx/glow", {-170, -40}, 2.2F, 0.9F, Layer::far),
                    prop("fx/smoke1", {-380, 70}, 1.6F, 0.95F, Layer::far),
                    prop("fx/smoke1", {120, 110}, 1.4F, 0.85F, Layer::far),
                    standing("titans/city2", {260, -490}, 0.56F, left, {{0, pose::lift}}, duskLit, Layer::mid),
                    standing("figures/pello", {15, -128}, 0.39F, left, {{0, pleading}}, stricken, Layer::mid),
                    standing("figures/tovan", {-150, roofRidge - 9}, 0.55F, right, {{0, pose::senseless}},
                             knockedOut)}},
        fewEmbers(7));
}

Shot afterTovanWinRoof() {
    const Actor tovansBlade{.drawing = "figures/blade", .keys = {{.x = -20, .y = -182, .scale = 1, .rotation = -100}}};
    return inTheBurningTown(
        {.place = "places/roofs",
         .mood = mood::despair,
         .camera = onTheGround(0, 1.8F),
         .actors = {prop("fx/glow", {-300, -30}, 3, 1, Layer::far),
                    standing("titans/city2", {220, -340}, 0.42F, right, {{0, pose::lumber}}, {.tint = {0x3c2456, 0.7F}},
                             Layer::mid),
                    prop("fx/glow", {-20, -140}, 1, 0.5F), tovansBlade,
                    standing("figures/pello", {-170, roofRidge - 8}, 1, right, {{0, grieving}}, stricken)}},
        fewEmbers(8));
}

Shot afterSelraRoof() {
    // Selra does nearly all the talking, so she stands in front; Marrek listens. Looking a little to the left slides
    // the far roofs, and the smoke that rises from them, out from behind her head; Tamsk keeps his place on the ridge.
    // Marrek stands far enough right that the bell tower rises clear of his hair, with his tail of hair still in sight.
    constexpr float look = -200;
    return {.place = "places/roofs",
            .camera = onTheGround(look, 1.6F),
            .actors = {standing("figures/tamsk", {40 + look, roofRidge}, 0.7F, right, {{0, pose::sit}}),
                       bust("cast/marrek_listening", 460, left, 0.92F),
                       bust("cast/selra_speaking", -385, right, 1.05F)}};
}

Shot afterSelraSquare() {
    return {
        .place = "places/square",
        // Wide enough that the statue on the fountain keeps its head in the picture.
        .camera = onTheGround(-60, 1.2F),
        .actors = {prop("fx/glow", {-352, 52}, 3.25F, 0.6F),
                   standing("titans/city1", {482, -555}, 1.03F, left, {{0, pose::reach}}, {.tint = {0x161b26, 0.45F}}),
                   standing("figures/selra", {-352, -203}, 1.4F, left, {{0, resigned}})}};
}

Shot afterSelraWinSquare() {
    // Wide enough that the statue keeps its head; the fallen giant lies clear of Selra's open hand.
    return {.place = "places/square",
            .camera = onTheGround(60, 1.2F),
            .actors = {prop("fx/smoke0", {100, -35}, 0.75F, 0.7F),
                       standing("titans/city1", {350, -182}, 0.55F, left, {{0, pose::slain}}),
                       standing("titans/brul", {410, -429}, 0.7F, left, {{0, pose::roar}}),
                       bust("cast/selra_speaking", -385, right, 1.05F)}};
}

Shot afterPelloHead2() {
    // The giants fight out in the city, beyond the roofs, and are seen through the broken window of the hall: the
    // sky layer keeps them behind the houses and the tracery, and the haze of the dusk tells how far off they are.
    // They stand low enough that the rose at the top of the window does not crown either of them.
    return {.place = "places/headquarters_hall",
            .camera = {{.y = 60, .zoom = 1.3F}},
            .actors = {
                standing("titans/headquarters", {105, -175}, 0.42F, left, {{0, pose::stagger}}, cityHaze, Layer::sky),
                standing("titans/brul", {-95, -170}, 0.45F, right, {{0, pose::thrust}}, cityHaze, Layer::sky),
                prop("fx/burst", {75, 125}, 0.2F, 0.9F, Layer::sky), bust("cast/selra_listening", 430, left, 0.92F),
                bust("cast/pello_listening", 270, left, 0.86F), bust("cast/tamsk_speaking", -410, right)}};
}

Shot afterMarrekWall() {
    return {
        .place = "places/breach",
        .camera = onTheGround(0, 1.2F),
        .actors = {standing("titans/city1", {110, -200}, 0.32F, left, {{0, pose::lumber}}, againstTheSun, Layer::far),
                   standing("titans/wall", {-10, -230}, 0.5F, left, {{0, pose::lumber}}, {}, Layer::far),
                   bust("cast/tamsk_listening", 445, left, 0.9F), bust("cast/bretta_listening", 290, left, 0.84F),
                   bust("cast/marrek_speaking", -420, right, 1.05F)},
        .emitters = {fewEmbers(5)}};
}

Shot afterLissetHead() {
    // A giant of the siege looms over the keep behind the cadets, paled by the smoky air between. Gorrik gives the
    // orders, so he alone speaks; Marrek only argues back, and he stands at rest with the others. He stands at the
    // edge, so that his tail of hair falls clear of everyone's face.
    constexpr Outfit beyondTheWalls{.tint = {0xc9a23c, 0.4F}};
    return {
        .place = "places/headquarters",
        .actors = {standing("titans/city1", {370, -265}, 0.8F, left, {{0, pose::punch}}, beyondTheWalls, Layer::far),
                   bust("cast/lisset_listening", -490, right, 0.86F), bust("cast/hamrik_listening", 340, left, 0.8F),
                   bust("cast/gorrik_speaking", -290, right), bust("cast/marrek_listening", 490, left, 0.95F)}};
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
