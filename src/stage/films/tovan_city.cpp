// Tovan and Pello in the breached city.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

namespace stage::films {
namespace {

/// A titan brings its far hand to its mouth.
constexpr Pose hoist{-4, 14, {-16, 6}, {55, 178}, {-10, -4}, {14, 0}};

/// The victor roars with its face thrown up and its far claw raised, its near hand hanging before it: a roar that
/// flung the near arm out behind would bring the claw down on whoever stands at its back.
constexpr Cycle exult{
    0.24F, {-14, 28, {10, 40}, {68, 118}, {-16, -10}, {22, 0}}, {-16, 32, {7, 35}, {71, 124}, {-16, -10}, {22, 0}}};

/// Head and shoulders only, for moments when what the hands hold would look too calm.
Actor tightFace(std::string_view drawing, float x, float facing) {
    // The second key names no `x`, so the face stays in its column while it grows and sinks by 20
    // units. The shots that use it last 1.3 to 1.5 seconds, less than the 1.6 of the move, so the
    // cut comes while the face is still drawing nearer.
    return {.drawing = drawing,
            .layer = Layer::screen,
            .keys = {{.x = x, .y = -320, .scale = 2.1F, .facing = facing}, {.time = 1.6F, .y = -340, .scale = 2.2F}}};
}

// Tovan leaps over the titan's reach, comes back at it from behind and fells it. The direction
// carries over the cuts: he leaves `dodge` to the right, past the titan, enters `cut` from the
// right, and flies left out of it into `felled`.
Film tovanWinTitan() {
    // The reach starts at 1.2 and takes 0.5 seconds to ease in, so dust and shake wait for 1.7,
    // when Tovan has been off the ground for 0.4 seconds. His key at 1.3 repeats `y = ground` on
    // purpose: without it his height would travel from the first key straight to the one at 2.9,
    // and he would rise while he runs.
    const Shot dodge{
        .place = "places/street",
        .length = 3,
        .opening = Opening::fade,
        .camera = {{.x = -50, .y = 10, .zoom = 1.1F}, {.time = 3, .x = 30, .y = 0, .zoom = 1.05F}},
        .actors = {{.drawing = "titans/city0",
                    .keys = {{.x = 380, .y = ground, .scale = 0.68F, .facing = -1},
                             {.time = 1.3F, .x = 230, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {1.2F, pose::reachDown, 0.5F}}},
                   {.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = -560, .y = ground, .scale = 0.62F},
                             {.time = 1.3F, .x = -170, .y = ground, .ease = Ease::linear},
                             {.time = 2.9F, .x = 560, .y = 130, .arc = 190, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {1.1F, pose::crouch, 0.1F}, {1.3F, pose::leap, 0.15F}, {1.9F, pose::fly}},
                    .lines = {{.anchor = {420, 380}, .from = 1.2F, .until = 2.5F}},
                    .trail = gasTrail(1.3F, 3)}},
        .emitters = {embers(), burst(fx::dust, {-130, -240}, 1.7F, 1)},
        .shakes = {{.time = 1.7F, .strength = 12}},
    };

    // The sun goes down behind his head, between the smoke and the fires, and the camera keeps them apart.
    Shot aim = closeUp("places/street", face("cast/tovan_speaking", 145, -1), 1.3F);
    // Takes the place of the pan to the right that closeUp gives. The last key is tied to
    // `aim.length`, so the move still ends with the shot if the length changes. Zoom 1.4 leaves
    // 240 units of room each way, far more than the 60 used here.
    aim.camera = {{.x = -60, .zoom = 1.4F}, {.time = aim.length, .x = -40, .zoom = 1.45F}};

    // At its default scale of 1.45 the titan is a little over twice as large as the 0.68 it has in
    // the shots on either side. It faces left in all of them.
    const Shot cut = napeCut("places/street", "figures/tovan", "titans/city0");

    // Each shake falls where a pose is reached: 0.3 + 0.6 = 0.9 for the knees, and 1.2 + 0.5 = 1.7
    // for the body, which also raises the dust. Tovan grows from 0.6 to 0.95 and lands at -290,
    // below `ground`, so he comes down nearer to the eye than the titan. His last key names only
    // `facing`: he turns round on the spot.
    const Shot felled{
        .place = "places/street",
        .length = 4,
        .camera = {{.x = 0, .y = 0, .zoom = 1.05F}, {.time = 4, .x = -70, .y = -70, .zoom = 1.3F}},
        .actors =
            {{.drawing = "titans/city0",
              .keys = {{.x = 290, .y = ground, .scale = 0.68F, .facing = -1}},
              .acts = {{0, pose::stagger}, {0.3F, pose::crumble, 0.6F}, {1.2F, pose::prone, 0.5F}}},
             {.drawing = "figures/tovan",
              .outfit = {.blade = true},
              .keys = {{.x = -60, .y = 150, .scale = 0.6F, .facing = -1},
                       {.time = 0.8F, .x = -340, .y = -290, .scale = 0.95F, .ease = Ease::linear},
                       {.time = 2.2F, .facing = 1}},
              .acts = {{0, pose::leap}, {0.7F, pose::crouch, 0.12F}, {1.9F, pose::stand}, {2.4F, pose::rally, 0.4F}}}},
        .emitters = {burst(fx::dust, {200, -260}, 1.7F, 1), steamFrom({260, -170}, 1.2F), embers()},
        .shakes = {{.time = 0.9F, .strength = 8}, {.time = 1.7F, .strength = 16}},
    };

    // Times inside a shot count from its own start, so shots can be moved or cut without touching
    // their keys. Here they begin at 0, 3, 4.3 and 6.9 seconds, and the film lasts 10.9.
    return {"tovan_win_titan", {dodge, aim, cut, felled}};
}

// Tovan attacks, is struck out of the air, crashes through an awning and sits dazed as the titan
// comes for him. The titan stands on the left throughout and he on the right, so he is thrown to
// the right and looks left in every shot.
Film tovanLoseTitan() {
    // The line and the gas run until 3, beyond the shot's 2.4 seconds, so that neither ends before
    // the cut. The titan has reared back by 1.6 + 0.7 = 2.3, and `swat` opens in that same pose.
    const Shot charge{
        .place = "places/street",
        .length = 2.4F,
        .opening = Opening::fade,
        .camera = {{.x = 40, .y = 0, .zoom = 1.05F}, {.time = 2.4F, .x = 0, .y = 30, .zoom = 1.12F}},
        .actors = {{.drawing = "titans/city0",
                    .keys = {{.x = -360, .y = ground, .scale = 0.68F}, {.time = 2.4F, .x = -200, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {1.6F, pose::rearBack, 0.7F}}},
                   {.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = 540, .y = ground, .scale = 0.7F, .facing = -1},
                             {.time = 1.3F, .x = 340, .y = ground, .ease = Ease::linear},
                             {.time = 2.4F, .x = 170, .y = 0, .ease = Ease::out}},
                    .acts = {{0, pose::run}, {1.2F, pose::leap, 0.2F}},
                    .lines = {{.anchor = {-140, 190}, .from = 1.1F, .until = 3}},
                    .trail = gasTrail(1.3F, 3)}},
        .emitters = {embers()},
    };

