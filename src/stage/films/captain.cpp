// Captain Dravo's ride beyond the wall.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

namespace stage::films {
namespace {

/// In the saddle, with the blade held high.
constexpr Pose charge{4, 8, {215, 185}, {36, 86}, {50, -16}, {50, -16}, -10, 0};

/// Rays that spring from where a blow lands.
Actor impact(Vec2 at, float time, float scale) {
    // The rays appear within 0.02, grow to full size and fade out over the next 0.45. For a blow
    // at 0.7 with scale 0.9 the keys lie at 0.68, 0.7 and 1.15, and the size goes from 0.3 to 0.9.
    // The middle key names the opacity alone, so the growth runs on through it. The `time` to pass
    // is the moment of contact, not the start of the stroke.
    return {.drawing = "fx/burst",
            .keys = {{.time = time - 0.02F, .x = at.x, .y = at.y, .scale = scale / 3, .opacity = 0},
                     {.time = time, .opacity = 1},
                     {.time = time + 0.45F, .scale = scale, .opacity = 0, .ease = Ease::linear}}};
}

// Takes the actor by value, so it can wrap a call to `rider` directly and leaves the caller's
// object alone.
Actor kickingDust(Actor actor) {
    // This overwrites any trail the actor already has: an actor can show dust or gas this way, not
    // both. The point lies behind and below the rider, and the dust is drawn behind the figure.
    actor.trail = Emitter{.particle = fx::dust, .at = {-70, -60}, .count = 8, .scale = 0.35F, .behind = true};
    return actor;
}

// From the dark lane to the open field, with the light rising on the way: a dim blue mood at
// first, dawn in the gate and on the gallop, and a thinner dawn of 0.16 at the end. The riders
// move from left to right in all the later shots, which keeps the direction clear across the cuts.
Film dravoLane() {
    const auto waiting = [](float x, float y, float scale) {
        // A scout who sits still and raises his blade at 1.9. That lies after the captain's own
        // gesture in the shot below, which runs from 1.1 to 1.6, so the men are seen to answer
        // him. Moving his gesture means moving this one as well.
        return Actor{.drawing = "figures/scout",
                     .outfit = {.blade = true, .mount = Mount::standing},
                     .keys = {{.x = x, .y = y, .scale = scale}},
                     .acts = {{0, pose::sitHorse}, {1.9F, charge, 0.4F}}};
    };
    // The two scouts stand at smaller scales, 0.56 and 0.68, than the captain's 0.82 and are
    // listed before him. The figures have a single key and do not travel; the movement comes from
    // the poses and from the camera, which slides 130 to the right.
    const Shot muster{
        .place = "places/lane",
        .length = 3,
        .opening = Opening::fade,
        .mood = Color{0x2a2450, 0.22F},
        .camera = {{.x = -90, .y = -50, .zoom = 1.3F}, {.time = 3, .x = 40, .y = -20, .zoom = 1.2F}},
        .actors = {waiting(-170, -220, 0.56F),
                   waiting(-390, -280, 0.68F),
                   // His head stands clear of the boot shop's sign.
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true, .mount = Mount::standing},
                    .keys = {{.x = 120, .y = -300, .scale = 0.82F}},
                    .acts = {{0, pose::sitHorse}, {1.1F, charge, 0.5F}}}},
    };

    // Empty braces for the effects: this shot passes no emitters, in place of closeUp's default.
    const Shot order = closeUp("places/lane", face("cast/dravo_speaking", -140), 1.6F, {});

    // Depth is made by scale. The captain shrinks from 0.8 to 0.3 and climbs from -310 to -135 as
    // he rides towards the light at x = 15, while the scouts end at 0.38 and 0.48 and lower down,
    // so they stay behind him. The second scout starts at -1050 and comes in late from the left.
    // Glow and rays share a centre, and the rays turn by 20 degrees as they brighten. The faint
    // shake of 3 lasts the whole shot, for the hooves.
    const Shot toGate{
        .place = "places/lane",
        .length = 3,
        .mood = mood::dawn,
        .camera = {{.y = -20, .zoom = 1.1F}, {.time = 3, .y = -50, .zoom = 1.45F}},
        .actors = {{.drawing = "fx/glow",
                    .layer = Layer::mid,
                    .outfit = {.tint = Color{0xfff4c8}},
                    .keys = {{.x = 15, .y = -40, .scale = 1, .opacity = 0.3F},
                             {.time = 2.4F, .scale = 3.6F, .opacity = 1}}},
                   {.drawing = "fx/burst",
                    .layer = Layer::mid,
                    .outfit = {.tint = Color{0xfff4c8}},
                    .keys = {{.time = 0.6F, .x = 15, .y = -40, .scale = 0.3F, .rotation = 0, .opacity = 0},
                             {.time = 3, .scale = 1.1F, .rotation = 20, .opacity = 0.9F}}},
                   rider("figures/dravo", {.x = -220, .y = -310, .scale = 0.8F},
                         {.time = 3, .x = 30, .y = -135, .scale = 0.3F}, charge),
                   rider("figures/scout", {.x = -620, .y = -360, .scale = 0.85F},
                         {.time = 3, .x = -90, .y = -175, .scale = 0.38F}),
                   rider("figures/scout", {.x = -1050, .y = -420, .scale = 0.9F},
                         {.time = 3, .x = -230, .y = -235, .scale = 0.48F})},
        .emitters = {{.particle = fx::birds,
                      .at = {0, -120},
                      .area = {200, 60},
                      .wind = {110, 150},
                      .count = 6,
                      .from = 0.6F,
                      .burst = true}},
        .shakes = {{.strength = 3, .length = 3}},
    };

