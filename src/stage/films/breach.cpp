// The breach, as Marrek, Lisset and Hamrik see it.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

namespace stage::films {
namespace {

// A dark tint at 0.8 strength, used for titans that stand in front of the light. The three shots
// that use it are set in the breach, and it goes to the figures on the far layer there, so that
// the nearer wall titan keeps its own colours and reads as the closest.
constexpr Outfit againstSun{.tint = Color{0x2c0f1e, 0.8F}};

/// The light of the fire inside the grenmor titan, swelling to `scale`.
Actor blaze(Vec2 at, float from, float until, float scale, Layer layer = Layer::near) {
    // The glow starts at a third of its final scale and fully transparent, then swells to full
    // size and opacity by `until`. With a scale of 4 it grows from about 1.33 to 4. `from` may be
    // negative: -1 with an `until` of 2 means the fire is already partly lit when the shot opens.
    // The second key names no position, because the glow stays at `at`.
    return {.drawing = "fx/glow",
            .layer = layer,
            .keys = {{.time = from, .x = at.x, .y = at.y, .scale = scale / 3, .opacity = 0},
                     {.time = until, .scale = scale, .opacity = 1}}};
}

/// Swings in from the left and lands in a crouch.
Actor landing(std::string_view drawing, Vec2 feet, float time, float scale, const Cycle& then) {
    // The timings hang on `time`, the moment the feet touch down. The flight begins one unit
    // earlier, 700 to the left. The crouch starts 0.15 early and takes 0.15, so it is complete on
    // contact, and `then` follows half a unit later. For a `time` of 0.7 the first key lies at
    // -0.3, so the figure is already in the air when the shot opens; the line lets go at 0.4 and
    // the gas stops at 0.7.
    return {.drawing = drawing,
            .outfit = {.blade = true},
            .keys = {{.time = time - 1, .x = feet.x - 700, .y = 60, .scale = scale},
                     {.time = time, .x = feet.x, .y = feet.y, .arc = 60, .ease = Ease::linear}},
            .acts = {{0, pose::swing}, {time - 0.15F, pose::crouch, 0.15F}, {time + 0.5F, then, 0.4F}},
            .lines = {{.anchor = {feet.x + 60, 520}, .until = time - 0.3F}},
            .trail = gasTrail(0, time)};
}

Film marrekWall() {
    // He runs 600 along the ground until 1.5, then leaves it and rises out to the right. The leap
    // pose starts at 1.4 and the line at 1.35, a little before the feet lift, so that the change
    // of pose is under way when the path turns upward. The gas begins at 1.5 with the flight and
    // is given until 3, past the length of 2.2, so it does not stop in view. Designated fields
    // have to stay in the order in which their struct declares them.
    const Shot hurry{
        .place = "places/roofs",
        .length = 2.2F,
        .opening = Opening::fade,
        .camera = {{.x = -200, .y = -70, .zoom = 1.35F}, {.time = 2.2F, .x = 200, .y = -20, .ease = Ease::linear}},
        .actors = {{.drawing = "figures/marrek",
                    .outfit = armed,
                    .keys = {{.x = -440, .y = ground, .scale = 1},
                             {.time = 1.5F, .x = 160, .y = ground, .ease = Ease::linear},
                             {.time = 2.2F, .x = 620, .y = -90, .arc = 40, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {1.4F, pose::leap, 0.15F}},
                    .lines = {{.anchor = {900, 420}, .from = 1.35F}},
                    .trail = gasTrail(1.5F, 3)}},
        .emitters = {embers()},
    };

    // His squad is there before him, and shows him what is coming.
    const Shot arrival{
        .place = "places/breach",
        .length = 3.2F,
        .camera = {{.x = -170, .y = -70, .zoom = 1.35F}, {.time = 3.2F, .x = -50, .y = -40, .zoom = 1.25F}},
        .actors = {crossing("titans/wall", {520, -230}, 130, 3.2F, 0.46F, {{0, pose::lumber}}, againstSun, Layer::far),
                   {.drawing = "figures/tamsk",
                    .keys = {{.x = 60, .y = -295, .scale = 0.8F, .facing = left}, {.time = 1.8F, .facing = right}},
                    .acts = {{0, pose::idle}, {1.8F, pose::point}}},
                   {.drawing = "figures/bretta",
                    .keys = {{.x = -90, .y = -300, .scale = 0.82F, .facing = left}, {.time = 2.2F, .facing = right}},
                    .acts = {{0, pose::wave}, {1.4F, pose::idle}, {2.2F, pose::recoil}}},
                   landing("figures/marrek", {-310, -305}, 0.7F, 0.95F, pose::lookUp)},
        .emitters = {burst(fx::dust, {-310, -305}, 0.7F, 0.5F), embers()},
        .shakes = {{.time = 0.7F, .strength = 5}, {.time = 1.7F, .strength = 9}, {.time = 2.8F, .strength = 11}},
    };

    // Two darkened titans approach on the far layer, growing from 0.36 to 0.42, while the wall
    // titan grows from 0.44 to 0.64 and so takes the foreground. Its advance ends at 2.6, just
    // after the roar begins at 2.4, and the falling rubble and the strongest shake are set to that
    // same 2.6. The dust at 1.1 has its own shake at 1.1. Move a burst and its shake together.
    const Shot pouring{
        .place = "places/breach",
        .length = 3.4F,
        .mood = mood::danger,
        .camera = {{.x = 20, .y = -10, .zoom = 1.55F}, {.time = 3.4F, .x = 0, .y = 10, .zoom = 1.25F}},
        .actors = {{.drawing = "titans/city1",
                    .layer = Layer::far,
                    .outfit = againstSun,
                    .keys = {{.x = -220, .y = -225, .scale = 0.36F},
                             {.time = 3.4F, .x = -150, .scale = 0.42F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}}},
                   {.drawing = "titans/city2",
                    .layer = Layer::far,
                    .outfit = againstSun,
                    .keys = {{.x = 290, .y = -225, .scale = 0.36F, .facing = -1},
                             {.time = 3.4F, .x = 190, .scale = 0.42F, .ease = Ease::linear}},
                    .acts = {{0, pose::idle}, {0.5F, pose::lumber}}},
                   {.drawing = "titans/wall",
                    .keys = {{.x = 110, .y = -215, .scale = 0.44F, .facing = -1},
                             {.time = 2.6F, .x = 30, .y = -290, .scale = 0.64F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {2.4F, pose::roar, 0.3F}}}},
        .emitters = {burst(fx::dust, {60, -240}, 1.1F, 0.9F), burst(fx::rubble, {-200, 130}, 2.6F, 0.6F), embers()},
        .shakes = {{.time = 1.1F, .strength = 9}, {.time = 2.6F, .strength = 16}},
    };

    // Looking to the left keeps the smoke that rises through the breach to the right of his head.
    Shot alarm = closeUp("places/breach", face("cast/marrek_speaking", -240), 1.6F);
    // This replaces the whole list of camera keys that closeUp made, which is why the shot is not
    // const. The last key is at 1.6, the length passed to closeUp; change both together, or the
    // push-in will end early or be cut off.
    alarm.camera = {{.x = -240, .zoom = 1.4F}, {.time = 1.6F, .x = -200, .zoom = 1.5F}};

    // Marrek is thrown back from -70 to -180 by 0.7. The repeated -180 at 1.4 holds him there;
    // without it he would start to creep forward at once. He then steps up to -150 by 1.8, which
    // is where his rally, begun at 1.4 and taking 0.4, is complete. Bretta makes ready from 1.8
    // and Tamsk from 2, so the two follow his lead. The three stand on the screen layer, in front
    // of the titans.
    const Shot stand{
        .place = "places/breach",
        .length = 3.4F,
        .mood = mood::gloom.at(0.22F),
        .camera = {{.x = -40, .y = -20, .zoom = 1.15F}, {.time = 3.4F, .x = -170, .y = 0, .zoom = 1.3F}},
        .actors = {crossing("titans/city1", {40, -225}, -70, 3.4F, 0.42F, {{0, pose::lumber}}, againstSun, Layer::far),
                   {.drawing = "titans/wall",
                    .keys = {{.x = 230, .y = -235, .scale = 0.46F, .facing = left},
                             {.time = 2.6F, .x = 140, .y = -265, .scale = 0.57F, .ease = Ease::linear}},
                    .acts = {{0, pose::lumber}, {2.4F, pose::ready, 0.6F}}},
                   standing("figures/tamsk", {-520, -400}, 1.2F, right, {{0, pose::cower}, {2, pose::ready, 0.4F}},
                            armed, Layer::screen),
                   standing("figures/bretta", {-360, -420}, 1.25F, right,
                            {{0, pose::lookUp}, {1.8F, pose::ready, 0.4F}}, armed, Layer::screen),
                   {.drawing = "figures/marrek",
                    .layer = Layer::screen,
                    .outfit = armed,
                    .keys = {{.x = -70, .y = -440, .scale = 1.5F},
                             {.time = 0.7F, .x = -180, .ease = Ease::out},
                             {.time = 1.4F, .x = -180},
                             {.time = 1.8F, .x = -150}},
                    .acts = {{0, pose::recoil}, {1.4F, pose::rally, 0.4F}}}},
        .emitters = {embers()},
        .shakes = {{.time = 1.1F, .strength = 8}, {.time = 2.2F, .strength = 10}},
    };

    // The name comes first, then the shots in the sequence of the story. The lengths add up to
    // 13.8. Of the five, the first shot alone names an opening, a fade.
    return {"marrek_wall", {hurry, arrival, pouring, alarm, stand}};
}

// The squad flies in, lands, sees the siege, and then watches it from a roof. Small lambdas build
// the figures that differ in little but drawing, place and size, so a change of timing in one of
// them moves all the figures it makes. The times inside them are fixed numbers that match the
// length of the shot they serve.
Film lissetHead() {
    // One blow as a repeating cycle of 1.2, drawing back and striking. It serves the distant
    // titans of the last shot, where no rubble has to meet a particular blow; the siege shot
    // spells its blows out one by one, because there the effects must land on them.
    constexpr Cycle pound{1.2F, pose::rearBack, pose::punch};

    const auto flier = [](std::string_view drawing, float x, float y, float scale) {
        // A flier covers 820 to the right and gains 40, with a negative arc that makes the path
        // sag like a swing on a rope. The line is anchored at x + 760, close to the end of the
        // path, so the figure is drawn towards it throughout. The last key, 2.4, equals the length
        // of the flight shot, and the gas is given until 3 so that it outlasts the shot.
        return Actor{.drawing = drawing,
                     .outfit = {.blade = true},
                     .keys = {{.x = x, .y = y, .scale = scale},
                              {.time = 2.4F, .x = x + 820, .y = y + 40, .arc = -110, .ease = Ease::linear}},
                     .acts = {{0, pose::fly}, {1.3F, pose::swing, 0.6F}},
                     .lines = {{.anchor = {x + 760, 560}}},
                     .trail = gasTrail(0, 3)};
    };
    // The three share one path and so keep their spacing: Hamrik goes from -780 to 40, Gorrik from
    // -620 to 200 and Lisset from -380 to 440. The camera moves 360 in the same time, less than
    // half their 820, so they sweep forward through the frame. They are listed from the smallest
    // scale to the largest, with Lisset in the lead.
    const Shot flight{
        .place = "places/roofs",
        .length = 2.4F,
        .opening = Opening::fade,
        .camera = {{.x = -180, .y = 60, .zoom = 1.3F, .roll = -2}, {.time = 2.4F, .x = 180, .y = 40, .roll = 2}},
        .actors = {flier("figures/hamrik", -780, 40, 0.58F), flier("figures/gorrik", -620, -90, 0.68F),
                   flier("figures/lisset", -380, -30, 0.8F)},
    };

    // Three landings at 0.7, 1.1 and 1.5, Lisset first. The time given to `landing` is repeated in
    // the matching dust burst and in the matching shake, at the same x as the feet, so a landing
    // has to be moved in three places. The shake of 9 falls to Gorrik, against 4 and 6 for the
    // others.
    const Shot touchDown{
        .place = "places/roofs",
        .length = 2.9F,
        .camera = {{.x = -60, .y = -20, .zoom = 1.25F}, {.time = 2.9F, .x = 60, .y = -90, .zoom = 1.45F}},
        .actors = {landing("figures/hamrik", {-200, ground}, 1.5F, 0.85F, pose::kneel),
                   landing("figures/gorrik", {10, ground}, 1.1F, 0.9F, pose::idle),
                   landing("figures/lisset", {230, ground}, 0.7F, 0.9F, pose::point)},
        .emitters = {burst(fx::dust, {230, -260}, 0.7F, 0.3F), burst(fx::dust, {10, -260}, 1.1F, 0.45F),
                     burst(fx::dust, {-200, -260}, 1.5F, 0.4F)},
        .shakes = {{.time = 0.7F, .strength = 4}, {.time = 1.1F, .strength = 9}, {.time = 1.5F, .strength = 6}},
    };

    // The effects are timed to the end of a punch, not its start. The left titan's punches begin
    // at 0.65 and 2.35 and take 0.15, so they land at 0.8 and 2.5; the right titan's begins at
    // 1.45 and lands at 1.6. Those three times are the ones used for the rubble and the shakes.
    // The shakes name no strength and take the default.
    const Shot siege{
        .place = "places/headquarters",
        .length = 3,
        .mood = mood::danger,
        .camera = {{.x = 0, .y = 60, .zoom = 1.25F}, {.time = 3, .y = 10, .zoom = 1.1F}},
        .actors = {{.drawing = "titans/headquarters",
                    .keys = {{.x = -380, .y = -230, .scale = 0.54F}},
                    .acts = {{0, pose::rearBack},
                             {0.65F, pose::punch, 0.15F},
                             {1.3F, pose::rearBack, 0.7F},
                             {2.35F, pose::punch, 0.15F}}},
                   {.drawing = "titans/city1",
                    .keys = {{.x = 480, .y = -240, .scale = 0.56F, .facing = -1}, {.time = 1.1F, .x = 370}},
                    .acts = {{0, pose::lumber},
                             {0.9F, pose::rearBack, 0.4F},
                             {1.45F, pose::punch, 0.15F},
                             {2.3F, pose::roar, 0.4F}}}},
        .emitters = {burst(fx::rubble, {-70, 130}, 0.8F, 0.8F), burst(fx::rubble, {70, 130}, 1.6F, 0.8F),
                     burst(fx::dust, {-50, 120}, 0.8F, 0.4F), burst(fx::dust, {50, 120}, 1.6F, 0.4F),
                     burst(fx::rubble, {-70, 130}, 2.5F, 0.8F)},
        .shakes = {{.time = 0.8F}, {.time = 1.6F}, {.time = 2.5F}},
    };

    // The sideways drift grows with the square of the scale, which gives depth: a bust at 0.95
    // moves about 45, one at 1 moves 50 and one at 1.2 moves 72, so the nearest face slides past
    // the others. The drift ends at time 2, the length of the shot that uses it.
    const auto bust = [](std::string_view drawing, float x, float y, float scale) {
        return Actor{
            .drawing = drawing,
            .layer = Layer::screen,
            .keys = {{.x = x, .y = y, .scale = scale}, {.time = 2, .x = x + 50 * scale * scale, .ease = Ease::linear}}};
    };
    // closeUp is given one actor, so the shot is left non-const and the other two busts are added
    // afterwards. All three share the screen layer, and Lisset, the largest, is added last.
    Shot three = closeUp("places/roofs", bust("cast/hamrik_listening", -420, -70, 0.95F), 2);
    three.actors.push_back(bust("cast/gorrik_listening", 310, -40, 1));
    three.actors.push_back(bust("cast/lisset_listening", -70, -70, 1.2F));

    // Their roof is borrowed from the other place and tilted, so that it falls away towards the siege.
    const Actor roof{.drawing = "places/roofs#near",
                     .layer = Layer::screen,
                     .keys = {{.x = 0, .y = 15, .scale = 1.55F, .rotation = -8}, {.time = 2, .y = 75}}};
    const auto watcher = [](std::string_view drawing, float x, const Cycle& then) {
        // The height of the tilted roof below x. The slope of -0.14 is the tangent of the roof's
        // rotation of -8 degrees, so the two must change together or feet will float or sink. At x
        // = -520 the ridge lies at -322 + 72.8 = -249.2, and at x = -260 at -285.6.
        const float ridge = -322 - 0.14F * x;
        // The watchers climb 60 by time 2, exactly as the roof rises from 15 to 75 in the same
        // time, so they stay planted on it. The new pose waits until 2.1, when that movement is
        // over.
        return Actor{.drawing = drawing,
                     .layer = Layer::screen,
                     .keys = {{.x = x, .y = ridge - 60, .scale = 1.15F}, {.time = 2, .y = ridge}},
                     .acts = {{0, pose::idle}, {2.1F, then, 0.5F}}};
    };
    // A thin tint of 0.16 that sets the two titans back into the haze of distance, while the roof
    // and the squad in front keep their own colours.
    constexpr Outfit hazy{.tint = Color{0xc9a23c, 0.16F}};
    // The titans and the rubble lie on the middle layer, the roof and the watchers on the screen
    // layer before them. The city titan roars first and takes up the pounding at 0.6, half of the
    // 1.2 cycle after the other one. The rubble here falls steadily and is not tied to a blow. The
    // camera comes to rest at 3 and leaves the last 0.6 still.
    const Shot overlook{
        .place = "places/headquarters",
        .length = 3.6F,
        .mood = Color{0x8a2412, 0.14F},
        .camera = {{.x = -190, .y = 0, .zoom = 1.35F}, {.time = 3, .x = -160, .y = -70, .zoom = 1.24F}},
        .actors = {standing("titans/headquarters", {-130, -180}, 0.36F, right, {{0, pound}}, hazy, Layer::mid),
                   standing("titans/city1", {200, -190}, 0.38F, left, {{0, pose::roar}, {0.6F, pound}}, hazy,
                            Layer::mid),
                   roof, watcher("figures/hamrik", -520, pose::bowed), watcher("figures/gorrik", -390, pose::idle),
                   watcher("figures/lisset", -260, pose::point)},
        .emitters = {{.particle = fx::rubble,
                      .layer = Layer::mid,
                      .at = {40, 70},
                      .area = {100, 60},
                      .count = 5,
                      .scale = 0.4F},
                     embers()},
    };

    // The lengths add up to 13.9, with the fade on the first shot alone.
    return {"lisset_head", {flight, touchDown, siege, three, overlook}};
}

// Hamrik walks to the edge, steps off and falls, and the grenmor titan stands up in his place. The
// change itself is not drawn: the glow covers him at the end of one shot, and the next opens with
// a flash on the titan. Those two shots therefore belong side by side and in this order.
Film grenmorWall() {
    /// The far hand is laid over the gate.
    constexpr Pose claw{-2, 4, {-16, 6}, {58, 116}, {-10, -4}, {14, 0}};
    // Shared by the step off the wall and the fall that follows, so that his body is in the same
    // attitude on both sides of the cut. A change here alters both shots.
    constexpr Pose plunge{-6, 10, {-70, -95}, {105, 130}, {-14, -40}, {16, -12}, 60, 0};

    // He walks until 1.4, stands, and leaps onto the parapet between 2.1 and 2.6. The key at 2.1
    // repeats x, y and scale so that the height and the size begin to change there and not during
    // the walk or the pause. The walk gives way to idling at 1.3, shortly before he stops, and the
    // bow begins at 2.5 as he comes down.
    const Shot alone{
        .place = "places/wall_top",
        .length = 3.4F,
        .opening = Opening::fade,
        .mood = Color{0xb8402c, 0.2F},
        .camera = {{.x = -280, .y = -90, .zoom = 1.55F},
                   {.time = 2, .x = -240, .y = -70},
                   {.time = 3.2F, .x = -150, .y = 20}},
        .actors = {{.drawing = "figures/hamrik",
                    .keys = {{.x = -560, .y = -285, .scale = 0.95F, .facing = right},
                             {.time = 1.4F, .x = -290, .facing = left, .ease = Ease::linear},
                             {.time = 2.1F, .x = -290, .y = -285, .scale = 0.95F, .facing = right},
                             {.time = 2.6F, .x = -170, .y = parapet - 10, .scale = 0.8F, .arc = 60}},
                    .acts = {{0, pose::walk}, {1.3F, pose::idle}, {2.1F, pose::leap, 0.15F}, {2.5F, pose::bowed}}}},
    };

    // The empty braces replace the default of closeUp's last argument with an empty list of
    // emitters, so this shot passes no effects of its own. It stands against the plain sky, facing
    // left.
    const Shot regret = closeUp("places/sky", face("cast/hamrik_listening", 130, left), 1.8F, {});

    // The x of 70 is repeated at 0.4 to hold him still before he walks. At 1.1 he reaches the
    // edge, and y and rotation are stated there at their resting values, 132 and 0, so that the
    // fall and the tilt start at that moment and not earlier. He then drops 302 and tips to 75
    // degrees, in the `plunge` pose that begins at the same 1.1.
    const Shot step{
        .place = "places/wall_outside",
        .length = 2.2F,
        .camera = {{.x = 60, .y = 135, .zoom = 1.6F},
                   {.time = 1.1F, .x = 20, .y = 135},
                   {.time = 2.2F, .x = -40, .y = 20}},
        .actors = {{.drawing = "figures/hamrik",
                    .layer = Layer::mid,
                    .keys = {{.x = 70, .y = 132, .scale = 0.48F, .facing = left},
                             {.time = 0.4F, .x = 70},
                             {.time = 1.1F, .x = 0, .y = 132, .rotation = 0, .ease = Ease::linear},
                             {.time = 2.2F, .x = -140, .y = -170, .rotation = 75, .arc = 75, .ease = Ease::linear}},
                    .acts = {{0, pose::bowed}, {0.4F, pose::walk}, {1.1F, plunge, 0.4F}}}},
    };

    // The fall goes on where the last shot left it: the rotation starts at 80, just beyond the 75
    // it ended on, and turns to 135. The sky offers nothing to fall past, so embers and gas blow
    // upward at 420 and 600 while the camera sinks from 110 to -110. The glow grows from 1 to 6
    // and is fully opaque at 1.7, the very end, which prepares the flash that opens the next shot.
    // The shake is long enough to run past the cut.
    const Shot kindling{
        .place = "places/sky",
        .length = 1.7F,
        .mood = mood::danger.at(0.3F),
        .camera = {{.y = 110, .zoom = 1.5F, .roll = -2}, {.time = 1.7F, .y = -110, .roll = 2, .ease = Ease::linear}},
        .actors = {{.drawing = "fx/glow",
                    .layer = Layer::screen,
                    .keys = {{.x = 40, .y = 110, .scale = 1, .opacity = 0},
                             {.time = 1.7F, .x = -20, .y = -30, .scale = 6, .opacity = 1, .ease = Ease::linear}}},
                   {.drawing = "figures/hamrik",
                    .layer = Layer::screen,
                    .keys = {{.x = 60, .y = -100, .scale = 1.5F, .rotation = 80, .facing = left},
                             {.time = 1.7F, .x = 0, .y = -250, .scale = 1.7F, .rotation = 135, .ease = Ease::linear}},
                    .acts = {{0, plunge}}}},
        .emitters = {{.particle = fx::embers,
                      .layer = Layer::screen,
                      .at = {0, -40},
                      .area = {380, 240},
                      .wind = {0, 420},
                      .count = 30,
                      .scale = 1.8F,
                      .from = 0.2F},
                     {.particle = fx::gas,
                      .layer = Layer::screen,
                      .at = {30, 40},
                      .area = {240, 80},
                      .wind = {0, 600},
                      .count = 12,
                      .scale = 2.4F,
                      .from = 0.6F,
                      .behind = true}},
        .shakes = {{.time = 1, .strength = 10, .length = 1.4F}},
    };

    // The blast is dated -0.4, so it is already open when the flash clears. The titan goes from
    // crumbled to kneeling (0.8 to 1.6), to standing (1.8 to 2.9), and then roars from 3.1, with a
    // second shake at 3.3 inside the roar. The steam lies low over a wide strip and ends at 1.6,
    // as the kneeling pose is reached. The fire is at full size by 1.5.
    const Shot rising{
        .place = "places/wall_outside",
        .length = 4,
        .opening = Opening::flash,
        .camera = {{.x = -100, .y = -80, .zoom = 1.35F}, {.time = 3.4F, .x = -20, .y = 10, .zoom = 1.05F}},
        .actors = {blaze({-190, 40}, 0, 1.5F, 4),
                   {.drawing = "titans/grenmor",
                    .keys = {{.x = -220, .y = -380, .scale = 0.58F}, {.time = 2, .y = -290, .scale = 0.68F}},
                    .acts = {{0, pose::crumble},
                             {0.8F, pose::kneel, 0.8F},
                             {1.8F, pose::idle, 1.1F},
                             {3.1F, pose::roar, 0.4F}}}},
        .emitters =
            {{.particle = fx::smoke,
              .at = {-200, -130},
              .area = {500, 220},
              .count = 10,
              .scale = 1.2F,
              .behind = true},
             {.particle = fx::steam, .at = {-190, -340}, .area = {650, 40}, .count = 8, .scale = 0.8F, .until = 1.6F},
             burst(fx::blast, {-170, -230}, -0.4F, 1.1F),
             burst(fx::sparks, {-170, -170}, 0.1F, 1.6F),
             embers()},
        .shakes = {{.strength = 22, .length = 1.2F}, {.time = 3.3F, .strength = 12}},
    };

    // The titan is drawn at 1.3, about twice the 0.68 it ended on before, with its feet at -880,
    // far below the frame, so that the upper body fills the view. The fire starts at -1 and is
    // thus already burning at the cut. The hand begins to move at 0.6 and takes 1.6, so it arrives
    // at 2.2, just before the body stops drifting at 2.4.
    const Shot towering{
        .place = "places/wall_outside",
        .length = 3,
        .mood = mood::danger.at(0.1F),
        .camera = {{.x = -120, .y = -40, .zoom = 1.3F}, {.time = 3, .x = 40, .y = 40, .zoom = 1.2F}},
        .actors = {blaze({-200, 130}, -1, 2, 4),
                   {.drawing = "titans/grenmor",
                    .keys = {{.x = -400, .y = -880, .scale = 1.3F}, {.time = 2.4F, .x = -300, .y = -830}},
                    .acts = {{0, pose::bowed}, {0.6F, claw, 1.6F}}}},
        .emitters =
            {{.particle = fx::smoke, .at = {-420, -100}, .area = {400, 300}, .count = 8, .scale = 1.2F, .behind = true},
             embers()},
    };

    // The lengths add up to 16.1. `step`, `kindling` and `rising` carry one movement across their
    // cuts, so a shot placed between them would break it.
    return {"grenmor_wall", {alone, regret, step, kindling, rising, towering}};
}

// The kicks against the gate, told from both sides of it: outside, inside, a close face, the last
// blow, and the breach seen from within. The contact times differ from shot to shot and are worked
// out from the kick of that shot.
Film grenmorWall2() {
    // A rubble burst that goes behind the figures. burst() returns an ordinary Emitter, so the
    // flag is set on a local copy before it is handed back. The last blow and the fallen gate use
    // it, to let the stones fly without covering the titan or the people in front.
    const auto stones = [](Vec2 at, float time, float scale) {
        Emitter flying = burst(fx::rubble, at, time, scale);
        flying.behind = true;
        return flying;
    };

    // The kick starts at 2.15 and takes 0.15, so the foot lands at 2.3. The sparks, the rubble,
    // the shake of 18 and the end of the slide to x = 80 are set to that time. The smaller shake
    // and the dust at 1.1 belong to a footstep on the way, and the backswing begins at 1.5, before
    // the walk ends at 1.7.
    const Shot stride{
        .place = "places/wall_outside",
        .length = 3,
        .opening = Opening::fade,
        .camera = {{.x = -110, .y = 20, .zoom = 1.15F}, {.time = 3, .x = 50, .y = 15, .zoom = 1.07F}},
        .actors = {{.drawing = "titans/grenmor",
                    .keys = {{.x = -380, .y = -275, .scale = 0.65F},
                             {.time = 1.7F, .x = -30, .ease = Ease::linear},
                             {.time = 2.3F, .x = 80}},
                    .acts = {{0, pose::lumber}, {1.5F, pose::backSwing, 0.5F}, {2.15F, pose::kick, 0.15F}}}},
        .emitters = {burst(fx::dust, {-200, -270}, 1.1F, 0.8F), burst(fx::sparks, {290, -100}, 2.3F, 1.2F),
                     burst(fx::rubble, {310, 30}, 2.3F, 0.6F), embers()},
        .shakes = {{.time = 1.1F, .strength = 7}, {.time = 2.3F, .strength = 18}},
    };

    const auto fleeing = [](std::string_view drawing, float x) {
        // They look up, start back at 0.4 and run from 0.9. The 0.4 is the time of the first
        // impact in the shot below, so the two have to move together. Repeating x at 0.9 keeps
        // them in place until they have turned; then they run 440 to the left by 2.2, the length
        // of that shot. The one who starts at 230 ends at -210.
        return Actor{.drawing = drawing,
                     .keys = {{.x = x, .y = ground, .scale = 0.8F, .facing = 1},
                              {.time = 0.9F, .x = x, .facing = -1},
                              {.time = 2.2F, .x = x - 440, .ease = Ease::linear}},
                     .acts = {{0, pose::lookUp}, {0.4F, pose::recoil, 0.15F}, {0.9F, pose::run}}};
    };
    // The gate is struck at 0.4 and again at 1.5, and rubble and a shake mark both times, the
    // second one stronger, 20 after 16. The glow starts at 0.3, just ahead of the first blow, and
    // is still swelling at the second. The three start at different x, so that the shared path
    // does not stack them.
    const Shot within{
        .place = "places/gate",
        .length = 2.2F,
        .mood = mood::danger.at(0.1F),
        .camera = {{.x = 200, .y = -30, .zoom = 1.35F}, {.time = 2.2F, .x = 110, .y = -20, .zoom = 1.2F}},
        .actors = {blaze({400, -50}, 0.3F, 1.6F, 3.2F), fleeing("figures/cadet", 230),
                   fleeing("figures/townswoman", -110), fleeing("figures/townsman", 60)},
        .emitters = {burst(fx::rubble, {420, 150}, 0.4F, 0.8F), burst(fx::dust, {440, -230}, 0.4F, 0.7F),
                     burst(fx::rubble, {400, 100}, 1.5F, 1)},
        .shakes = {{.time = 0.4F, .strength = 16}, {.time = 1.5F, .strength = 20}},
    };

    // The last argument is left out, so closeUp supplies its default effects, unlike the close-ups
    // that pass empty braces.
    const Shot fury = closeUp("places/wall_outside", face("cast/grenmor_titan_speaking", -130), 1.4F);

    // Contact is at 0.8 + 0.15 = 0.95, where the sparks, the flash and the shake of 26, the
    // strongest in this film, fall together. The rest follows in steps: fire from 0.9, stones at
    // 1.05 and the blast at 1.25. The body lunges from -150 to 50 between 0.7 and 0.9, so its
    // weight arrives just ahead of the foot.
    const Shot blow{
        .place = "places/wall_outside",
        .length = 1.6F,
        .mood = mood::danger,
        .camera = {{.x = 90, .y = -60, .zoom = 1.35F}, {.time = 1, .x = 190, .y = -100, .zoom = 1.55F}},
        .actors = {{.drawing = "titans/grenmor",
                    .keys = {{.x = -170, .y = -310, .scale = 0.8F}, {.time = 0.7F, .x = -150}, {.time = 0.9F, .x = 50}},
                    .acts = {{0, pose::ready}, {0.1F, pose::backSwing, 0.5F}, {0.8F, pose::kick, 0.15F}}},
                   blaze({320, -90}, 0.9F, 1.3F, 3)},
        .emitters = {burst(fx::blast, {380, -140}, 1.25F, 0.7F), stones({350, -60}, 1.05F, 1.2F),
                     burst(fx::sparks, {300, -100}, 0.95F, 1.6F)},
        .shakes = {{.time = 0.95F, .strength = 26}},
        .flashes = {{.time = 0.95F, .length = 0.2F}},
    };

    // The cadet's last pose in the shot below, taken up at 2.6, shortly after the titan's roar
    // begins at 2.4.
    constexpr Pose shrink{-24, 26, {-40, -20}, {105, 160}, {100, 60}, {124, 35}};
    // The titan opens in the `kick` pose that ended the last blow, and y and scale are repeated at
    // 1.2 to hold it there until the dust has had time to clear. The blast and the first stones
    // carry negative times, so they are in full flight at the flash. The blast is written out
    // because it needs the middle layer and a wide area: it lies between the titan on the far
    // layer and the people. The cadet is thrown down and lands at 0.9, where the sitting pose
    // (0.75 + 0.15) is complete.
    const Shot fallen{
        .place = "places/breach",
        .length = 4.4F,
        .opening = Opening::flash,
        .camera = {{.y = -30, .zoom = 1.5F},
                   {.time = 1.2F, .y = 0, .zoom = 1.08F, .ease = Ease::out},
                   {.time = 4.4F, .y = 5, .zoom = 1.15F}},
        .actors = {{.drawing = "titans/grenmor",
                    .layer = Layer::far,
                    .keys = {{.x = -30, .y = -240, .scale = 0.6F},
                             {.time = 1.2F, .y = -240, .scale = 0.6F},
                             {.time = 2.6F, .y = -280, .scale = 0.67F}},
                    .acts = {{0, pose::kick}, {0.9F, pose::ready, 0.7F}, {2.4F, pose::roar, 0.5F}}},
                   crossing("figures/townswoman", {-190, -300}, -1100, 3.2F, 0.7F, {{0, pose::run}}),
                   crossing("figures/townsman", {190, -300}, 1100, 3.2F, 0.72F, {{0, pose::run}}),
                   {.drawing = "figures/cadet",
                    .keys = {{.x = -60, .y = -200, .scale = 0.6F},
                             {.time = 0.9F, .x = -250, .y = -265, .scale = 0.95F, .arc = 130, .ease = Ease::linear}},
                    .acts = {{0, pose::fall}, {0.75F, pose::sit, 0.15F}, {2.6F, shrink, 0.4F}}}},
        .emitters = {{.particle = fx::blast,
                      .layer = Layer::mid,
                      .at = {0, -190},
                      .area = {400, 40},
                      .scale = 0.8F,
                      .from = -0.3F,
                      .burst = true},
                     stones({-160, 80}, -0.1F, 1.5F),
                     stones({170, 20}, 0, 1.3F),
                     burst(fx::rubble, {260, 200}, 1.1F, 0.8F),
                     embers()},
        .shakes = {{.strength = 24, .length = 1.4F}, {.time = 2.7F, .strength = 10}},
    };

    // The lengths add up to 12.6. Two shots open with something other than a plain cut: the fade
    // of the first and the flash of the last.
    return {"grenmor_wall2", {stride, within, fury, blow, fallen}};
}

} // namespace

// The one function here that other files can call; the film builders sit in the unnamed namespace.
// A new builder has to be added to this list, or its film is not handed out.
std::vector<Film> breachFilms() {
    // The films are built anew at each call and returned by value, so the caller owns them and
    // nothing is shared between two calls.
    return {marrekWall(), lissetHead(), grenmorWall(), grenmorWall2()};
}

} // namespace stage::films