    // Everything meets at 0.8: the swipe is reached (0.65 + 0.15), Tovan's path turns, his gas
    // stops, and sparks, shake and flash go off. The `rotation = 0` in that key is needed, because
    // a value holds before the first key that names it: without it he would fly in already turned
    // by -150 degrees. The titan's feet are at -720, so that its upper body fills the picture.
    const Shot swat{
        .place = "places/street",
        .length = 1.8F,
        .mood = mood::danger,
        .camera = {{.x = -60, .y = 60, .zoom = 1.3F}, {.time = 1.8F, .x = 110, .y = 40, .zoom = 1.25F}},
        .actors = {{.drawing = "titans/city0",
                    .keys = {{.x = -380, .y = -720, .scale = 1.2F}},
                    .acts = {{0, pose::rearBack}, {0.65F, pose::swipe, 0.15F}}},
                   {.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = 480, .y = -120, .scale = 0.75F, .facing = -1},
                             {.time = 0.8F, .x = 220, .y = -90, .rotation = 0, .ease = Ease::linear},
                             {.time = 1.8F, .x = 820, .y = -20, .rotation = -150, .arc = 70, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {0.3F, pose::windUp}, {0.8F, pose::fall, 0.1F}},
                    .trail = gasTrail(0, 0.8F)}},
        .emitters = {burst(fx::sparks, {210, 60}, 0.8F, 1.3F)},
        .shakes = {{.time = 0.8F, .strength = 22}},
        .flashes = {{.time = 0.8F, .length = 0.2F}},
    };

    // He flies in from the left, the way `swat` threw him, and strikes the awning at 0.8. The
    // awning's second key repeats its place to hold it still until then. Tovan is turned back to 0
    // degrees by 1.15, just as `lie` is reached (1 + 0.15), since a tilt left over would lift one
    // end of him off the ground.
    const Shot crash{
        .place = "places/street",
        .length = 2.6F,
        .camera = {{.x = 100, .y = 20, .zoom = 1.4F}, {.time = 2.6F, .x = 250, .y = -90, .zoom = 1.45F}},
        .actors = {{.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = -250, .y = 90, .scale = 0.75F, .rotation = 0, .facing = -1},
                             {.time = 0.8F, .x = 330, .y = -140, .rotation = -50, .arc = 70, .ease = Ease::linear},
                             {.time = 1.15F, .x = 310, .y = ground, .rotation = 0, .ease = Ease::linear}},
                    .acts = {{0, pose::fall}, {1, pose::lie, 0.15F}}},
                   {.drawing = "fx/awning",
                    .keys = {{.x = 350, .y = -60, .scale = 1},
                             {.time = 0.8F, .x = 350, .y = -60, .rotation = 0},
                             {.time = 1.4F, .x = 560, .y = -220, .rotation = -30, .ease = Ease::out}}}},
        .emitters = {burst(fx::clay, {350, -50}, 0.8F, 1), burst(fx::dust, {380, -260}, 1.15F, 0.5F)},
        .shakes = {{.time = 0.8F, .strength = 10}, {.time = 1.15F, .strength = 16}},
    };

    // Looks left, to where the titan comes from in the next shot. The gloom from closeUp covers
    // the street but not the face, which is on the screen layer.
    const Shot dazed = closeUp("places/street", tightFace("cast/tovan_speaking", 200, -1), 1.4F);

    // The awning lies exactly where `crash` dropped it, at 560, -220 and turned by -30 degrees;
    // change the two together. It comes before Tovan in the list, so he is drawn over it. The
    // titan's hand is down by 1.8 + 0.8 = 2.6, which leaves 0.2 seconds of it before the film
    // ends.
    const Shot looming{
        .place = "places/street",
        .length = 2.8F,
        .mood = mood::danger,
        .camera = {{.x = 140, .y = -50, .zoom = 1.25F}, {.time = 2.8F, .x = 90, .y = -40, .zoom = 1.22F}},
        .actors = {{.drawing = "titans/city0",
                    .keys = {{.x = -340, .y = ground, .scale = 0.68F}, {.time = 2, .x = -170, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {1.8F, pose::reachDown, 0.8F}}},
                   {.drawing = "fx/awning", .keys = {{.x = 560, .y = -220, .scale = 1, .rotation = -30}}},
                   {.drawing = "figures/tovan",
                    .keys = {{.x = 300, .y = ground, .scale = 0.9F, .facing = -1}},
                    .acts = {{0, pose::lie}, {0.6F, pose::sit, 0.9F}}}},
        .emitters = {embers()},
    };

    // The shots begin at 0, 2.4, 4.2, 6.8 and 8.2 seconds, and the film ends at 11.
    return {"tovan_lose_titan", {charge, swat, crash, dazed, looming}};
}