    // The camera travels 400 to the right while the captain travels 560 and the scouts 630 and
    // 550, so the riders gain on it and move forward through the frame. They are listed from the
    // smallest to the largest. The shake, the speed lines, the last camera key and the riders'
    // last keys run to 2.4, the length of the shot, so that nothing stops before the cut.
    const Shot gallop{
        .place = "places/open_field",
        .length = 2.4F,
        .opening = Opening::flash,
        .mood = mood::dawn,
        .camera = {{.x = -280, .y = -60, .zoom = 1.5F}, {.time = 2.4F, .x = 120, .y = -50, .ease = Ease::linear}},
        .actors =
            {kickingDust(rider("figures/scout", {.x = -820, .y = -200, .scale = 0.48F}, {.time = 2.4F, .x = -190})),
             kickingDust(rider("figures/scout", {.x = -600, .y = -250, .scale = 0.62F}, {.time = 2.4F, .x = -50})),
             kickingDust(rider("figures/dravo", {.x = -280, .y = -310, .scale = 0.85F}, {.time = 2.4F, .x = 280}))},
        .emitters = {speedLines(0, 2.4F)},
        .shakes = {{.strength = 4, .length = 2.4F}},
    };

    // Five riders at scales from 0.3 to 0.48, with the captain ahead and growing to 0.66, so the
    // troop draws nearer as it crosses. The two most distant keep their scale and height and ride
    // straight across; the others come down and grow. The glow is on the far layer, behind them,
    // and the camera moves 150 to the right, so they outrun it.
    const Shot sunrise{
        .place = "places/open_field",
        .length = 3.6F,
        .mood = mood::dawn.at(0.16F),
        .camera = {{.x = -60, .y = 0, .zoom = 1.08F}, {.time = 3.6F, .x = 90, .y = -50, .zoom = 1.25F}},
        .actors = {{.drawing = "fx/glow",
                    .layer = Layer::far,
                    .outfit = {.tint = Color{0xffd98a}},
                    .keys = {{.x = 165, .y = -10, .scale = 2, .opacity = 0.4F},
                             {.time = 3, .scale = 5, .opacity = 0.65F}}},
                   rider("figures/scout", {.x = -620, .y = -150, .scale = 0.3F}, {.time = 3.6F, .x = -20}),
                   rider("figures/scout", {.x = -800, .y = -165, .scale = 0.33F}, {.time = 3.6F, .x = -240}),
                   rider("figures/scout", {.x = -560, .y = -235, .scale = 0.42F},
                         {.time = 3.6F, .x = 40, .y = -265, .scale = 0.48F}),
                   rider("figures/scout", {.x = -780, .y = -270, .scale = 0.46F},
                         {.time = 3.6F, .x = -230, .y = -305, .scale = 0.53F}),
                   rider("figures/dravo", {.x = -290, .y = -240, .scale = 0.48F},
                         {.time = 3.6F, .x = 350, .y = -280, .scale = 0.66F}, charge)},
        .emitters = {{.particle = fx::birds,
                      .layer = Layer::far,
                      .at = {200, 120},
                      .area = {400, 120},
                      .wind = {70, 20},
                      .count = 5}},
    };

    // The lengths add up to 13.6. The fade opens the film, and a flash marks the passage from the
    // gate to the open field.
    return {"dravo_lane", {muster, order, toGate, gallop, sunrise}};
}

