// Selra's story.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace stage::films {
namespace {

// Keeps the legs and far arm of pose::kneel, so that going from one to the other lifts only the
// trunk, head and near arm while the knees stay where they are.
constexpr Pose kneelLookingUp{-6, 26, {-24, -10}, {28, 70}, {-4, -92}, {84, -4}};

Emitter drift(const Particle& particle) {
    return {.particle = particle, .at = {100, 160}, .area = {1400, 360}, .wind = {-110, -30}, .count = 14};
}

/// Head and shoulders only: her open hand would look too calm in a fight.
Actor alarmed(float x, float facing) {
    // The move lasts 1.6 s, longer than each shot that uses it (1.2, 0.9 and 1.5 s), so the
    // portrait is still growing when the shot ends.
    return {.drawing = "cast/selra_speaking",
            .layer = Layer::screen,
            .keys = {{.x = x, .y = -400, .scale = 2.1F, .facing = facing}, {.time = 1.6F, .y = -425, .scale = 2.2F}}};
}

/// A portrait drawn smaller and that much lower, so that the square shows beside it and not only behind it.
Actor smaller(Actor portrait, float share, float drop) {
    // The portrait is a copy, so the caller's actor keeps its keys. With share 0.85 and drop -30,
    // the first key of alarmed goes from scale 2.1 and y -400 to 1.785 and -370: a negative drop
    // raises the portrait.
    for (Key& key : portrait.keys) {
        // A key may leave scale or y unset; it stays unset, and an empty optional must not be
        // read.
        if (key.scale)
            key.scale = *key.scale * share;
        if (key.y)
            key.y = *key.y - drop;
    }
    return portrait;
}

// Three shots of a memory and a close-up in the class room. The scarf is an actor of its own that
// no puppet holds, so whoever moves or scales a child must change the scarf's keys too.
Film selraScarf() {
    constexpr std::string_view place = "places/open_field";
    constexpr Cycle shiver{
        0.22F, {10, -20, {8, 140}, {4, -115}, {2, -8}, {8, -8}}, {12, -22, {11, 144}, {6, -119}, {5, -11}, {11, -11}}};
    // Tovan walks from -700 to -90 and the scarf goes from -728 to -118: both cover 610 units in
    // 3.4 s, so it stays 28 units behind him and 183 above his feet. Changing the start, end or
    // time of one alone pulls them apart.
    const Shot alone{
        .place = place,
        .length = 4,
        .opening = Opening::fade,
        .mood = mood::memory,
        .camera = {{.zoom = 1.02F}, {.time = 4, .x = 40, .y = -50, .zoom = 1.25F}},
        .actors = {standing("figures/child_selra", {130, -280}, 0.8F, left, {{0, shiver}}),
                   crossing("figures/child_tovan", {-700, -280}, -90, 3.4F, 0.8F,
                            {{0, pose::walk}, {3.3F, pose::idle}}),
                   crossing("figures/scarf", {-728, -97}, -118, 3.4F, 0.46F, {})},
        .emitters = {drift(fx::leaves)},
    };
    constexpr Pose touchScarf{0, 4, {20, 160}};
    constexpr Pose wrap{6, 0, {80, 100}, {84, 104}};
    // The scarf changes owner by its keys alone. It waits with Tovan until 0.5 s, is held 85 units
    // ahead of him from 1.1 to 1.3 s (-25 against his -110), goes with his step towards her and is
    // round her neck at 2.7 s. Only then does he step back, and the scarf has no later key to draw
    // it after him.
    const Shot gift{
        .place = place,
        .length = 3.6F,
        .mood = mood::memory,
        .camera = {{.y = -80, .zoom = 1.4F}, {.time = 3.6F, .x = 20, .y = -70, .zoom = 1.6F}},
        .actors = {standing("figures/child_selra", {130, -300}, 1.05F, left, {{0, shiver}, {1.2F, pose::stand, 0.8F}}),
                   {.drawing = "figures/child_tovan",
                    .keys = {{.x = -110, .y = -300, .scale = 1.05F},
                             {.time = 1.3F, .x = -110},
                             {.time = 2, .x = 10},
                             {.time = 2.7F, .x = 10},
                             {.time = 3.3F, .x = -60}},
                    .acts = {{0, pose::idle},
                             {0.1F, touchScarf, 0.3F},
                             {0.5F, pose::offer, 0.6F},
                             {1.3F, wrap, 0.7F},
                             {2.7F, pose::idle, 0.6F}}},
                   {.drawing = "figures/scarf",
                    .keys = {{.x = -150, .y = -62, .scale = 0.6F, .rotation = 8},
                             {.time = 0.5F, .x = -150, .y = -62, .rotation = 8},
                             {.time = 1.1F, .x = -25, .y = -170, .rotation = 80},
                             {.time = 1.3F, .x = -25, .y = -170, .rotation = 80},
                             {.time = 2, .x = 115, .y = -120, .rotation = 90},
                             {.time = 2.7F, .x = 168, .y = -66, .rotation = 168}}}},
        .emitters = {drift(fx::leaves)},
    };

    // The children are nearly twice as large here, and the scarf keeps its fit to Selra. It ended
    // the gift 234 units above her feet at scale 1.05 and starts here 446 above them at scale 2:
    // about 223 at scale 1 both times. Its own scale keeps step, 0.6 / 1.05 and 1.15 / 2 both
    // being about 0.57.
    const Shot warmth{
        .place = place,
        .length = 2.6F,
        .mood = mood::memory.at(0.28F),
        .camera = {{.x = -10, .zoom = 1.4F}, {.time = 2.6F, .x = 70, .y = 20, .zoom = 1.55F}},
        .actors = {standing("figures/child_tovan", {-170, -530}, 2, right),
                   standing("figures/child_selra", {150, -530}, 2, left, {{0, pose::stand}, {0.5F, touchScarf, 0.9F}}),
                   {.drawing = "figures/scarf",
                    .keys = {{.x = 225, .y = -84, .scale = 1.15F, .rotation = 166},
                             {.time = 1.3F, .y = -72, .rotation = 172},
                             {.time = 2.6F, .y = -82, .rotation = 167}}}},
        .emitters = {drift(fx::leaves)},
    };
    // Back in class she stands before the bare wall, with the lesson on the board beside her: the camera hardly
    // drifts, so that the chalk titan never slides behind her hair.
    Shot grown = closeUp("places/class_room", face("cast/selra_listening", -390), 2.4F, {});
    grown.camera = {{.x = -170, .zoom = 1.4F}, {.time = grown.length, .x = -140, .zoom = 1.5F}};
    grown.opening = Opening::flash;
    return {"selra_scarf", {alone, gift, warmth, grown}};
}

Film selraEnd() {
    constexpr std::string_view place = "places/parade_ground";
    const Emitter torchSparks{.particle = fx::embers, .at = {0, -60}, .area = {1200, 200}, .count = 14};
    // They come out of the ranks towards us, each a moment after the last, and salute.
    const auto stepForward = [&](std::initializer_list<std::string_view> cadets, float facing) {
        Shot shot{
            .place = place,
            .length = 3.2F,
            .camera = {{.y = -50, .zoom = 1.25F}, {.time = 3.2F, .y = -45, .zoom = 1.2F}},
            .emitters = {torchSparks},
        };
        // Where each salutes: between the hall's banners and clear of the torches, so that none of them hangs over a
        // head.
        constexpr std::array places{430.0F, 235.0F, 0.0F, -235.0F, -430.0F};
        // When the current cadet sets out. It grows by 0.2 s each round, so the fifth starts at
        // 0.8 s, arrives at 2.2 s and still has a second for the salute in a shot of 3.2 s.
        float start = 0;
        for (std::size_t index = 0; const std::string_view cadet : cadets) {
            // There are five places, so a call may name at most five cadets; at() throws on a
            // sixth. Facing mirrors the row: with 1 the first cadet goes to 430, with -1 to -430,
            // and as the places are symmetrical both rows fill the same five.
            const float x = places.at(index++) * facing;
            const float arrival = start + 1.4F;
            // Walking 170 units sideways while going lower and growing from 0.62 to 0.98 reads as
            // coming nearer. The even pace suits the walk cycle, and the salute begins 0.1 s
            // before the arrival, so that nobody walks on the spot.
            shot.actors.push_back(
                {.drawing = cadet,
                 .outfit = armed,
                 .keys = {{.time = start, .x = x - 170 * facing, .y = -205, .scale = 0.62F, .facing = facing},
                          {.time = arrival, .x = x, .y = -315, .scale = 0.98F, .ease = Ease::linear}},
                 .acts = {{0, pose::stand}, {start + 0.05F, pose::walk}, {arrival - 0.1F, pose::salute, 0.35F}}});
            start += 0.2F;
        }
        // The first to step out is nearest all the way.
        std::ranges::reverse(shot.actors);
        return shot;
    };

    const Shot summons{
        .place = place,
        .length = 2.2F,
        .opening = Opening::fade,
        .camera = {{.y = 110, .zoom = 1.5F}, {.time = 2.2F, .y = 0, .zoom = 1}},
        .emitters = {torchSparks},
    };
    const auto swearing = [](std::string_view cadet, Vec2 feet, float scale, float facing, float time) {
        return standing(cadet, feet, scale, facing, {{0, pose::salute}, {time, pose::rally, 0.4F}}, armed);
    };
    // Listed from the back row to the front, since later actors lie over earlier ones. The arms go
    // up the other way round: Selra at 0.4 s, the pair beside her at 0.8 and 0.9 s, and the
    // outermost last, at 1.3 and 1.4 s, while the camera is still widening.
    const Shot oath{
        .place = place,
        .length = 3,
        .camera = {{.y = -40, .zoom = 1.5F}, {.time = 2.6F, .y = -25, .zoom = 1.1F}},
        .actors = {swearing("figures/hamrik", {-470, -235}, 0.74F, right, 1.3F),
                   swearing("figures/bretta", {470, -235}, 0.74F, left, 1.4F),
                   swearing("figures/gorrik", {-340, -270}, 0.86F, right, 1.1F),
                   swearing("figures/marrek", {340, -270}, 0.86F, left, 1.2F),
                   swearing("figures/pello", {-215, -305}, 0.98F, right, 0.9F),
                   swearing("figures/tovan", {220, -305}, 1, left, 0.8F),
                   swearing("figures/selra", {0, -340}, 1.22F, right, 0.4F)},
        .emitters = {torchSparks},
    };
    // The instructor and Selra are seen close beside the hall, not before it, so that its bell tower, its roof and
    // the moon stay clear of their heads.
    return {
        "selra_end",
        {summons, closeUp(place, face("cast/instructor_speaking", -300, right), 1.6F),
         stepForward({"figures/marrek", "figures/tamsk", "figures/bretta", "figures/pello", "figures/cadet"}, left),
         stepForward({"figures/selra", "figures/gorrik", "figures/hamrik", "figures/lisset", "figures/tovan"}, right),
         closeUp(place, face("cast/selra_listening", -410), 1.4F), oath}};
}

// Builds a new vector on each call, so a shot can append actors or change the townsfolk without
// touching another shot's. Four shots in two films share these places, which keeps the three where
// they were from cut to cut.
std::vector<Actor> trappedTownsfolk() {
    return {standing("figures/townswoman", {440, -285}, 0.56F, left, {{0, pose::cower}}),
            standing("figures/townsman", {350, -295}, 0.6F, left, {{0, pose::cower}}),
            standing("figures/townswoman", {520, -305}, 0.6F, left, {{0, pose::cower}})};
}

Film selraTitan() {
    constexpr std::string_view place = "places/gate";
    constexpr Cycle shove{0.6F,
                          {26, 4, {88, 110}, {96, 118}, {-30, -34}, {40, -8}},
                          {34, -4, {70, 125}, {78, 132}, {-36, -40}, {44, -16}}};
    // All three run at nearly the same pace, 590 units in 2 s, 650 in 2.2 s and 760 in 2.6 s, or
    // about 295 a second, so a new end point needs a new time. Each leaves the run 0.1 s before
    // the stop.
    const Shot flight{
        .place = place,
        .length = 3.4F,
        .opening = Opening::fade,
        .camera = {{.x = -200, .y = -70, .zoom = 1.35F}, {.time = 3, .x = 200, .y = -80, .zoom = 1.45F}},
        .actors = {crossing("figures/townswoman", {-260, -270}, 330, 2, 0.66F, {{0, pose::run}, {1.9F, shove}}),
                   crossing("figures/townsman", {-420, -285}, 230, 2.2F, 0.72F, {{0, pose::run}, {2.1F, shove}}),
                   crossing("figures/townswoman", {-680, -305}, 80, 2.6F, 0.72F,
                            {{0, pose::run}, {2.5F, pose::cower}})},
        .emitters = {embers()},
        .shakes = {{.time = 1, .strength = 6}, {.time = 2, .strength = 9}, {.time = 3, .strength = 12}},
    };
    // The feet lie far down at y -1080 so that the head comes into view: at scale 1.5 the titan is
    // some 1275 units tall, which puts its top near y 195. The shake starts as it stops at 1.2 s
    // and lasts until the shot ends.
    const Shot looming{
        .place = place,
        .length = 2,
        .mood = mood::danger,
        .camera = {{.x = -260, .y = 60, .zoom = 1.5F}, {.time = 2, .x = -180, .y = 110, .roll = -2}},
        .actors = {{.drawing = "titans/city1",
                    .keys = {{.x = -640, .y = -1080, .scale = 1.5F}, {.time = 1.2F, .x = -330, .y = -1000}},
                    .acts = {{0, pose::lumber}, {1.1F, pose::roar, 0.3F}}}},
        .emitters = {embers()},
        .shakes = {{.time = 1.2F, .strength = 14, .length = 0.8F}},
    };
    Shot menace{
        .place = place,
        .length = 2.6F,
        .camera = {{.zoom = 1.02F}, {.time = 2.6F, .x = 110, .y = -40, .zoom = 1.18F}},
        .actors = trappedTownsfolk(),
        .emitters = {embers()},
        .shakes = {{.time = 0.5F, .strength = 10}, {.time = 1.5F, .strength = 10}},
    };
    menace.actors.push_back(
        crossing("titans/city1", {-480, -290}, -170, 1.8F, 0.72F, {{0, pose::lumber}, {1.6F, pose::reachDown, 0.9F}}));
    // She cuts its arm as she lands, which drives it back from them.
    constexpr Pose guard{10, 14, {70, 105}, {-45, -15}, {-26, -30}, {42, -2}, 25};
    // The cut falls at 0.7 s: the slash begun at 0.6 s is complete, and sparks, shake and flash go
    // off. These times are written out separately, so moving the cut means moving each of them.
    // The titan starts where menace left it, at -170 in reachDown.
    Shot rescue{
        .place = place,
        .length = 3.2F,
        .camera = {{.x = 150, .y = -50, .zoom = 1.3F},
                   {.time = 0.9F, .x = 150, .y = -70, .zoom = 1.4F},
                   {.time = 1.7F, .x = 0, .y = 0, .zoom = 1.04F},
                   {.time = 3.2F, .x = 30, .y = -20, .zoom = 1.12F}},
        .actors = trappedTownsfolk(),
        .emitters = {speedLines(0, 0.6F), burst(fx::sparks, {200, -130}, 0.7F, 1.2F)},
        .shakes = {{.time = 0.7F, .strength = 14}},
        .flashes = {{.time = 0.7F, .length = 0.15F}},
    };
    rescue.actors.push_back({.drawing = "titans/city1",
                             .keys = {{.x = -170, .y = -290, .scale = 0.72F},
                                      {.time = 0.9F, .x = -170},
                                      {.time = 1.7F, .x = -300, .ease = Ease::out}},
                             .acts = {{0, pose::reachDown}, {1, pose::stagger, 0.5F}, {1.8F, pose::ready, 0.8F}}});
    // She comes in from the upper right on a line that lets go at 0.6 s, and lands at 190 at 1.3
    // s, between the titan and the townsfolk, the nearest of whom is at 350.
    rescue.actors.push_back(
        {.drawing = "figures/selra",
         .outfit = armed,
         .keys = {{.x = 600, .y = 70, .scale = 0.75F, .facing = left},
                  {.time = 0.7F, .x = 330, .y = -200, .arc = -30, .ease = Ease::linear},
                  {.time = 0.95F, .x = 315, .y = -210, .ease = Ease::linear},
                  {.time = 1.3F, .x = 190, .y = -315, .ease = Ease::linear}},
         .acts = {{0, pose::windUp}, {0.6F, pose::slash, 0.1F}, {1.15F, pose::crouch, 0.15F}, {1.9F, guard, 0.5F}},
         .lines = {{.anchor = {160, 260}, .until = 0.6F}},
         .trail = gasTrail(0, 0.7F)});
    return {"selra_titan", {flight, looming, menace, closeUp(place, alarmed(160, left), 1.2F), rescue}};
}

Film selraTitan2() {
    // The blow falls where she stood. She leaves the ground at 0.7 s, just as the titan's arm
    // starts to come down, and dust, rubble and shake follow at 1 s near x 120. Then she crosses
    // from 60 to -640, over the titan, which stays at -250.
    Shot vault{
        .place = "places/gate",
        .length = 2.6F,
        .opening = Opening::fade,
        .camera = {{.x = 60, .y = -20, .zoom = 1.12F}, {.time = 2.6F, .x = -60, .y = 0, .zoom = 1.04F}},
        .actors =
            {standing("titans/city1", {-250, -290}, 0.7F, right, {{0, pose::rearBack}, {0.7F, pose::reachDown, 0.3F}}),
             {.drawing = "figures/selra",
              .outfit = armed,
              .keys = {{.x = 170, .y = -300, .scale = 0.75F, .facing = left},
                       {.time = 0.7F, .x = 150, .y = -300},
                       {.time = 1.3F, .x = 60, .y = 60, .ease = Ease::out},
                       {.time = 2.6F, .x = -640, .y = 60, .arc = 50, .ease = Ease::linear}},
              .acts = {{0, pose::ready}, {0.4F, pose::crouch, 0.15F}, {0.7F, pose::leap, 0.12F}, {1.3F, pose::fly}},
              .lines = {{.anchor = {-520, 330}, .from = 0.6F, .until = 2}},
              .trail = gasTrail(0.7F, 2.6F)}},
        .emitters = {burst(fx::dust, {120, -290}, 1, 0.7F), burst(fx::rubble, {120, -250}, 1, 0.8F)},
        .shakes = {{.time = 1, .strength = 14}},
    };
    // Added last, so the townsfolk are drawn in front of the fight. The back_inserter appends; the
    // vector already holds two actors that must not be written over.
    std::ranges::copy(trappedTownsfolk(), std::back_inserter(vault.actors));
    // She turns round in the air at 0.7 s: her facing changes there, and her path doubles back
    // from -230 to 60. Leaving this shot facing right, she can enter the cut from the left without
    // seeming to change direction.
    const Shot wheel{
        .place = "places/gate",
        .length = 1.6F,
        .mood = mood::gloom,
        .camera = {{.x = -120, .y = 110, .zoom = 1.5F, .roll = 3}, {.time = 1.6F, .x = -280, .roll = -3}},
        .actors = {{.drawing = "figures/selra",
                    .layer = Layer::screen,
                    .outfit = armed,
                    .keys = {{.x = 250, .y = -330, .scale = 1.7F, .facing = left},
                             {.time = 0.7F, .x = -230, .y = -270, .facing = right, .ease = Ease::out},
                             {.time = 1.6F, .x = 60, .y = -330}},
                    .acts = {{0, pose::fly}, {0.35F, pose::leap, 0.3F}, {0.7F, pose::windUp, 0.3F}}}},
        .emitters = {speedLines(0, 1.6F)},
    };
    // She has gone over its head, so she comes back at the nape from the left.
    const Shot cut{
        .place = "places/gate",
        .length = 2.2F,
        .camera = {{.x = -160, .y = 60, .zoom = 1.35F}, {.time = 2.2F, .x = 0, .y = 40, .zoom = 1.2F}},
        .actors = {standing("titans/city1", {-40, -1050}, 1.45F, right,
                            {{0, pose::idle}, {1.35F, pose::stagger, 0.4F}}),
                   {.drawing = "figures/selra",
                    .outfit = armed,
                    .keys = {{.x = -680, .y = 40, .scale = 0.8F},
                             {.time = 0.9F, .x = -185, .y = -105, .ease = Ease::linear},
                             {.time = 1.35F, .x = -165, .y = -115, .ease = Ease::linear},
                             {.time = 2.2F, .x = 480, .y = -10, .arc = 90, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {0.3F, pose::windUp, 0.4F}, {0.8F, pose::slash, 0.1F}, {1.4F, pose::fly}},
                    .lines = {{.anchor = {-10, -25}, .from = 0, .until = 0.8F}},
                    .trail = gasTrail(0, 2.2F)}},
        .emitters = {burst(fx::sparks, {-10, -25}, 0.9F, 1.4F), burst(fx::clay, {-10, -25}, 0.95F, 0.7F)},
        .shakes = {{.time = 0.9F, .strength = 18}},
        .flashes = {{.time = 0.9F, .length = 0.2F}},
    };
    // Starts with the townsfolk alone. The titan is down at 1.5 s, as slain begins at 1 s and
    // takes 0.5 s, and steam, dust, clay and shake are all timed to that moment.
    Shot fall{
        .place = "places/gate",
        .length = 4.4F,
        .camera = {{.x = -30, .zoom = 1.05F}, {.time = 4.4F, .x = 90, .y = -60, .zoom = 1.22F}},
        .actors = trappedTownsfolk(),
        .emitters = {steamFrom({-300, -170}, 1.5F), burst(fx::dust, {-200, -280}, 1.5F, 1.4F),
                     burst(fx::clay, {-250, -200}, 1.5F, 1)},
        .shakes = {{.time = 1.5F, .strength = 18, .length = 0.9F}},
    };
    // Must run before the titan and Selra are added, or they would wave as well. The new act goes
    // to the end of acts, which suits its time, as the townsfolk's only other act begins at 0.
    for (Actor& townsperson : fall.actors)
        townsperson.acts.push_back({2.4F, pose::wave, 0.5F});
    fall.actors.push_back(standing("titans/city1", {-380, -290}, 0.7F, right,
                                   {{0, pose::stagger}, {0.3F, pose::crumble, 0.6F}, {1, pose::slain, 0.5F}}));
    // She lands at 1.2 s on the spot where the rescue ended, 190, -315, and gets up at 2 s. The
    // townsfolk wave at 2.4 s, and her raised blade at 2.9 s answers them.
    fall.actors.push_back(
        {.drawing = "figures/selra",
         .outfit = armed,
         .keys = {{.x = -200, .y = 30, .scale = 0.75F},
                  {.time = 1.2F, .x = 190, .y = -315, .arc = 110, .ease = Ease::linear}},
         .acts = {{0, pose::leap}, {1.1F, pose::crouch, 0.1F}, {2, pose::stand, 0.6F}, {2.9F, pose::rally, 0.4F}}});
    return {"selra_titan2", {vault, wheel, closeUp("places/gate", alarmed(-150, right), 0.9F), cut, fall}};
}

Film selraRoof() {
    constexpr float ridge = -245;
    // Static because beaten uses it without a capture: copying a Cycle binds a reference to it,
    // which an uncaptured automatic variable does not allow. Both poses have the legs of
    // pose::sit, so the seat stays put and only the trunk, head and arms move.
    static constexpr Cycle slumped{
        2.6F, {24, -36, {30, 60}, {44, 70}, {112, 52}, {128, 35}}, {29, -44, {32, 56}, {46, 66}, {112, 52}, {128, 35}}};
    // Places the three cadets and sets when they come to: Pello at rouseAt, Tamsk 0.5 s and Marrek
    // 0.9 s later. With 1 that is 1, 1.5 and 1.9 s; with endless none of them stirs.
    const auto beaten = [](float rouseAt) {
        return std::vector{
            standing("figures/tamsk", {-480, ridge}, 0.85F, right, {{0, slumped}, {rouseAt + 0.5F, pose::ready, 0.7F}}),
            standing("figures/marrek", {-290, ridge}, 0.85F, right,
                     {{0, pose::crumble}, {rouseAt + 0.9F, pose::lookUp, 0.8F}}),
            standing("figures/pello", {-100, ridge}, 0.8F, right, {{0, slumped}, {rouseAt, pose::lookUp, 0.7F}})};
    };
    Shot despair{
        .place = "places/roofs",
        .length = 4,
        .opening = Opening::fade,
        .mood = mood::gloom.at(0.2F),
        .camera = {{.x = -290, .y = -120, .zoom = 1.6F}, {.time = 3.4F, .x = -90, .y = -60, .zoom = 1.35F}},
        .actors = beaten(endless),
        .emitters = {embers()},
    };
    // She starts to rise at 2.2 s and stands at 3.4 s, when the camera reaches its last key. The
    // rally takes her up in the same place, size and pose.
    despair.actors.push_back(
        standing("figures/selra", {170, ridge}, 0.9F, right, {{0, pose::kneel}, {2.2F, pose::stand, 1.2F}}, armed));
    // The first cadet looks up at 1 s, the moment her thrust is complete (0.8 + 0.2), so the
    // others answer her and do not forestall her.
    Shot rally{
        .place = "places/roofs",
        .length = 3,
        .camera = {{.x = 120, .y = -50, .zoom = 1.55F}, {.time = 2.2F, .x = -60, .y = -40, .zoom = 1.2F}},
        .actors = beaten(1),
        .emitters = {embers()},
    };
    rally.actors.push_back(standing("figures/selra", {170, ridge}, 0.9F, right,
                                    {{0, pose::stand}, {0.1F, pose::rally, 0.4F}, {0.8F, pose::thrust, 0.2F}}, armed));
    // With the wrist at 0 the blade carries on the line of the forearm: 104 + 0 - 90 makes 14
    // degrees above level, against 2 in pose::thrust.
    constexpr Pose pointUp{10, 8, {98, 104}, {-45, -15}, {-30, -36}, {44, 0}, 0};
    const Shot goal{
        .place = "places/headquarters",
        .length = 3,
        .camera = {{.y = 10, .zoom = 1.05F}, {.time = 3, .y = 40, .zoom = 1.2F}},
        .actors = {crossing("titans/headquarters", {480, -200}, 340, 3, 0.45F, {{0, pose::lumber}}, {}, Layer::mid),

                   standing("figures/selra", {-440, -560}, 2, right, {{0, pose::thrust}, {0.3F, pointUp, 0.8F}}, armed,
                            Layer::screen)},
        .emitters = {embers()},
    };
    // Looking to the right slides the bell tower out from behind her hair, to the left of her head, where she turns
    // to the others; her scarf still streams out within the picture.
    Shot plea = closeUp("places/roofs", face("cast/selra_speaking", 250, left), 1.7F);
    plea.camera = {{.x = 150, .zoom = 1.4F}, {.time = 1.7F, .x = 230, .zoom = 1.5F}};
    return {"selra_roof", {despair, plea, rally, goal}};
}

Film selraSquare() {
    // The line holds her for the first second; when it ends, the swing turns into free flight. One
    // key pair spans both, so her pace does not break at the change.
    const Shot flight{
        .place = "places/roofs",
        .length = 2,
        .opening = Opening::fade,
        .camera = {{.x = -190, .y = 20, .zoom = 1.3F}, {.time = 2, .x = 190, .y = 60}},
        .actors = {{.drawing = "figures/selra",
                    .outfit = armed,
                    .keys = {{.x = -620, .y = -60, .scale = 0.8F},
                             {.time = 2, .x = 480, .y = 0, .arc = -110, .ease = Ease::linear}},
                    .acts = {{0, pose::swing}, {1, pose::fly}},
                    .lines = {{.anchor = {-60, 460}, .until = 1}},
                    .trail = gasTrail(0, 2)}},
        .emitters = {speedLines(0, 2)},
    };
    // The tank coughs twice, more weakly the second time, and she looks down at it.
    constexpr Particle cough{"fx/smoke1", 0.9F, 0.08F, 0.3F, 0.9F, 70, 20, 60};
    // The last value, planted, is 0 as in fly and fall, between which this pose comes, so the
    // pelvis keeps its height while the legs move and she does not bob in the air.
    constexpr Pose stalled{8, -34, {-50, 10}, {70, 130}, {-20, -60}, {40, -30}, 30, 0};
    // The gas trail ends at 0.4 s, before the first cough at 0.7 s; the second, at 1.4 s, has less
    // smoke and a weaker shake. The coughs come from fixed points along her path, so they have to
    // move if it does. The key with rotation 0 makes her tumble begin at 1.9 s.
    const Shot sputter{
        .place = "places/sky",
        .length = 3,
        .camera = {{.x = -120, .y = 70, .zoom = 1.3F},
                   {.time = 1.9F, .x = 40, .y = 70},
                   {.time = 3, .x = 80, .y = -80}},
        .actors = {{.drawing = "figures/selra",
                    .outfit = armed,
                    .keys = {{.x = -330, .y = -210, .scale = 1.3F},
                             {.time = 1.9F, .x = 80, .y = -130, .rotation = 0, .ease = Ease::out},
                             {.time = 3, .x = 220, .y = -560, .rotation = -140, .arc = 110, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {0.7F, stalled, 0.4F}, {1.7F, pose::fall}},
                    .trail = gasTrail(0, 0.4F)}},
        .emitters = {burst(cough, {-150, 70}, 0.7F, 1.5F), burst(fx::sparks, {-130, 70}, 0.7F, 0.6F),
                     burst(cough, {-40, 90}, 1.4F, 1), burst(fx::sparks, {-20, 90}, 1.4F, 0.4F)},
        .shakes = {{.time = 0.7F, .strength = 9}, {.time = 1.4F, .strength = 6}},
    };
    constexpr Pose crawl{78, -30, {10, 30}, {24, 40}, {-10, -92}, {10, -92}};
    // Takes over the -140 degrees with which sputter ended. The turn back to 0 and the change to
    // prone share the stretch from 0.55 to 0.7 s, because prone lies flat by its own lean of 86
    // and would lie askew in a turned figure.
    const Shot landing{
        .place = "places/square",
        .length = 2.8F,
        .camera = {{.x = -150, .y = 40, .zoom = 1.25F}, {.time = 1, .x = -230, .y = -120, .zoom = 1.55F}},
        .actors =
            {{.drawing = "figures/selra",
              .keys = {{.x = -520, .y = 120, .scale = 0.85F, .rotation = -140},
                       {.time = 0.55F, .rotation = -140},
                       {.time = 0.7F, .x = -330, .y = -300, .rotation = 0, .ease = Ease::linear},
                       {.time = 1.1F, .x = -280, .ease = Ease::out}},
              .acts = {{0, pose::fall}, {0.55F, pose::prone, 0.15F}, {1.5F, crawl, 0.5F}, {2.1F, pose::kneel, 0.6F}}}},
        .emitters = {burst(fx::dust, {-380, -300}, 0.7F, 0.5F)},
        .shakes = {{.time = 0.7F, .strength = 14}},
    };
    // The shakes grow from 6 to 12 as the titan comes on. Selra looks up at 1.5 s, before it
    // starts to reach down at 2.4 s. Its tint is the shot's own night mood, at 0.7 instead of
    // 0.15.
    const Shot shadow{
        .place = "places/square",
        .length = 4,
        .mood = mood::night.at(0.15F),
        .camera = {{.x = -200, .y = -100, .zoom = 1.45F}, {.time = 3.4F, .x = -60, .y = -10, .zoom = 1.08F}},
        .actors = {standing("figures/selra", {-380, -305}, 0.8F, right,
                            {{0, pose::kneel}, {1.5F, kneelLookingUp, 0.6F}}),
                   // It stops right of the statue, whose wing and arm would otherwise rise out of its head.
                   crossing("titans/city1", {700, -400}, 540, 2.8F, 1,
                            {{0, pose::lumber}, {2.4F, pose::reachDown, 1.2F}}, {.tint = mood::night.at(0.7F)})},
        .shakes = {{.time = 0.6F, .strength = 6}, {.time = 1.6F, .strength = 9}, {.time = 2.6F, .strength = 12}},
    };
    return {"selra_square",
            // Far enough left that the statue stands clear of her hair.
            {flight, sputter, landing, closeUp("places/square", face("cast/selra_listening", -250), 1.6F), shadow}};
}

Film selraWinSquare() {
    // Into the belly, low enough that the two heads stay apart with the statue between them.
    constexpr Pose bodyBlow{24, 0, {-55, -10}, {80, 76}, {-30, -28}, {36, 0}};
    // On its back. Planted keeps its default of 1, unlike in pose::lie, so the body sinks as far
    // as the legs allow: at scale 1 a titan's pelvis comes down from 380 to about 108 units,
    // carried by the near foot.
    constexpr Pose sprawl{-96, 108, {84, 92}, {100, 88}, {84, 88}, {104, 62}};
    constexpr Pose stoop{16, -22, {-8, 6}, {14, 52}, {-10, -92}, {70, -4}};
    const Shot cornered{
        .place = "places/square",
        .length = 2.6F,
        .opening = Opening::fade,
        .camera = {{.x = -60, .y = -50, .zoom = 1.25F}, {.time = 2.6F, .x = -40, .y = 0, .zoom = 1.04F}},
        .actors = {crossing("titans/brul", {-1300, -270}, -440, 2.6F, 0.68F, {{0, pose::run}}),
                   crossing("titans/city1", {400, -290}, 300, 1, 0.68F,
                            {{0, pose::lumber}, {0.8F, pose::reachDown, 1.2F}}),
                   standing("figures/selra", {-220, -310}, 0.68F, right, {{0, kneelLookingUp}, {1.3F, pose::cower}})},
        .shakes = {{.time = 1.4F, .strength = 6}, {.time = 2, .strength = 10}},
    };
    // The punch takes the 0.12 s from 0.58 to 0.7 s, so it is complete as brul arrives at -480;
    // sparks, shake and flash share that time. The stagger starts 0.1 s later, as an answer to the
    // blow.
    const Shot blow{
        .place = "places/square",
        .length = 1.7F,
        .camera = {{.x = -50, .y = 50, .zoom = 1.2F}, {.time = 1.7F, .x = 70, .y = 40}},
        .actors = {{.drawing = "titans/city1",
                    .keys = {{.x = 380, .y = -780, .scale = 1.15F, .facing = left},
                             {.time = 0.7F, .x = 380},
                             {.time = 0.85F, .x = 390},
                             // It reels back no further than the lamp post that stands before the square's right side.
                             {.time = 1.7F, .x = 400, .ease = Ease::out}},
                    .acts = {{0, pose::idle}, {0.8F, pose::stagger, 0.3F}}},
                   crossing("titans/brul", {-630, -700}, -480, 0.7F, 1.15F,
                            {{0, pose::rearBack}, {0.58F, bodyBlow, 0.12F}})},
        .emitters = {burst(fx::sparks, {125, -40}, 0.7F, 1.5F), burst(fx::clay, {145, -40}, 0.75F, 1.2F)},
        .shakes = {{.time = 0.7F, .strength = 22}},
        .flashes = {{.time = 0.7F, .length = 0.2F}},
    };
    // The sprawl takes from 0.2 to 0.8 s and the slide to 340 ends with it, so dust, rubble and
    // shake at 0.8 s mark the fall.
    const Shot felled{
        .place = "places/square",
        .length = 2,
        .camera = {{.x = -24, .zoom = 1.03F}, {.time = 2, .x = -40, .y = -10, .zoom = 1.06F}},
        // The victor stands back, on guard, left of the statue, whose arm and wreath would otherwise rise behind its
        // horns, and clear of it with its claws.
        .actors = {{.drawing = "titans/city1",
                    .keys = {{.x = 200, .y = -290, .scale = 0.62F, .facing = left},
                             {.time = 0.8F, .x = 340, .ease = Ease::out}},
                    .acts = {{0, pose::stagger}, {0.2F, sprawl, 0.6F}}},
                   standing("titans/brul", {-420, -290}, 0.68F, right, {{0, pose::ready}}),
                   standing("figures/selra", {-590, -320}, 0.75F, right, {{0, pose::cower}})},
        .emitters = {burst(fx::dust, {420, -280}, 0.8F, 1.1F), burst(fx::rubble, {420, -240}, 0.8F, 1)},
        .shakes = {{.time = 0.8F, .strength = 16}},
    };
    // Seen from the right of the square, between a burning roof and the statue.
    Shot roar = closeUp("places/square", smaller(face("cast/brul_titan_speaking", 10), 0.8F, 40), 1.8F);
    roar.camera = {{.x = -230, .zoom = 1.4F}, {.time = 1.8F, .x = -240, .zoom = 1.45F}};
    roar.shakes = {{.strength = 10, .length = 1.8F}};
    // The statue drifts away from her hair, and the burning roof stays off it.
    Shot alarm = closeUp("places/square", smaller(alarmed(-120, right), 0.85F, -30), 1.5F);
    alarm.camera = {{.x = -100, .zoom = 1.4F}, {.time = 1.5F, .x = -140, .zoom = 1.5F}};
    // City1 lies there from the first frame, and the steam starts at -endless so that it is
    // already in the air when the shot opens. Brul bends down from 0.6 s, and Selra gets up from
    // 1.2 s.
    const Shot wonder{
        .place = "places/square",
        .length = 2.8F,
        .camera = {{.x = -16, .zoom = 1.02F}, {.time = 2.8F, .x = -90, .y = -30, .zoom = 1.12F}},
        // The statue stands clear of the victor's back, not over its shoulder.
        .actors = {standing("titans/city1", {270, -255}, 0.58F, left, {{0, sprawl}}),
                   standing("titans/brul", {-170, -315}, 0.72F, left, {{0, pose::bowed}, {0.6F, stoop, 1.2F}}),
                   standing("figures/selra", {-610, -315}, 0.72F, right,
                            {{0, kneelLookingUp}, {1.2F, pose::lookUp, 1}})},
        .emitters = {steamFrom({480, -200}, -endless)},
    };
    return {"selra_win_square", {cornered, blow, felled, roar, alarm, wonder}};
}

} // namespace

std::vector<Film> selraFilms() {
    // The films are built anew on each call, and cutscenes() keeps them in this order.
    return {selraScarf(), selraEnd(), selraTitan(), selraTitan2(), selraRoof(), selraSquare(), selraWinSquare()};
}

} // namespace stage::films