/// Tovan charges the titan on the roof and is struck down: his own face until the blow, his senseless one after.
Actor blownAway(bool senseless) {
    // The keys and acts below follow this value, but `ambush` writes 1.55 out again for its
    // sparks, shake and flash, and its titan's punch is timed to be reached then (1.4 + 0.15).
    // Move them all together.
    constexpr float blow = 1.55F;
    // Opacity up to the blow. Afterwards it is 1 - before, so that of the two copies one shows
    // whenever the other is hidden.
    const float before = senseless ? 0 : 1;
    // Both copies share every place and pose, which is why the change of head does not show as a
    // jump of the body. The switch takes 0.01 seconds, less than the 0.025 between the samples of
    // a recorded film, so the recording sees a whole step of 1 and makes it a jump in place of a
    // fade. The opacity is named again at `blow`, or it would drift there all the way from the
    // first key.
    return {.drawing = "figures/tovan",
            .outfit = {.blade = true, .head = senseless ? knockedOut.head : std::string_view{}},
            .keys = {{.x = -340, .y = ground, .scale = 0.65F, .opacity = before},
                     {.time = 0.9F, .x = -170, .y = ground},
                     {.time = blow, .x = -150, .y = -90, .opacity = before, .ease = Ease::out},
                     {.time = blow + 0.01F, .opacity = 1 - before},
                     {.time = 2.3F, .x = -470, .y = ground - 12, .arc = 110, .ease = Ease::linear}},
            .acts = {{0, pose::run}, {0.8F, pose::windUp}, {blow, pose::fall, 0.1F}, {2.2F, pose::senseless, 0.15F}}};
}

/// The fires of the town, low behind the roofs, light the smoke over them from below.
Actor fireGlow(Vec2 at, float scale, float opacity = 0.85F) {
    // A single key, so the glow stays still and only the camera slides it. The smoke that
    // inTheBurningTown adds is in the same layer and not marked `behind`, so it drifts in front of
    // the glow.
    return {.drawing = "fx/glow",
            .layer = Layer::sky,
            .keys = {{.x = at.x, .y = at.y, .scale = scale, .opacity = opacity}}};
}

Film tovanRoof() {
    // From the first step on the roofs the lilac of the evening is gone into smoke.
    const Shot crossing{
        .place = "places/roofs",
        .length = 3,
        .opening = Opening::fade,
        .camera = {{.x = -170, .y = -60, .zoom = 1.3F}, {.time = 3, .x = 170, .y = -50, .zoom = 1.3F}},
        .actors = {{.drawing = "figures/cadet",
                    .outfit = {.blade = true},
                    .keys = {{.x = -820, .y = ground, .scale = 0.7F},
                             {.time = 2, .x = -220, .y = ground, .ease = Ease::linear},
                             {.time = 2.7F, .x = -10, .y = ground, .arc = 110, .ease = Ease::linear},
                             {.time = 3, .x = 80, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {2, pose::leap, 0.15F}, {2.6F, pose::run, 0.15F}}},
                   {.drawing = "figures/pello",
                    .outfit = {.blade = true},
                    .keys = {{.x = -640, .y = ground, .scale = 0.7F},
                             {.time = 1.4F, .x = -220, .y = ground, .ease = Ease::linear},
                             {.time = 2.1F, .x = -10, .y = ground, .arc = 110, .ease = Ease::linear},
                             {.time = 3, .x = 260, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {1.4F, pose::leap, 0.15F}, {2, pose::run, 0.15F}}},
                   {.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = -450, .y = ground, .scale = 0.7F},
                             {.time = 0.8F, .x = -210, .y = ground, .ease = Ease::linear},
                             {.time = 1.5F, .x = 0, .y = ground, .arc = 110, .ease = Ease::linear},
                             {.time = 3, .x = 450, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {0.8F, pose::leap, 0.15F}, {1.4F, pose::run, 0.15F}}},
                   fireGlow({-160, -60}, 3.4F),
                   fireGlow({480, -80}, 2.8F, 0.7F)},
        .emitters = {{.particle = fx::birds,
                      .layer = Layer::far,
                      .at = {0, 150},
                      .area = {400, 120},
                      .wind = {-130, 30},
                      .count = 5}},
    };

    // The titan climbs from -1400 to -760 in 0.7 seconds, and the clay bursts at 0.2, while it is
    // still rising. Tovan is in the list twice, once with each head, and both must stay in the
    // same layer with the same keys. The dust at 2.3 lies where his fall ends, at x -470.
    const Shot ambush{
        .place = "places/roofs",
        .length = 3,
        .mood = mood::danger,
        .camera = {{.x = 100, .y = -30, .zoom = 1.2F}, {.time = 3, .x = -40, .y = 0, .zoom = 1.1F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 520, .y = -1400, .scale = 1.2F, .facing = -1},
                             {.time = 0.7F, .y = -760, .ease = Ease::out}},
                    .acts = {{0, pose::roar},
                             {0.9F, pose::rearBack, 0.3F},
                             {1.4F, pose::punch, 0.15F},
                             {2.2F, pose::ready, 0.6F}}},
                   {.drawing = "figures/pello",
                    .outfit = stricken,
                    .keys = {{.x = -520, .y = ground, .scale = 0.65F}, {.time = 0.7F, .x = -300, .ease = Ease::out}},
                    .acts = {{0, pose::run}, {0.5F, pose::recoil}, {1.7F, pose::cower}}},
                   blownAway(false),
                   blownAway(true),
                   fireGlow({-200, -60}, 3.4F)},
        .emitters = {burst(fx::clay, {400, -220}, 0.2F, 1.3F), burst(fx::sparks, {-150, 10}, 1.55F, 1),
                     burst(fx::dust, {-470, -250}, 2.3F, 0.5F)},
        .shakes = {{.time = 0.2F, .strength = 16}, {.time = 1.55F, .strength = 20}},
        .flashes = {{.time = 1.55F, .length = 0.2F}},
    };

    // Between the bell tower and the smoke that rises beyond it on the right, so that nothing in the sky grows out of
    // his hair; he looks on towards the titan, off the picture.
    Shot terror = closeUp("places/roofs", tightFace("cast/pello_anguished", 250, 1), 1.3F, {});
    // Zoom 1.55 leaves the camera 298 units of room each way, and 1.65 leaves 330, so both keys
    // are within reach; at closeUp's own 1.4 it would stop at 240. The 1.3 repeats the length
    // passed above and has to change with it.
    terror.camera = {{.x = 245, .zoom = 1.55F}, {.time = 1.3F, .x = 252, .zoom = 1.65F}};

    // The hand arrives at 0.1 + 0.8 = 0.9, when clay, shake and Pello's struggle begin. The lift
    // then runs from 1.2 to 2.8, and Pello's keys cover the same span, with the one at 1.2 holding
    // him on the roof until it starts. The shot ends with the titan at 572, -810 and Pello at 50,
    // 0. `peril` and `rescue` open with those same numbers, so a change to the grip must be made
    // in all of them.
    const Shot seized{
        .place = "places/roofs",
        .length = 4,
        .mood = mood::despair,
        .camera = {{.x = -60, .y = -60, .zoom = 1.25F}, {.time = 4, .x = 0, .y = 0, .zoom = 1.08F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 800, .y = -790, .scale = 1.2F, .facing = -1},
                             {.time = 0.9F, .x = 570},
                             {.time = 1.2F, .x = 570},
                             {.time = 2.8F, .x = 572, .y = -810}},
                    .acts = {{0, pose::idle}, {0.1F, pose::reach, 0.8F}, {1.2F, pose::lift, 1.6F}}},
                   {.drawing = "figures/tovan",
                    .outfit = knockedOut,
                    .keys = {{.x = -400, .y = ground - 14, .scale = 0.85F}},
                    .acts = {{0, pose::senseless}}},
                   {.drawing = "figures/pello",
                    .outfit = stricken,
                    .keys = {{.x = -150, .y = ground, .scale = 0.75F},
                             {.time = 1.2F, .x = -150, .y = ground},
                             {.time = 2.8F, .x = 50, .y = 0}},
                    .acts = {{0, pose::cower}, {0.9F, pose::struggle}}},
                   fireGlow({-250, -60}, 3.4F),
                   fireGlow({420, -90}, 2.6F, 0.6F)},
        .emitters = {burst(fx::clay, {-150, -250}, 0.9F, 0.6F)},
        .shakes = {{.time = 0.9F, .strength = 10}},
    };

    // From the first step on the roofs to the last of the film, the town burns around them.
    return {"tovan_roof",
            {inTheBurningTown(crossing), inTheBurningTown(ambush), inTheBurningTown(terror), inTheBurningTown(seized)}};
}