// The troop rides off to the sides, and the captain meets the city titan. The titan stands to the
// right and he to the left in the wide shots that show them both, and his close-up is set to the
// left as well, which keeps the two facing across the cuts.
Film dravoTerrain() {
    // The scouts leave in two pairs. The far pair goes from -90 and 110 to -640 and 620, shrinking
    // from 0.45 to 0.32 and climbing by 30, so it seems to ride into the distance; the near pair
    // keeps its scale of 0.58 and goes out to 900 on either side. The camera pulls back from 1.3
    // to 1.05 to take in the spread. Riders bound for the left are given a facing of -1. The
    // captain lowers his blade from 2.4, when they are well on their way.
    const Shot fanOut{
        .place = "places/ruined_terrain",
        .length = 3.6F,
        .opening = Opening::fade,
        // The captain sits his horse left of the windmill, so that no sail stands beside his head.
        .camera = {{.x = -210, .y = -70, .zoom = 1.3F}, {.time = 3.6F, .x = -210, .y = -10, .zoom = 1.05F}},
        .actors = {rider("figures/scout", {.x = -90, .y = -190, .scale = 0.45F, .facing = -1},
                         {.time = 3.6F, .x = -640, .y = -160, .scale = 0.32F}),
                   rider("figures/scout", {.x = 110, .y = -190, .scale = 0.45F},
                         {.time = 3.6F, .x = 620, .y = -160, .scale = 0.32F}),
                   rider("figures/scout", {.x = -220, .y = -260, .scale = 0.58F, .facing = -1},
                         {.time = 3.6F, .x = -900, .y = -290}),
                   rider("figures/scout", {.x = 240, .y = -260, .scale = 0.58F}, {.time = 3.6F, .x = 900, .y = -290}),
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true, .mount = Mount::standing},
                    .keys = {{.x = -210, .y = -310, .scale = 0.78F}},
                    .acts = {{0, charge}, {2.4F, pose::sitHorse, 0.6F}}}},
    };

    // The titan gets up from 1.2 to 2.0 with its back turned and swings round at 2.2. The new
    // facing, the ready pose, the dust and the shake share that 2.2 and should be moved as one.
    // The birds fly up at 1.6, while it is still rising, and so give the first warning. The
    // captain rides in from -720 throughout, and the camera draws back towards him.
    const Shot turning{
        .place = "places/ruined_terrain",
        .length = 3.4F,
        .camera = {{.x = 170, .y = -30, .zoom = 1.3F}, {.time = 2.6F, .x = -30, .y = 10, .zoom = 1.1F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 210, .y = -230, .scale = 0.62F, .facing = 1}, {.time = 2.2F, .facing = -1}},
                    .acts = {{0, pose::crouch}, {1.2F, pose::idle, 0.8F}, {2.2F, pose::ready, 0.4F}}},
                   rider("figures/dravo", {.x = -720, .y = -280, .scale = 0.6F}, {.time = 3.4F, .x = -290})},
        .emitters = {{.particle = fx::birds,
                      .at = {300, 120},
                      .area = {300, 100},
                      .wind = {90, 110},
                      .count = 6,
                      .from = 1.6F,
                      .burst = true},
                     burst(fx::dust, {210, -230}, 2.2F, 0.8F)},
        .shakes = {{.time = 2.2F, .strength = 9}},
    };

    // The titan is scaled to 1.45 with its feet at -980, far below the frame, so that the head
    // fills the view. The roar opens between 0.3 and 0.6. The shake begins at 0.5, when the mouth
    // is nearly open, and its length of 1 carries it to 1.5, just short of the cut at 1.6.
    const Shot scream{
        .place = "places/ruined_terrain",
        .length = 1.6F,
        .mood = mood::danger,
        .camera = {{.x = 60, .y = 60, .zoom = 1.25F}, {.time = 1.6F, .x = 100, .y = 110, .zoom = 1.5F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 260, .y = -980, .scale = 1.45F, .facing = -1}},
                    .acts = {{0, pose::idle}, {0.3F, pose::roar, 0.3F}}}},
        .shakes = {{.time = 0.5F, .strength = 14, .length = 1}},
    };

    // A still face directly after the scream, with no emitters passed, so that the contrast does
    // the work.
    const Shot calm = closeUp("places/ruined_terrain", face("cast/dravo_listening", -150), 1.5F, {});

    // The horse is an actor of its own here, because the captain leaves it: he starts at almost
    // the same point, -490 against -500, and leaps down to -220. He touches the ground at 0.8,
    // where the dust and the shake of 5 are set, and the crouch from 0.7 is complete at 0.82. The
    // titan halts at 2.2, taking up its stance from 2, and he levels his blade from 2.1 in reply.
    const Shot faceOff{
        .place = "places/ruined_terrain",
        .length = 3,
        .camera = {{.x = -90, .y = 0, .zoom = 1.14F}, {.time = 3, .x = -30, .y = -10, .zoom = 1.1F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 420, .y = ground, .scale = 0.66F, .facing = -1},
                             {.time = 2.2F, .x = 290, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {2, pose::ready, 0.6F}}},
                   {.drawing = "figures/horse_stand", .keys = {{.x = -500, .y = -140, .scale = 0.6F}}},
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true},
                    .keys = {{.x = -490, .y = -130, .scale = 0.68F},
                             {.time = 0.8F, .x = -220, .y = -300, .scale = 0.95F, .arc = 120, .ease = Ease::linear}},
                    .acts = {{0, pose::leap},
                             {0.7F, pose::crouch, 0.12F},
                             {1.5F, pose::stand, 0.4F},
                             {2.1F, pose::thrust, 0.3F}}}},
        .emitters = {burst(fx::dust, {-220, -295}, 0.8F, 0.35F)},
        .shakes = {{.time = 0.8F, .strength = 5}, {.time = 1.9F, .strength = 8}},
    };

    // The lengths add up to 13.1, and the last shot ends with both of them ready to strike.
    return {"dravo_terrain", {fanOut, turning, scream, calm, faceOff}};
}