// Opens on the grip with which `seized` ended, then follows Tovan as he gets up, makes up his mind
// and flies at the titan. It stops in mid-flight, before he arrives, so either outcome can follow.
Film tovanFightRoof() {
    // Each actor has a single key, so nobody changes place: the movement comes from the camera,
    // which draws back from 1.45 to 1.3, and from Pello's struggle.
    const Shot peril{
        .place = "places/roofs",
        .length = 2,
        .opening = Opening::fade,
        .mood = mood::danger,
        .camera = {{.x = 200, .y = 70, .zoom = 1.45F}, {.time = 2, .x = 120, .y = 40, .zoom = 1.3F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 572, .y = -810, .scale = 1.2F, .facing = -1}},
                    .acts = {{0, pose::lift}}},
                   {.drawing = "figures/pello",
                    .outfit = stricken,
                    .keys = {{.x = 50, .y = 0, .scale = 0.75F}},
                    .acts = {{0, pose::struggle}}}},
    };

    // He stays on one spot, and the poses alone raise him. Each is reached before the next begins:
    // 0.4 + 0.7 = 1.1, 1.3 + 0.5 = 1.8, 2.1 + 0.6 = 2.7 and 2.9 + 0.35 = 3.25, so he rests a
    // moment at every stage. A longer ease would run into the pose after it.
    const Shot rising{
        .place = "places/roofs",
        .length = 3.6F,
        .mood = mood::gloom.at(0.15F),
        .camera = {{.x = -180, .y = -120, .zoom = 1.55F}, {.time = 3.6F, .x = -130, .y = -80, .zoom = 1.4F}},
        .actors = {{.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = -200, .y = ground, .scale = 1.15F}},
                    .acts = {{0, pose::prone},
                             {0.4F, pose::crumble, 0.7F},
                             {1.3F, pose::kneel, 0.5F},
                             {2.1F, pose::bowed, 0.6F},
                             {2.9F, pose::ready, 0.35F}}}},
        .emitters = {embers()},
    };

    // The portrait travels for 3 seconds and eases out, so the 1.4 shown here hold the quicker
    // part of its approach.
    const Shot resolve = closeUp("places/roofs", face("cast/tovan_speaking", -150, 1), 1.4F);

    // He leaves the roof at 0.7, and gas, clay and shake start with him; the line is already out
    // at 0.5, since it is what pulls him. The run covers 260 units in 0.7 seconds and the flight
    // 800 in 0.9, well over twice as fast.
    const Shot launch{
        .place = "places/roofs",
        .length = 1.6F,
        .camera = {{.x = -200, .y = -80, .zoom = 1.4F}, {.time = 1.6F, .x = 100, .y = 30, .zoom = 1.3F}},
        .actors = {{.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = -540, .y = ground, .scale = 0.9F},
                             {.time = 0.7F, .x = -280, .y = ground, .ease = Ease::linear},
                             {.time = 1.6F, .x = 520, .y = 40, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {0.5F, pose::crouch, 0.12F}, {0.7F, pose::fly, 0.15F}},
                    .lines = {{.anchor = {900, 380}, .from = 0.5F, .until = 2}},
                    .trail = gasTrail(0.7F, 2)}},
        .emitters = {burst(fx::clay, {-280, -250}, 0.7F, 0.6F)},
        .shakes = {{.time = 0.7F, .strength = 8}},
    };

    // Titan and Pello are both 48 units higher than in `seized`, at -762 and 48, and so is the end
    // of the line, at -12 against -60 in `rescue`. Raise or lower all of them by the same amount,
    // or the hand parts from what it holds. Tovan's path sags by its negative arc and eases out,
    // so he is slowest in the last frame, on which the film ends.
    const Shot flight{
        .place = "places/roofs",
        .length = 2.6F,
        .mood = mood::danger,
        .camera = {{.x = -120, .y = 0, .zoom = 1.2F}, {.time = 2.6F, .x = 60, .y = 50, .zoom = 1.25F}},
        // Held up a little, so that its jaw stays clear of the way on that the film's last frame grows.
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 572, .y = -762, .scale = 1.2F, .facing = -1}},
                    .acts = {{0, pose::lift}}},
                   {.drawing = "figures/pello",
                    .keys = {{.x = 50, .y = 48, .scale = 0.75F}},
                    .acts = {{0, pose::struggle}}},
                   {.drawing = "figures/tovan",
                    .outfit = {.blade = true},
                    .keys = {{.x = -760, .y = ground, .scale = 0.7F},
                             {.time = 2.6F, .x = -190, .y = -10, .scale = 0.8F, .arc = -50, .ease = Ease::out}},
                    .acts = {{0, pose::fly}},
                    .lines = {{.anchor = {330, -12}, .from = 0, .until = 3}},
                    .trail = gasTrail(0, 3)}},
        .emitters = {speedLines(-endless, 1.4F)},
    };

    // The shots begin at 0, 2, 5.6, 7 and 8.6 seconds, and the film ends at 11.2.
    return {"tovan_fight_roof",
            {inTheBurningTown(peril), inTheBurningTown(rising), inTheBurningTown(resolve), inTheBurningTown(launch),
             inTheBurningTown(flight)}};
}