// The fight that follows the face-off. The positions carry over roughly: the titan stands at x =
// 290 again, where it halted, with the same scale of 0.66. The stroke falls in the third shot, and
// the other shots lead up to it or away from it.
Film dravoTerrain2() {
    // He leaves the ground at 1.1 from x = -120, and the titan's hand, reaching down from 1.1 for
    // 0.25, strikes at 1.35 near x = -70, where he has just been. Dust, rubble and shake share the
    // 1.35. The y of the ground is repeated at 1.1 so that he runs level until the jump. The line
    // holds from 0.9 to 1.7, across the take-off, and the gas begins with it at 1.1.
    const Shot vault{
        .place = "places/ruined_terrain",
        .length = 2.6F,
        .opening = Opening::fade,
        .camera = {{.x = -70, .y = -20, .zoom = 1.15F}, {.time = 2.6F, .x = 20, .y = 50, .zoom = 1.16F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 290, .y = ground, .scale = 0.66F, .facing = -1}},
                    .acts = {{0, pose::ready}, {0.3F, pose::rearBack, 0.5F}, {1.1F, pose::reachDown, 0.25F}}},
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true},
                    .keys = {{.x = -480, .y = ground, .scale = 0.68F},
                             {.time = 1.1F, .x = -120, .y = ground, .ease = Ease::linear},
                             {.time = 2.6F, .x = 170, .y = 130, .arc = 130, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {1, pose::leap, 0.15F}, {1.6F, pose::swing}},
                    .lines = {{.anchor = {10, 230}, .from = 0.9F, .until = 1.7F}},
                    .trail = gasTrail(1.1F, 3)}},
        .emitters = {burst(fx::dust, {-70, -240}, 1.35F, 0.9F), burst(fx::rubble, {-70, -220}, 1.35F, 0.7F)},
        .shakes = {{.time = 1.35F, .strength = 16}},
    };

    // A full turn in the air: the rotation is stated as 0 at the start and 360 at 1.6, so he goes
    // once round and ends upright. Writing 0 in both places would give no turn. He changes his
    // facing at 0.6, and the wind-up runs from 0.8 to 1.3, so the blade is back before the turn
    // ends. The camera rolls from -3 to 3 against the empty sky.
    const Shot apex{
        .place = "places/sky",
        .length = 1.8F,
        .mood = Color{0x6f7896, 0.45F},
        .camera = {{.x = 120, .y = -30, .zoom = 1.3F, .roll = -3}, {.time = 1.8F, .x = 170, .y = 60, .roll = 3}},
        .actors = {{.drawing = "figures/dravo",
                    .layer = Layer::screen,
                    .outfit = {.blade = true},
                    .keys = {{.x = -300, .y = -380, .scale = 1.5F, .rotation = 0, .facing = right},
                             {.time = 0.6F, .facing = left},
                             {.time = 1.6F, .x = 60, .y = -270, .rotation = 360, .arc = 70, .ease = Ease::out}},
                    .acts = {{0, pose::leap}, {0.8F, pose::windUp, 0.5F}},
                    .trail = gasTrail(0, 0.8F)}},
    };

    // The slash starts at 0.6 and takes 0.1, so it lands at 0.7; the rays, the sparks, the shake,
    // the flash and the key that brings him to the neck are set to 0.7. The next key makes the
    // blow bite: he covers 265 up to the contact, then 35 in the 0.4 that follow, then 620 as he
    // flies clear. The titan staggers at 1, after the stroke, and the steam follows at 1.1.
    const Shot cut{
        .place = "places/ruined_terrain",
        .length = 2.2F,
        .mood = mood::danger.at(0.1F),
        .camera = {{.x = 80, .y = 80, .zoom = 1.35F}, {.time = 2.2F, .x = 0, .y = 20, .zoom = 1.2F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 0, .y = -1020, .scale = 1.45F, .facing = -1}},
                    .acts = {{0, pose::idle}, {1, pose::stagger, 0.5F}}},
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true},
                    .keys = {{.x = 400, .y = 110, .scale = 0.8F, .facing = -1},
                             {.time = 0.7F, .x = 135, .y = -55, .ease = Ease::linear},
                             {.time = 1.1F, .x = 100, .y = -60, .ease = Ease::linear},
                             {.time = 2.2F, .x = -520, .y = -260, .arc = 190, .ease = Ease::linear}},
                    .acts = {{0, pose::windUp}, {0.6F, pose::slash, 0.1F}},
                    .trail = gasTrail(0, 0.6F)},
                   impact({-30, 20}, 0.7F, 0.9F)},
        .emitters = {burst(fx::sparks, {-30, 20}, 0.7F, 1.5F), steamFrom({60, 30}, 1.1F)},
        .shakes = {{.time = 0.7F, .strength = 20}},
        .flashes = {{.time = 0.7F, .length = 0.2F}},
    };

    // This close-up is mirrored, set to the right at 150 and facing the other way, because the
    // stroke has carried him past the titan to the other side.
    const Shot unmoved = closeUp("places/ruined_terrain", face("cast/dravo_listening", 150, -1), 1.3F, {});

    // The titan falls in two stages, to its knees by 0.3 + 0.6 = 0.9 and flat by 1.2 + 0.5 = 1.7,
    // and the shakes of 8 and 18 sit on those two times, the dust on the second. The captain keeps
    // his back to it until 2.6, which is when he has finished standing up, and salutes at 2.9.
    const Shot felled{
        .place = "places/ruined_terrain",
        .length = 4,
        .camera = {{.x = -30, .y = 0, .zoom = 1.05F}, {.time = 4, .x = -20, .y = -70, .zoom = 1.28F}},
        .actors = {{.drawing = "titans/city2",
                    .keys = {{.x = 210, .y = -250, .scale = 0.6F, .facing = -1}},
                    .acts = {{0, pose::stagger}, {0.3F, pose::crumble, 0.6F}, {1.2F, pose::slain, 0.5F}}},
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true},
                    .keys = {{.x = -330, .y = -310, .scale = 1.05F, .facing = left}, {.time = 2.6F, .facing = right}},
                    .acts = {{0, pose::crouch}, {2, pose::stand, 0.6F}, {2.9F, pose::salute, 0.4F}}}},
        .emitters = {burst(fx::dust, {110, -250}, 1.7F, 1.1F), steamFrom({200, -160}, 1.2F)},
        .shakes = {{.time = 0.9F, .strength = 8}, {.time = 1.7F, .strength = 18}},
    };

    // The lengths add up to 11.9. The opening fade belongs to the first shot; the others cut
    // straight in.
    return {"dravo_terrain2", {vault, apex, cut, unmoved, felled}};
}