// Tovan frees Pello but is caught in his place, and the film stays with Pello once Tovan is gone.
// The shots hand over positions: `rescue` leaves Tovan at 50, 5, facing left, and `taken` picks
// him up there.
Film tovanWinRoof() {
    // Tovan arrives at 0.9, when his line and gas stop, and both hold until 1.5. From then to 1.9
    // they change places: Pello goes from 50 to -70 and Tovan from -35 to 50, into the grip.
    // Pello's `rotation = 0` at 1.9 keeps him upright until the fall starts; without it he would
    // be tilted by 40 degrees from the first frame.
    const Shot rescue{
        .place = "places/roofs",
        .length = 3.6F,
        .opening = Opening::fade,
        .camera = {{.x = 120, .y = 50, .zoom = 1.3F}, {.time = 3.6F, .x = -40, .y = 10, .zoom = 1.12F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 572, .y = -810, .scale = 1.2F, .facing = -1}},
                    .acts = {{0, pose::lift}}},
                   {.drawing = "figures/pello",
                    .outfit = stricken,
                    .keys = {{.x = 50, .y = 0, .scale = 0.75F, .facing = -1},
                             {.time = 1.5F, .x = 50, .y = 10},
                             {.time = 1.9F, .x = -70, .y = 40, .rotation = 0},
                             {.time = 3.3F, .x = -720, .y = -220, .rotation = 40, .arc = 110, .ease = Ease::linear}},
                    .acts = {{0, pose::struggle}, {1.7F, pose::fall}}},
                   {.drawing = "figures/tovan",
                    .keys = {{.x = -600, .y = -120, .scale = 0.7F, .facing = 1},
                             {.time = 0.9F, .x = -35, .y = 10, .ease = Ease::out},
                             {.time = 1.5F, .x = -35, .y = 10},
                             {.time = 1.9F, .x = 50, .y = 5, .facing = -1}},
                    .acts = {{0, pose::fly},
                             {0.7F, pose::offer},
                             {1.5F, pose::rearBack, 0.2F},
                             {1.85F, pose::thrust, 0.12F},
                             {2.6F, pose::struggle}},
                    .lines = {{.anchor = {330, -60}, .from = 0, .until = 0.9F}},
                    .trail = gasTrail(0, 0.9F)}},
        .emitters = {burst(fx::sparks, {60, 110}, 1.5F, 0.8F)},
        .shakes = {{.time = 1.5F, .strength = 10}, {.time = 2.6F, .strength = 12}},
    };

    // He meets the roof at 0.6, with dust and shake, and slides on to -260 while the easing slows
    // him; that key names no `y`, so he stays on the ground. At 1.3, halfway into kneeling, he
    // turns to face right, back towards where he fell from.
    const Shot landing{
        .place = "places/roofs",
        .length = 1.8F,
        .camera = {{.x = -60, .y = -60, .zoom = 1.45F}, {.time = 1.8F, .x = -200, .y = -100, .zoom = 1.5F}},
        .actors = {{.drawing = "figures/pello",
                    .keys = {{.x = 200, .y = 60, .scale = 1, .facing = -1},
                             {.time = 0.6F, .x = -150, .y = ground, .ease = Ease::linear},
                             {.time = 1, .x = -260, .ease = Ease::out},
                             {.time = 1.3F, .facing = 1}},
                    .acts = {{0, pose::fall}, {0.5F, pose::prone, 0.15F}, {1.1F, pose::kneel, 0.4F}}}},
        .emitters = {burst(fx::dust, {-150, -250}, 0.6F, 1)},
        .shakes = {{.time = 0.6F, .strength = 10}},
    };

    // Pello is safe, and Tovan, struck and held fast in the titan's fist, has no grin left for him: he is dazed.
    const Shot farewell = closeUp("places/roofs", face("cast/tovan_dazed", 150, -1), 1.6F);

    // The hoist is reached at 0.4 + 1.3 = 1.7, and Tovan's keys cover the same span, so that he
    // rises with the hand. His scale and rotation are repeated at 1.7, so that he starts to shrink
    // only then. He fades between 1.9 and 2.05, under the blast from 1.85 and the flash at 2.
    // Moving any of these would uncover the moment in which he vanishes.
    const Shot taken{
        .place = "places/roofs",
        .length = 2.6F,
        .mood = mood::danger,
        .camera = {{.x = 130, .y = 50, .zoom = 1.35F}, {.time = 2.6F, .x = 230, .y = 50, .zoom = 1.55F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 572, .y = -810, .scale = 1.2F, .facing = -1}},
                    .acts = {{0, pose::lift}, {0.4F, hoist, 1.3F}, {2, pose::bowed, 0.4F}}},
                   {.drawing = "figures/tovan",
                    .outfit = knockedOut,
                    .keys = {{.x = 50, .y = 5, .scale = 0.7F, .facing = -1},
                             {.time = 0.4F, .x = 50, .y = 5, .rotation = 0},
                             {.time = 1.7F, .x = 235, .y = -20, .scale = 0.7F, .rotation = 0},
                             {.time = 1.9F, .opacity = 1},
                             {.time = 2.05F, .x = 340, .y = -70, .scale = 0.4F, .opacity = 0}},
                    .acts = {{0, pose::struggle}, {1.2F, pose::reach}}}},
        .emitters = {burst(fx::blast, {290, -30}, 1.85F, 0.5F)},
        .shakes = {{.time = 2, .strength = 20}},
        .flashes = {{.time = 2, .length = 0.2F}},
    };

    // The next shot opens with a fade, which darkens the last 0.35 seconds of this one, so the
    // face is clear to see for about one second of the 1.4.
    const Shot grief = closeUp("places/roofs", tightFace("cast/pello_anguished", -150, 1), 1.4F);

    // The titan is in the `mid` layer and shrinks from 0.8 to 0.72 as it goes, so it walks off
    // into the distance. The blade turns through 470 degrees, from 400 to -70, before it stops at
    // 0.7, where the sparks are. Its `y` is the middle of the picture, which is why it rests at
    // -215, above the roof at -260.
    const Shot alone{
        .place = "places/roofs",
        .length = 2.8F,
        .opening = Opening::fade,
        .mood = mood::despair,
        .camera = {{.x = -130, .y = -90, .zoom = 1.45F}, {.time = 2.8F, .x = -20, .y = -20, .zoom = 1.12F}},
        .actors = {{.drawing = "titans/city2",
                    .layer = Layer::mid,
                    .keys = {{.x = 130, .y = -480, .scale = 0.8F},
                             {.time = 2.8F, .x = 290, .y = -500, .scale = 0.72F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}}},
                   {.drawing = "figures/blade",
                    .keys = {{.x = -20, .y = 200, .scale = 0.9F, .rotation = 400},
                             {.time = 0.7F, .x = -40, .y = -215, .rotation = -70, .ease = Ease::linear}}},
                   {.drawing = "figures/pello",
                    .outfit = stricken,
                    .keys = {{.x = -220, .y = ground, .scale = 0.9F}},
                    .acts = {{0, pose::reach}, {1, pose::kneel, 0.7F}}}},
        .emitters = {burst(fx::sparks, {-30, -255}, 0.7F, 0.4F)},
    };

    // The shots begin at 0, 3.6, 5.4, 7, 9.6 and 11 seconds, and the film ends at 13.8. The fade
    // into `alone` is fully black at 11.
    return {"tovan_win_roof",
            {inTheBurningTown(rescue), inTheBurningTown(landing), inTheBurningTown(farewell), inTheBurningTown(taken),
             inTheBurningTown(grief), inTheBurningTown(alone)}};
}