// The stroke comes first here, and most of the film is its aftermath. Two poses, `atHilt` and
// `atTip`, make up the wiping of the blade and are used in two shots, so the gesture looks the
// same in both.
Film dravoWinField() {
    // The far hand runs down the level blade, from the hilt to as far as it reaches.
    constexpr Pose atHilt{4, -16, {-5, 70}, {-5, 62}, {-10, -4}, {14, 0}, 22};
    // The other end of the wiping stroke. Apart from the hand that travels along the blade, the
    // body leans a little further than in `atHilt`, and the legs have the same values in both, so
    // the feet do not shift while he wipes.
    constexpr Pose atTip{8, -10, {-25, 60}, {44, 52}, {-10, -4}, {14, 0}, 32};
    // The last movement of the film, taken up in 0.15, where the wiping strokes take 0.4 to 0.9.
    constexpr Pose flick{-2, 2, {22, 40}, {14, 30}, {-14, -6}, {16, 0}, 14};

    // The blow lands at 0.75 + 0.1 = 0.85, where the rays, the sparks, the flash and a shake are
    // set. He then moves 15 until 1.1, a short catch on the blow, before he swings away. The scale
    // of 0.58 is repeated at 1.1 so that he grows towards the viewer from there on and not during
    // the attack. The line and the gas stop by 0.75, before contact. The titan staggers at 1.1 and
    // is down at 2.6, with the dust and the shake of 16 at 2.5.
    const Shot sinking{
        .place = "places/open_field",
        .length = 3.2F,
        .opening = Opening::fade,
        .camera = {{.x = 220, .y = 90, .zoom = 1.4F},
                   {.time = 1.1F, .x = 160, .y = 80, .zoom = 1.35F},
                   {.time = 2.4F, .x = 0, .y = -40, .zoom = 1.15F}},
        .actors = {standing("titans/field", {220, -260}, 0.6F, left,
                            {{0, pose::idle}, {1.1F, pose::stagger, 0.3F}, {1.9F, pose::crumble, 0.7F}}),
                   {.drawing = "figures/dravo",
                    .outfit = armed,
                    .keys = {{.x = 620, .y = 10, .scale = 0.58F, .facing = left},
                             {.time = 0.85F, .x = 315, .y = 105, .ease = Ease::linear},
                             {.time = 1.1F, .x = 300, .y = 102, .scale = 0.58F, .ease = Ease::linear},
                             {.time = 2.1F, .x = -300, .y = -280, .scale = 0.8F, .arc = 130, .ease = Ease::linear}},
                    .acts = {{0, pose::windUp},
                             {0.75F, pose::slash, 0.1F},
                             {2, pose::crouch, 0.12F},
                             {2.7F, pose::stand, 0.4F}},
                    .lines = {{.anchor = {210, 170}, .until = 0.75F}},
                    .trail = gasTrail(0, 0.7F)},
                   impact({205, 170}, 0.85F, 0.6F)},
        .emitters = {burst(fx::sparks, {205, 170}, 0.85F, 0.9F), burst(fx::dust, {230, -260}, 2.5F, 0.8F)},
        .shakes = {{.time = 0.85F}, {.time = 2.5F, .strength = 16}},
        .flashes = {{.time = 0.85F, .length = 0.2F}},
    };

    // The titan kneels behind him on the middle layer in the `crumble` pose that ended the last
    // shot, greyed by a tint of 0.35. The strokes along the blade are slow, 0.7 to the tip, and
    // the return to the hilt is quick, 0.4. The second stroke ends at 1.8 + 0.7 = 2.5, which is
    // when the small sparks leave the tip.
    const Shot wiping{
        .place = "places/open_field",
        .length = 3.2F,
        .camera = {{.x = 0, .y = -20, .zoom = 1.4F}, {.time = 3.2F, .x = -70, .y = -20, .zoom = 1.5F}},
        .actors = {{.drawing = "titans/field",
                    .layer = Layer::mid,
                    .outfit = {.tint = Color{0x55605c, 0.35F}},
                    .keys = {{.x = 330, .y = -190, .scale = 0.55F, .facing = -1}},
                    .acts = {{0, pose::crumble}}},
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true},
                    .keys = {{.x = -260, .y = -350, .scale = 1.45F}},
                    .acts = {{0, atHilt}, {0.4F, atTip, 0.7F}, {1.3F, atHilt, 0.4F}, {1.8F, atTip, 0.7F}}}},
        .emitters = {{.particle = fx::steam,
                      .layer = Layer::mid,
                      .at = {300, -20},
                      .area = {200, 60},
                      .count = 6,
                      .scale = 0.8F,
                      .behind = true},
                     burst(fx::sparks, {-40, -120}, 2.5F, 0.35F)},
    };

    // A pause between the wiping and the decay of the titan, with no emitters passed.
    const Shot weary = closeUp("places/open_field", face("cast/dravo_listening", -150), 1.5F, {});

    // The titan goes under its own steam, and one hand is left in a heap of clay.
    const auto lump = [](float x, float y, float scale, float rotation) {
        // A lump rises 90 into its place while it fades in, from 1.3 to 1.7. The one placed at y =
        // -140 starts at -230. These times overlap the titan's fade-out in the shot below, so the
        // heap is there before the body is gone.
        return Actor{.drawing = "fx/rubble0",
                     .keys = {{.time = 1.3F, .x = x, .y = y + 90, .scale = scale, .rotation = rotation, .opacity = 0},
                              {.time = 1.7F, .y = y, .opacity = 1}}};
    };
    // The titan is exchanged for a heap. Its opacity is stated as 1 at 1.5, so it stays solid
    // until then, and falls to 0 by 1.9. By that time the lumps (1.3 to 1.7) and the hand (1.5 to
    // 1.8) are fully there, and the dust from 1.4 and the steam cover the change. If one of these
    // spans is moved, the others must follow or a gap will show. The steam is dated -2, so it is
    // already thick at the cut. The captain salutes at 2.3, once the titan has gone.
    const Shot ashes{
        .place = "places/open_field",
        .length = 4.2F,
        .mood = mood::dawn,
        .camera = {{.x = 130, .y = -40, .zoom = 1.25F}, {.time = 4.2F, .x = 50, .y = -70, .zoom = 1.35F}},
        .actors = {{.drawing = "titans/field",
                    .outfit = {.tint = Color{0x4a4644, 0.4F}},
                    .keys = {{.x = 330, .y = -220, .scale = 0.6F, .facing = left},
                             {.time = 1.5F, .opacity = 1},
                             {.time = 1.9F, .opacity = 0}},
                    .acts = {{0, pose::crumble}, {0.9F, pose::slain, 0.7F}}},
                   {.drawing = "fx/titan_hand",
                    .outfit = {.tint = Color{0x7a6a3c, 0.4F}},
                    .keys = {{.time = 1.5F, .x = 235, .y = -70, .scale = 0.28F, .rotation = -80, .opacity = 0},
                             {.time = 1.8F, .opacity = 1},
                             {.time = 3.6F, .x = 212, .y = -85, .rotation = -55}}},
                   lump(250, -140, 1.3F, 20),
                   lump(340, -160, 1.2F, 140),
                   lump(170, -180, 1.3F, 250),
                   lump(270, -200, 1.5F, 80),
                   lump(400, -210, 1, 190),
                   lump(80, -220, 0.8F, 310),
                   lump(170, -240, 0.6F, 0),
                   standing("figures/dravo", {-190, -310}, 1.2F, right,
                            {{0, atHilt}, {0.3F, atTip, 0.9F}, {2.3F, pose::salute, 0.4F}, {3.2F, flick, 0.15F}},
                            armed)},
        .emitters =
            {burst(fx::clay, {200, 20}, 0.3F, 0.7F),
             burst(fx::clay, {300, -60}, 0.9F, 0.9F),
             {.particle = fx::dust, .at = {250, -190}, .area = {420, 60}, .scale = 1.1F, .from = 1.4F, .burst = true},
             steamFrom({280, -130}, -2),
             {.particle = fx::embers, .at = {250, -170}, .area = {400, 80}, .wind = {40, 30}, .count = 14}},
        .shakes = {{.time = 1.5F}},
    };

    // The lengths add up to 12.1. This film has four shots, and the fade is on the first.
    return {"dravo_win_field", {sinking, wiping, weary, ashes}};
}