// Titans break into the headquarters, first seen from outside and then from the hall, until
// another giant comes to face one of them. Unlike the roof films, these shots are not passed
// through inTheBurningTown, so they keep the usual air of their places.
Film pelloHead() {
    // The two titans share a drawing but are set apart by size, side and time: the left one's
    // punch is reached at 2 + 0.15 = 2.15 and the right one's at 2.4 + 0.15 = 2.55. Each blow has
    // its own rubble and shake at that time, so a change to a punch must take them along.
    const Shot siege{
        .place = "places/headquarters",
        .length = 3,
        .opening = Opening::fade,
        .camera = {{.x = 0, .y = 0, .zoom = 1.03F}, {.time = 3, .x = 0, .y = 0, .zoom = 1.2F}},
        .actors = {{.drawing = "titans/headquarters",
                    .keys = {{.x = -560, .y = ground, .scale = 0.58F}, {.time = 1.6F, .x = -350, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {1.4F, pose::rearBack, 0.4F}, {2, pose::punch, 0.15F}}},
                   {.drawing = "titans/headquarters",
                    .keys = {{.x = 650, .y = ground, .scale = 0.62F, .facing = -1},
                             {.time = 2, .x = 420, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {1.9F, pose::rearBack, 0.3F}, {2.4F, pose::punch, 0.15F}}}},
        .emitters = {burst(fx::rubble, {-20, 120}, 2.15F, 1), burst(fx::rubble, {70, 150}, 2.55F, 1),
                     burst(fx::dust, {0, 110}, 2.15F, 1)},
        .shakes = {{.time = 2.15F, .strength = 14}, {.time = 2.55F, .strength = 14}},
    };

    // The titan rises behind the window, in the `far` layer, and is up by 0.7; the wall bursts at
    // 0.9. Pello's second key holds him in place until then, and the blast throws him 190 units
    // back by 1.5. The cadet turns at 1.2 in the same key and act that start his run, so he never
    // runs backwards, and leaves to the right.
    const Shot breakIn{
        .place = "places/headquarters_hall",
        .length = 3.2F,
        .mood = mood::danger,
        .camera = {{.x = 0, .y = 20, .zoom = 1.4F}, {.time = 3.2F, .x = 0, .y = -20, .zoom = 1.15F}},
        .actors = {{.drawing = "titans/headquarters",
                    .layer = Layer::far,
                    // It rears up no higher than the middle of the window, so that the rose above does not crown it.
                    .keys = {{.x = 170, .y = -1300, .scale = 1.4F, .facing = -1},
                             {.time = 0.7F, .y = -1040, .ease = Ease::out}},
                    .acts = {{0, pose::idle}}},
                   {.drawing = "figures/cadet",
                    .keys = {{.x = 170, .y = ground, .scale = 0.8F, .facing = -1},
                             {.time = 1.2F, .x = 190, .facing = 1},
                             {.time = 3.2F, .x = 800, .ease = Ease::linear}},
                    .acts = {{0, pose::lookUp}, {0.7F, pose::recoil}, {1.2F, pose::run}}},
                   {.drawing = "figures/pello",
                    .keys = {{.x = -150, .y = ground, .scale = 0.85F},
                             {.time = 0.9F, .x = -150, .y = ground},
                             {.time = 1.5F, .x = -340, .y = ground, .arc = 60, .ease = Ease::out}},
                    .acts = {{0, pose::lookUp}, {0.9F, pose::fall}, {1.4F, pose::sit}, {2.1F, pose::cower}}}},
        .emitters = {burst(fx::rubble, {0, 150}, 0.9F, 1.4F), burst(fx::dust, {0, -140}, 0.9F, 0.8F)},
        .shakes = {{.time = 0.9F, .strength = 22}},
        .flashes = {{.time = 0.9F, .length = 0.2F}},
    };

    // A little right of the middle, so that the lantern hangs clear of his hair.
    const Shot dread = closeUp("places/headquarters_hall", tightFace("cast/pello_speaking", -110, 1), 1.4F);

    // Set outside again, where `challenge` follows, and looking right, as the giant does when it
    // comes in from the left there.
    const Shot newcomer = closeUp("places/headquarters", face("cast/brul_titan_speaking", -120, 1), 1.5F);

    // The light shakes at 0.4 and 0.9 fall within the run and serve as footsteps; the heavy one at
    // 1.9 belongs to the roar that starts at 1.8. The other titan recoils from 1.7, a little ahead
    // of it, so that the two movements overlap. The newcomer stands at -300, lower than `ground`,
    // and so nearer to the eye.
    const Shot challenge{
        .place = "places/headquarters",
        .length = 3.2F,
        .camera = {{.x = -90, .y = 20, .zoom = 1.15F}, {.time = 3.2F, .x = 0, .y = 0, .zoom = 1.02F}},
        .actors = {{.drawing = "titans/headquarters",
                    .keys = {{.x = 330, .y = ground, .scale = 0.58F, .facing = -1}},
                    .acts = {{0, pose::idle}, {1.7F, pose::recoil}}},
                   {.drawing = "titans/brul",
                    .keys = {{.x = -700, .y = -300, .scale = 0.68F}, {.time = 1.5F, .x = -270, .ease = Ease::out}},
                    .acts = {{0, pose::run}, {1.2F, pose::ready}, {1.8F, pose::roar}}}},
        .emitters = {burst(fx::dust, {-250, -270}, 1.3F, 1.4F), embers()},
        .shakes = {{.time = 0.4F, .strength = 8}, {.time = 0.9F, .strength = 8}, {.time = 1.9F, .strength = 16}},
    };

    // The shots begin at 0, 3, 6.2, 7.6 and 9.1 seconds, and the film ends at 12.3.
    return {"pello_head", {siege, breakIn, dread, newcomer, challenge}};
}

// The fight goes from the first blow to the last, with a look from inside the hall between them.
// All three blows are built alike: the striking pose is reached at the very time at which the
// other titan staggers and the sparks burst, at 1.1 in `firstBlow`, 1.4 in `watching` and 0.8 in
// `lastBlow`. To move a blow, shift the pose, the stagger, the keys, the sparks and the shake
// together.
Film pelloHead2() {
    // The punch starts at 0.98 and needs 0.12 seconds, so it lands at 1.1. The struck titan is
    // then driven back from 200 to 290, and is down at 1.9 (1.4 + 0.5), where the dust and the
    // second, weaker shake wait for it.
    const Shot firstBlow{
        .place = "places/headquarters",
        .length = 2.8F,
        .opening = Opening::fade,
        .camera = {{.x = -60, .y = 20, .zoom = 1.15F}, {.time = 2.8F, .x = 80, .y = 0, .zoom = 1.1F}},
        .actors = {{.drawing = "titans/headquarters",
                    .keys = {{.x = 330, .y = ground, .scale = 0.66F, .facing = -1},
                             {.time = 1.1F, .x = 200, .ease = Ease::linear},
                             {.time = 1.9F, .x = 290, .ease = Ease::out}},
                    .acts = {{0, pose::lumber}, {1.1F, pose::stagger, 0.1F}, {1.4F, pose::lie, 0.5F}}},
                   {.drawing = "titans/brul",
                    .keys = {{.x = -450, .y = ground, .scale = 0.7F}, {.time = 1.1F, .x = -270}},
                    .acts = {{0, pose::ready},
                             {0.4F, pose::rearBack, 0.4F},
                             {0.98F, pose::punch, 0.12F},
                             {2, pose::ready, 0.5F}}}},
        .emitters = {burst(fx::sparks, {130, 220}, 1.1F, 1.3F), burst(fx::dust, {520, -240}, 1.9F, 1.6F)},
        .shakes = {{.time = 1.1F, .strength = 20}, {.time = 1.9F, .strength = 14}},
        .flashes = {{.time = 1.1F, .length = 0.2F}},
    };

    // From inside the hall: the giants fight beyond the roofs of the city, behind the window's tracery, and low
    // enough in it that the rose at its top crowns neither of them.
    const Shot watching{
        .place = "places/headquarters_hall",
        .length = 2.8F,
        .camera = {{.x = 0, .y = -20, .zoom = 1.2F}, {.time = 2.8F, .x = 0, .y = 10, .zoom = 1.5F}},
        .actors = {{.drawing = "titans/headquarters",
                    .layer = Layer::sky,
                    .outfit = cityHaze,
                    .keys = {{.x = 130, .y = -135, .scale = 0.37F, .facing = -1},
                             {.time = 1.4F, .x = 120},
                             {.time = 2, .x = 175, .ease = Ease::out}},
                    .acts = {{0, pose::ready}, {1.4F, pose::stagger, 0.1F}, {1.8F, pose::lie, 0.5F}}},
                   {.drawing = "titans/brul",
                    .layer = Layer::sky,
                    .outfit = cityHaze,
                    .keys = {{.x = -75, .y = -130, .scale = 0.39F}},
                    .acts = {{0, pose::ready}, {0.7F, pose::rearBack, 0.4F}, {1.28F, pose::punch, 0.12F}}},
                   {.drawing = "figures/cadet",
                    .keys = {{.x = 250, .y = ground, .scale = 0.85F, .facing = -1}},
                    .acts = {{0, pose::cower}, {1.5F, pose::lookUp, 0.5F}}},
                   {.drawing = "figures/pello",
                    .keys = {{.x = -270, .y = ground, .scale = 0.85F}},
                    .acts = {{0, pose::lookUp}, {1.5F, pose::point}}}},
        .emitters = {{.particle = fx::sparks,
                      .layer = Layer::sky,
                      .at = {70, 130},
                      .area = {60, 20},
                      .scale = 0.4F,
                      .from = 1.4F,
                      .burst = true}},
        .shakes = {{.time = 1.4F, .strength = 8}},
    };

    // The same place and the same -110 as `dread` in pelloHead, under the same closeUp camera, so
    // the lantern keeps clear of his hair here too.
    const Shot wonder = closeUp("places/headquarters_hall", tightFace("cast/pello_listening", -110, 1), 1.5F);

    // The victor kicks from the right of the keep, so that its horns stand clear of the keep's tower.
    const Shot lastBlow{
        .place = "places/headquarters",
        .length = 2,
        .camera = {{.x = 60, .y = 20, .zoom = 1.1F}, {.time = 2, .x = -20, .y = 0, .zoom = 1.12F}},
        .actors = {{.drawing = "titans/headquarters",
                    .keys = {{.x = -260, .y = ground, .scale = 0.62F},
                             {.time = 0.8F, .x = -50, .ease = Ease::linear},
                             {.time = 1.6F, .x = -220, .ease = Ease::out}},
                    .acts = {{0, pose::lumber}, {0.8F, pose::stagger, 0.1F}, {1.1F, pose::lie, 0.5F}}},
                   {.drawing = "titans/brul",
                    .keys = {{.x = 410, .y = -280, .scale = 0.68F, .facing = -1}, {.time = 0.8F, .x = 280}},
                    .acts = {{0, pose::backSwing}, {0.65F, pose::kick, 0.15F}, {1.4F, pose::ready, 0.4F}}}},
        .emitters = {burst(fx::sparks, {-30, 0}, 0.8F, 1.3F), burst(fx::dust, {-440, -240}, 1.6F, 1.6F)},
        .shakes = {{.time = 0.8F, .strength = 20}, {.time = 1.6F, .strength = 14}},
        .flashes = {{.time = 0.8F, .length = 0.2F}},
    };

    // The victor roars left of the keep, its head in the open sky between the keep and the giants far off, and the
    // two cadets stand back from it.
    const Shot victor{
        .place = "places/headquarters",
        .length = 3,
        .mood = mood::dawn,
        .camera = {{.x = -120, .y = 70, .zoom = 1.3F}, {.time = 3, .x = -24, .y = 0, .zoom = 1.03F}},
        .actors = {{.drawing = "titans/headquarters",
                    .keys = {{.x = 330, .y = -190, .scale = 0.45F, .facing = -1}},
                    .acts = {{0, pose::lie}}},
                   {.drawing = "titans/headquarters",
                    .keys = {{.x = 500, .y = -290, .scale = 0.55F, .facing = -1}},
                    .acts = {{0, pose::prone}}},
                   {.drawing = "titans/brul",
                    .keys = {{.x = -180, .y = -280, .scale = 0.66F}},
                    .acts = {{0, pose::ready}, {0.5F, exult, 0.4F}}},
                   {.drawing = "figures/cadet",
                    .keys = {{.x = -560, .y = -310, .scale = 0.7F}},
                    .acts = {{0, pose::lookUp}, {1.4F, pose::wave}}},
                   {.drawing = "figures/pello",
                    .keys = {{.x = -440, .y = -320, .scale = 0.72F}},
                    .acts = {{0, pose::lookUp}}}},
        .emitters = {steamFrom({450, -170}, -2), embers()},
        .shakes = {{.time = 0.9F, .strength = 12}},
    };

    // The shots begin at 0, 2.8, 5.6, 7.1 and 9.1 seconds, and the film ends at 12.1. In `victor`
    // the roar is reached at 0.5 + 0.4 = 0.9, with its shake, and the steam starts at -2 so that
    // it already hangs over the fallen when the shot opens.
    return {"pello_head2", {firstBlow, watching, wonder, lastBlow, victor}};
}

} // namespace

// Builds all the films anew at each call and hands them over by value, so a caller that stages one
// has to keep its shots alive for as long as a Set uses them.
std::vector<Film> tovanCityFilms() {
    // The names given inside the films tell them apart, not their place in this list.
    return {tovanWinTitan(), tovanLoseTitan(), tovanRoof(), tovanFightRoof(),
            tovanWinRoof(),  pelloHead(),      pelloHead2()};
}

} // namespace stage::films