// The attack fails and becomes a flight. The titan is on the left and the captain to its right
// from beginning to end, so the escape runs to the right in the shots of the chase.
Film dravoLoseField() {
    // The blow that meets him in mid-air. The shot below starts it at 0.85 and gives it 0.15, so
    // the hand is fully out at 1.
    constexpr Pose backhand{8, 0, {-30, -5}, {100, 112}, {-22, -20}, {28, 0}};
    // Flat on the ground after the missed grab. It ends one shot and opens the last one, so that
    // the titan is found as it was left.
    constexpr Pose sprawl{78, -4, {20, 84}, {74, 84}, {-62, -88}, {-74, -100}};

    // Everything turns on time 1, when the backhand is complete: the rays, the shake of 18, the
    // end of the line and the change to falling. The rotation is stated as 0 there and -360 at
    // 1.8, so he tumbles once, clockwise, on the way down and lands upright. At 1.8 come the dust
    // and a lighter shake, and he slides on from 260 to 310 until 2.2. His gas stops at 0.9,
    // before he is hit. The horse waits as an actor of its own.
    const Shot rebuffed{
        .place = "places/open_field",
        .length = 2.6F,
        .opening = Opening::fade,
        .camera = {{.x = 40, .y = 20, .zoom = 1.1F},
                   {.time = 1, .x = -30, .y = 40, .zoom = 1.2F},
                   {.time = 2.2F, .x = 20, .y = -10, .zoom = 1.06F}},
        .actors =
            {standing("titans/field", {-330, ground}, 0.62F, right,
                      {{0, pose::idle}, {0.2F, pose::cower, 0.5F}, {0.85F, backhand, 0.15F}, {1.8F, pose::roar, 0.4F}}),
             {.drawing = "figures/horse_stand", .keys = {{.x = 440, .y = -130, .scale = 0.58F}}},
             {.drawing = "figures/dravo",
              .outfit = armed,
              .keys = {{.x = 440, .y = -40, .scale = 0.62F, .facing = left},
                       {.time = 1, .x = 20, .y = 70, .rotation = 0, .arc = 50, .ease = Ease::linear},
                       {.time = 1.8F, .x = 260, .y = -290, .rotation = -360, .arc = 130, .ease = Ease::linear},
                       {.time = 2.2F, .x = 310, .ease = Ease::out}},
              .acts = {{0, pose::fly}, {0.4F, pose::windUp, 0.4F}, {1, pose::fall, 0.1F}, {1.7F, pose::kneel, 0.12F}},
              .lines = {{.anchor = {-280, 110}, .until = 1}},
              .trail = gasTrail(0, 0.9F)},
             impact({-10, 170}, 1, 0.6F)},
        .emitters = {burst(fx::dust, {300, -295}, 1.8F, 0.35F)},
        .shakes = {{.time = 1, .strength = 18}, {.time = 1.8F, .strength = 6}},
    };

    // The titan uses the poses of the ordinary run at a slower cycle of 1.1, which gives it
    // weight. The shakes come at 0.55, 1.1, 1.65 and 2.2, half a cycle apart, one for a footfall,
    // so a new cycle length needs new shake times. It covers 640 while the captain covers 450, so
    // the gap shrinks from 600 to 410.
    const Shot chase{
        .place = "places/open_field",
        .length = 3,
        .camera = {{.x = -120, .y = 0, .zoom = 1.18F}, {.time = 3, .x = 120, .y = 0}},
        .actors = {{.drawing = "titans/field",
                    .keys = {{.x = -620, .y = ground, .scale = 0.62F}, {.time = 3, .x = 20, .ease = Ease::linear}},
                    .acts = {{0, Cycle{1.1F, pose::run.poses}}}},
                   kickingDust(rider("figures/dravo", {.x = -20, .y = -280, .scale = 0.58F}, {.time = 3, .x = 430}))},
        .shakes = {{.time = 0.55F, .strength = 8},
                   {.time = 1.1F, .strength = 8},
                   {.time = 1.65F, .strength = 10},
                   {.time = 2.2F}},
    };

    // The speed lines are passed in place of closeUp's default effects and last 1.1, the same as
    // the shot, so the ride is felt though the face alone is shown. He looks back to the left,
    // where the titan is.
    const Shot glance =
        closeUp("places/open_field", face("cast/dravo_listening", 170, left), 1.1F, {speedLines(0, 1.1F)});

    // The hand strikes at 1.2 + 0.3 = 1.5 near x = 60, with dust, leaves and a shake. The horse
    // jumps at 1.2 from x = 100 to 410 by 2, so at 1.5 it is at about 216, clear of the hand. Its
    // y is repeated at 1.2 and at 2 to keep the gallop level on both sides of the jump. The titan
    // then topples, and `sprawl` is complete at 2.1, where its body reaches -230 and the heavier
    // shake falls.
    const Shot grasp{
        .place = "places/open_field",
        .length = 2.8F,
        .mood = mood::danger,
        .camera = {{.x = -140, .y = -10, .zoom = 1.25F}, {.time = 2.8F, .x = 150, .y = -60, .zoom = 1.3F}},
        .actors = {{.drawing = "titans/field",
                    .keys = {{.x = -660, .y = -480, .scale = 0.95F},
                             {.time = 1.2F, .x = -520, .ease = Ease::linear},
                             {.time = 1.6F, .x = -450, .y = -420},
                             {.time = 2.1F, .x = -440, .y = -230}},
                    .acts = {{0, pose::ready},
                             {0.2F, pose::reach, 0.7F},
                             {1.2F, pose::reachDown, 0.3F},
                             {1.6F, sprawl, 0.5F}}},
                   {.drawing = "figures/dravo",
                    .outfit = {.blade = true, .mount = Mount::galloping},
                    .keys = {{.x = -40, .y = -280, .scale = 0.75F},
                             {.time = 1.2F, .x = 100, .y = -280, .ease = Ease::linear},
                             {.time = 2, .x = 410, .y = -280, .arc = 90, .ease = Ease::linear},
                             {.time = 2.8F, .x = 560, .ease = Ease::linear}},
                    .acts = {{0, pose::ride}}}},
        .emitters = {burst(fx::dust, {60, -280}, 1.5F, 0.5F), burst(fx::leaves, {60, -240}, 1.5F, 1.2F),
                     burst(fx::dust, {-300, -290}, 2.1F, 0.8F)},
        .shakes = {{.time = 1.5F, .strength = 16}, {.time = 2.1F, .strength = 20}},
    };

    // The titan is set back at 0.48 and stays there, while the captain grows from 0.52 to 0.8 and
    // rides towards the viewer, so the distance between them opens. The dust is dated -0.3, left
    // over from the fall. The titan gets to its knees from 0.5 to 1.3 and roars from 1.7; the
    // birds go up at 2.2 with the shake, when the roar is nearly full.
    const Shot clear{
        .place = "places/open_field",
        .length = 3.2F,
        .mood = mood::gloom.at(0.15F),
        .camera = {{.x = -50, .y = -40, .zoom = 1.2F}, {.time = 3.2F, .x = 0, .y = -30, .zoom = 1.15F}},
        .actors = {{.drawing = "titans/field",
                    .keys = {{.x = -320, .y = -190, .scale = 0.48F}},
                    .acts = {{0, sprawl}, {0.5F, pose::kneel, 0.8F}, {1.7F, pose::roar, 0.7F}}},
                   kickingDust(rider("figures/dravo", {.x = 170, .y = -230, .scale = 0.52F},
                                     {.time = 3.2F, .x = 290, .y = -300, .scale = 0.8F}))},
        .emitters = {burst(fx::dust, {-360, -210}, -0.3F, 0.6F),
                     {.particle = fx::birds,
                      .at = {-40, 200},
                      .area = {260, 80},
                      .wind = {60, 40},
                      .count = 5,
                      .from = 2.2F,
                      .burst = true}},
        .shakes = {{.time = 2.2F, .strength = 7}},
    };

    // The lengths add up to 12.7. `grasp` has to come directly before `clear`, since the second
    // opens in the pose that ends the first.
    return {"dravo_lose_field", {rebuffed, chase, glance, grasp, clear}};
}

} // namespace

// Hands the captain's films to the rest of the program. The builders are local to this file, so a
// new film reaches a caller when its function is named in this list.
std::vector<Film> captainFilms() {
    // The films are made on each call and returned by value; no state is kept here between calls.
    return {dravoLane(), dravoTerrain(), dravoTerrain2(), dravoWinField(), dravoLoseField()};
}

} // namespace stage::films
