// Tovan's training, and his first day on the wall.
#include "stage/films/groups.h"
#include "stage/films/shots.h"

namespace stage::films {
namespace {

// clang-format off
//                         lean gaze  near arm      far arm      near leg     far leg    wrist planted
constexpr Pose armsFolded {  -3,   6, {  12,  98}, {   8, -80}, { -10,  -4}, {  12,   0}};
// The far arm goes up and the gaze tips back, for the figure that has somebody hanging from its
// raised fist; its counterpart is dangling, and tovanForestLose brings the two together. Like
// armsFolded it gives no wrist or planted value, so both stay at their defaults, as suits a figure
// with its feet on the ground.
constexpr Pose holdingUp  {   0, -16, { -42,  35}, { 112, 125}, { -14,  -6}, {  16,   0}};
// Curled up for a turn in the air: both legs are drawn far forward and the body leans 30 into the
// roll. The pose itself does not spin, so the actor's rotation keys have to supply the turn.
// Planted is written out as 0 because no foot is on anything.
constexpr Pose tucked     {  30, -20, {  40, 110}, {  60, 120}, {  95, -30}, { 110, -15},   60,  0};
// Hanging by the far arm, which reaches almost straight up while the near arm and both legs trail.
// It is a single still pose, so the shots that use it get their sway from the x, rotation and arc
// of the actor's keys. Planted is 0 here too, since the feet have nothing under them.
constexpr Pose clinging   { -16,  16, { -14,  -4}, { 146, 168}, { -10, -30}, {  14,  -8},    0,  0};
/// For somebody who is upside down, held by the far ankle.
constexpr Cycle dangling{1.1F,
                          {   0,  10, { 215, 190}, { 140, 165}, { -28, -85}, {   0,   0},    0,  0},
                          {   4,  16, { 200, 175}, { 128, 150}, { -16, -55}, {   0,   0},    0,  0}};
// clang-format on

/// The star of a blow that lands.
Actor impact(Vec2 at, float time, float scale) {
    // The star starts at a third of its size and invisible 0.02 before the blow, so that it is
    // fully there on the beat, then holds for 0.3 and fades while reaching full size. With time 1
    // and scale 0.6 it begins at 0.98 at scale 0.2, is solid from 1 to 1.3 and is gone at 1.55. A
    // shot needs at least 0.55 left after the blow for the fade to finish. The later keys name
    // only what changes, and the place is given once.
    return {.drawing = "fx/burst",
            .keys = {{.time = time - 0.02F, .x = at.x, .y = at.y, .scale = scale / 3, .opacity = 0},
                     {.time = time, .opacity = 1},
                     {.time = time + 0.3F, .opacity = 1},
                     {.time = time + 0.55F, .scale = scale, .opacity = 0, .ease = Ease::out}}};
}

// The negative wind on both axes carries the leaves left and downwards, from high up across a
// strip 1300 wide. It is shared so that the forest shots of both films have the same weather;
// shots with a burst of their own at the centre leave it out.
Emitter fallingLeaves() {
    return {.particle = fx::leaves, .at = {0, 220}, .area = {1300, 260}, .wind = {-60, -40}, .count = 12};
}

// Tovan cuts down a practice dummy and passes. Times within a shot count from that shot's own
// start, so one shot can be lengthened without moving the others, but keys, acts, lines, trails
// and camera moves inside it have to be retimed together. He travels from left to right
// throughout, which keeps the direction steady across the cuts.
Film tovanForestWin() {
    // Tovan's first key is at 1.3, so ready, point and crouch play on the spot and he leaves the
    // branch only then. The order is aim, line, jump: he points at 0.5, the line is out at 0.75,
    // he crouches at 1.05 and the gas starts at 1.4. The negative arc bends his path below the
    // straight line, as a swing on a rope does.
    const Shot takeOff{
        .place = "places/forest",
        .length = 2.2F,
        .opening = Opening::fade,
        .camera = {{.x = -170, .y = 135, .zoom = 1.6F}, {.time = 2.2F, .x = -20, .y = 90, .zoom = 1.5F}},
        .actors = {{.drawing = "figures/tovan",
                    .layer = Layer::mid,
                    .outfit = armed,
                    .keys = {{.time = 1.3F, .x = -130, .y = 92, .scale = 0.62F},
                             {.time = 2.2F, .x = 330, .y = 20, .arc = -110, .ease = Ease::linear}},
                    .acts = {{0, pose::ready}, {0.5F, pose::point}, {1.05F, pose::crouch, 0.15F}, {1.3F, pose::swing}},
                    .lines = {{.anchor = {150, 300}, .from = 0.75F}},
                    .trail = gasTrail(1.4F, 2.2F)}},
        .emitters = {fallingLeaves()},
    };

    // Two swings joined by a change of line. The first line ends at 1.25 and the second starts at
    // 1.35, with the leap at 1.15 covering the gap, and the tilt turns from 25 back to -20 between
    // 1.3 and 1.5 so that the second swing can begin. The gas trail starts at -1, before the shot
    // does, so that it already hangs behind him in the first frame.
    const Shot swing{
        .place = "places/forest",
        .length = 2.8F,
        .camera = {{.x = -170, .y = 10, .zoom = 1.25F}, {.time = 2.8F, .x = 130, .y = 0, .zoom = 1.2F}},
        .actors = {standing("titans/dummy", {450, ground}, 0.56F, right, {{0, pose::stand}}),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -700, .y = 0, .scale = 0.7F, .rotation = -25},
                             {.time = 1.3F, .x = -240, .y = -20, .rotation = 25, .arc = -170, .ease = Ease::linear},
                             {.time = 1.5F, .x = -190, .y = -10, .rotation = -20, .ease = Ease::linear},
                             {.time = 2.8F, .x = 220, .y = 0, .rotation = 15, .arc = -150, .ease = Ease::linear}},
                    .acts = {{0, pose::swing}, {1.15F, pose::leap, 0.2F}, {1.5F, pose::swing}},
                    .lines = {{.anchor = {-440, 380}, .until = 1.25F}, {.anchor = {40, 380}, .from = 1.35F}},
                    .trail = gasTrail(-1, 2.8F)}},
        .emitters = {fallingLeaves()},
    };

    // Before the open forest on the right, clear of the platforms and their ropes.
    const Shot aim =
        closeUp("places/forest", face("cast/tovan_speaking", 270, left), 1.1F, {fallingLeaves(), speedLines(0, 1.1F)});

    // The blow lands at 1, and the star, the sparks, the shake and the flash are set to that same
    // time. The slash begins at 0.9 and takes 0.1, so the arm arrives on the beat. From 1 to 1.6
    // Tovan moves only 20 sideways, which lets the hit be seen, and the dummy starts to bow at 1.5
    // before he flies on. Moving the blow means moving every one of these times, and the point
    // {85, -15} appears three times.
    const Shot cut{
        .place = "places/forest",
        .length = 2.5F,
        .camera = {{.x = -100, .y = 80, .zoom = 1.35F}, {.time = 2.5F, .x = 70, .y = 60, .zoom = 1.25F}},
        .actors = {standing("titans/dummy", {40, -1040}, 1.4F, right, {{0, pose::stand}, {1.5F, pose::bowed, 0.5F}}),
                   impact({85, -15}, 1, 0.6F),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -620, .y = 0, .scale = 0.85F},
                             {.time = 1, .x = -105, .y = -115, .arc = 70, .ease = Ease::linear},
                             {.time = 1.6F, .x = -85, .y = -125, .ease = Ease::linear},
                             {.time = 2.5F, .x = 560, .y = 40, .arc = 90, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {0.2F, pose::windUp, 0.4F}, {0.9F, pose::slash, 0.1F}, {1.7F, pose::fly}},
                    .trail = gasTrail(0, 0.9F)}},
        .emitters = {burst(fx::sparks, {85, -15}, 1, 1.3F), burst(fx::dust, {85, -15}, 1.4F, 0.45F)},
        .shakes = {{.time = 1, .strength = 18}},
        .flashes = {{.time = 1, .length = 0.15F}},
    };

    // Two landings, one after the other. The dummy comes down from 0.3 to 1.1, where its last pose
    // is complete and the dust and the strong shake start. Tovan's drop begins at that moment and
    // ends at 1.8, speeding up through Ease::in, with a lighter shake. His crouch starts at 1.7
    // and takes 0.1, so his knees give exactly as he touches down.
    const Shot passed{
        .place = "places/forest",
        .length = 3.8F,
        .mood = mood::dawn,
        .camera = {{.zoom = 1.05F}, {.time = 3.8F, .x = 130, .y = -50, .zoom = 1.22F}},
        .actors = {standing("figures/gorrik", {510, -230}, 0.85F, left, {{0, armsFolded}}),
                   {.drawing = "titans/dummy",
                    .keys = {{.time = 0.3F, .x = -90, .y = -280, .scale = 0.62F}, {.time = 1.1F, .x = 20}},
                    .acts = {{0, pose::bowed}, {0.1F, pose::crumble, 0.5F}, {0.7F, pose::slain, 0.4F}}},
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.time = 1.1F, .x = 10, .y = 380, .scale = 0.85F},
                             {.time = 1.8F, .x = 100, .y = -175, .ease = Ease::in}},
                    .acts = {{0, pose::leap}, {1.7F, pose::crouch, 0.1F}, {2.3F, pose::rally, 0.4F}}}},
        .emitters = {fallingLeaves(), burst(fx::dust, {170, -300}, 1.1F, 0.9F)},
        .shakes = {{.time = 1.1F, .strength = 12}, {.time = 1.8F, .strength = 5}},
    };

    return {"tovan_forest_win", {takeOff, swing, aim, cut, passed}};
}

// The failed counterpart of tovanForestWin: Tovan now moves from right to left, and he has no
// armed outfit in it. The shots lead from the snagged line to the catch, so the fall that ends
// snag is carried on at the start of caught, where he is already tilted by -110 and still
// dropping.
Film tovanForestLose() {
    // The first key and the gas trail both start at 0.3, so he and his gas set off together. His
    // tilt goes from 25 to -25 over an arc of -140, which makes one full pendulum stroke, and his
    // line has no start or end time because he hangs on it for the whole shot.
    const Shot swing{
        .place = "places/forest",
        .length = 2.4F,
        .opening = Opening::fade,
        .camera = {{.x = 120, .zoom = 1.2F}, {.time = 2.4F, .x = 0, .y = 20, .zoom = 1.15F}},
        .actors = {standing("titans/dummy", {-380, -220}, 0.5F, right, {{0, pose::stand}}),
                   standing("figures/gorrik", {430, -270}, 0.7F, left, {{0, armsFolded}}),
                   {.drawing = "figures/tovan",
                    .keys = {{.time = 0.3F, .x = 560, .y = 60, .scale = 0.68F, .rotation = 25, .facing = left},
                             {.time = 2.4F, .x = -20, .y = 20, .rotation = -25, .arc = -140}},
                    .acts = {{0, pose::swing}},
                    .lines = {{.anchor = {240, 400}}},
                    .trail = gasTrail(0.3F, 2.4F)}},
        .emitters = {fallingLeaves()},
    };

    // The point where the line catches. The star, the end of the line, the leaves and the birds
    // all take it from here, so they stay together if it moves. The second star, at {60, 215}, and
    // Tovan's own keys are placed by hand and would have to follow.
    constexpr Vec2 bough{70, 275};
    // At 0.6 the line catches: the star, leaves, birds and shake start together and the swing
    // turns into a struggle. He is thrown back and forth, from -110 to 200 to 90, in shrinking
    // strokes. At 2 the line ends, the second star and shake go off and the fall begins, all at
    // one time, so that he does not drop while still tied or hang without a line.
    const Shot snag{
        .place = "places/forest",
        .length = 2.9F,
        .camera = {{.x = 90, .y = 135, .zoom = 1.6F}, {.time = 2.9F, .x = 40, .y = 120}},
        .actors = {impact(bough, 0.6F, 0.25F),
                   impact({60, 215}, 2, 0.2F),
                   {.drawing = "figures/tovan",
                    .keys = {{.x = 330, .y = -50, .scale = 0.72F, .rotation = 0, .facing = left},
                             {.time = 0.6F, .x = -110, .y = -30, .rotation = -20, .arc = -50, .ease = Ease::linear},
                             {.time = 1.3F, .x = 200, .y = -30, .rotation = 40, .arc = -30},
                             {.time = 2, .x = 90, .y = -40, .rotation = -10},
                             {.time = 2.9F, .x = 130, .y = -250, .rotation = -140, .ease = Ease::in}},
                    .acts = {{0, pose::swing}, {0.6F, pose::struggle, 0.1F}, {2, pose::fall}},
                    .lines = {{.anchor = bough, .until = 2}}}},
        .emitters = {{.particle = fx::leaves,
                      .at = bough,
                      .area = {200, 30},
                      .count = 10,
                      .from = 0.6F,
                      .burst = true,
                      .behind = true},
                     {.particle = fx::birds, .at = bough, .wind = {170, 10}, .count = 4, .from = 0.6F, .burst = true}},
        .shakes = {{.time = 0.6F, .strength = 16}, {.time = 2, .strength = 8}},
    };

    // Gorrik looks left, the way he runs in the next shot, so the cut from his face to his run
    // keeps one direction.
    const Shot alarm = closeUp("places/forest", face("cast/gorrik_speaking", 180, left), 1.1F, {fallingLeaves()});

    // The catch is at 1.2: Tovan's last key, the star and the shake share that time, and dangling
    // starts at 1 and takes 0.2 to settle. Gorrik stops at 1.1 with his arm going up from 0.9, so
    // the hand is there first. Where he stops, his scale, the star and Tovan's last key are
    // matched by hand; changing one parts the fist from the ankle. After 1.2 no key moves Tovan,
    // and the two poses of dangling keep him swaying for the remaining 2.8.
    const Shot caught{
        .place = "places/forest",
        .length = 4,
        .camera = {{.x = 60, .y = 20, .zoom = 1.1F},
                   {.time = 1.2F, .y = -20, .zoom = 1.15F},
                   {.time = 4, .x = 170, .y = -70, .zoom = 1.4F}},
        .actors = {impact({120, 75}, 1.2F, 0.35F),
                   {.drawing = "figures/tovan",
                    .keys = {{.x = 60, .y = 200, .scale = 1, .rotation = -110, .facing = left},
                             {.time = 1.2F, .x = 108, .y = -207, .rotation = -180, .ease = Ease::in}},
                    .acts = {{0, pose::fall}, {1, dangling, 0.2F}}},
                   crossing("figures/gorrik", {760, -290}, 250, 1.1F, 1.3F, {{0, pose::run}, {0.9F, holdingUp}})},
        .emitters = {burst(fx::dust, {300, -300}, 1.1F, 0.45F)},
        .shakes = {{.time = 1.2F, .strength = 12}},
    };

    return {"tovan_forest_lose", {swing, snag, alarm, caught}};
}

// Tovan and his friends run to see the riders pass and leave through the gate. Two close-ups in
// the middle, of Dravo and of Tovan, join the parade to the departure.
Film tovanLane() {
    // One flock for the whole film: the same emitter goes into all five shots, so the birds fly in
    // the same direction at the same density on both sides of every cut.
    const Emitter pigeons{.particle = fx::birds,
                          .layer = Layer::mid,
                          .at = {-200, 170},
                          .area = {500, 140},
                          .wind = {130, 30},
                          .count = 6};
    // The crowd bobs without travelling: neighbouring keys have the same y, and the arc of 8 lifts
    // it between them and brings it down again. Three hops of 1.2 make 3.6, the length of the
    // procession shot. If that shot grows, it needs more keys here, or the crowd stands still at
    // the end.
    const Actor crowd{.drawing = "figures/crowd",
                      .layer = Layer::front,
                      .keys = {{.y = -270, .scale = 1.05F},
                               {.time = 1.2F, .y = -270, .arc = 8},
                               {.time = 2.4F, .y = -270, .arc = 8},
                               {.time = 3.6F, .y = -270, .arc = 8}}};

    // The three start in a row and Tovan is the fastest: he covers 590 in 1.6, Selra 590 in 2 and
    // Pello 600 in 2.3, so the gaps open as they run. Tovan stops at 1.6 and a key that names only
    // the facing turns him round at 1.8, in time with his wave to the other two. The friends'
    // closing poses begin 0.2 before they stop, so that they do not run on the spot.
    const Shot hurrying{
        .place = "places/lane",
        .length = 2.8F,
        .opening = Opening::fade,
        .camera = {{.x = -190, .y = -70, .zoom = 1.35F}, {.time = 2.8F, .x = 20, .y = -60, .zoom = 1.3F}},
        .actors = {standing("figures/townswoman", {290, -230}, 0.8F, left, {{0, pose::wave}}),
                   standing("figures/townsman", {410, -250}, 0.88F, left, {{0, pose::idle}, {1, pose::point}}),
                   crossing("figures/pello", {-900, -270}, -300, 2.3F, 0.88F, {{0, pose::run}, {2.1F, pose::bowed}}),
                   crossing("figures/selra", {-720, -280}, -130, 2, 0.92F, {{0, pose::run}, {1.8F, pose::idle}}),
                   {.drawing = "figures/tovan",
                    .keys = {{.x = -520, .y = -295, .scale = 1, .facing = right},
                             {.time = 1.6F, .x = 70, .ease = Ease::linear},
                             {.time = 1.8F, .facing = left}},
                    .acts = {{0, pose::run}, {1.4F, pose::idle}, {1.8F, pose::wave}}}},
        .emitters = {pigeons},
    };

    // The three riders each cover 1000 in 3.6, for example from -400 to 600, so the column keeps
    // its spacing and nobody seems to overtake. The riders behind are smaller and a little higher,
    // which sets them deeper in the lane; a change to one path should keep the same distance.
    const Shot procession{
        .place = "places/lane",
        .length = 3.6F,
        .camera = {{.x = -90, .y = -30, .zoom = 1.14F}, {.time = 3.6F, .x = 90}},
        .actors = {rider("figures/scout", {.x = -1330, .y = -225, .scale = 0.75F}, {.time = 3.6F, .x = -330}),
                   rider("figures/scout", {.x = -880, .y = -235, .scale = 0.8F}, {.time = 3.6F, .x = 120}),
                   rider("figures/dravo", {.x = -400, .y = -250, .scale = 0.88F}, {.time = 3.6F, .x = 600}), crowd},
        .emitters = {pigeons},
    };

    // Dravo is on the left and, in the next shot, Tovan is on the right and turned left, so across
    // the cut the two seem to look at each other.
    const Shot captain = closeUp("places/lane", face("cast/dravo_listening", -120), 1.4F, {pigeons});

    // Not const, because closeUp is given only place, face, length and emitters; the mood and the
    // riders have to be added afterwards.
    Shot admiration = closeUp("places/lane", face("cast/tovan_listening", 300, left), 2, {pigeons});
    admiration.mood = mood::memory;
    // They gallop off towards the gate, clear of his head.
    admiration.actors.push_back(rider("figures/scout", {.x = -420, .y = -230, .scale = 0.85F},
                                      {.time = 2, .x = -60, .y = -160, .scale = 0.5F}));
    // The second rider follows the first: it ends at x -420, where the first one began, and is
    // larger at both ends because it is nearer. Both shrink and climb as they go, which reads as
    // riding away, and their last keys at 2 match the length given to closeUp.
    admiration.actors.push_back(rider("figures/scout", {.x = -980, .y = -250, .scale = 0.9F},
                                      {.time = 2, .x = -420, .y = -200, .scale = 0.65F}));

    // Makes a rider who gallops away from the viewer. The scale asked for is the one at the end of
    // the ride, and the start is 1.9 times as large: 0.28 for Dravo means he sets out at 0.532.
    // The ride always lasts 4, which is the length of the departure shot, so the two numbers have
    // to change together.
    const auto toGate = [](std::string_view drawing, Vec2 from, Vec2 to, float scale) {
        return Actor{.drawing = drawing,
                     .outfit = {.mount = Mount::galloping},
                     .keys = {{.x = from.x, .y = from.y, .scale = scale * 1.9F},
                              {.time = 4, .x = to.x, .y = to.y, .scale = scale, .ease = Ease::linear}},
                     .acts = {{0, pose::ride}}};
    };
    // Depth is built from scale here: riders from 0.28 to 0.35 at the gate, the friends at about
    // 1, and Tovan at 1.3 nearest the viewer. He stays outside the left edge until 1.2 so that the
    // riders are seen first, then runs in and starts to wave at 2.3, just before he stops at 2.5.
    // The glow behind them reaches full strength at 3.
    const Shot departure{
        .place = "places/lane",
        .length = 4,
        .mood = mood::dawn,
        .camera = {{.x = -40, .y = -20, .zoom = 1.1F}, {.time = 4, .x = -60, .y = -50, .zoom = 1.35F}},
        .actors = {{.drawing = "fx/glow",
                    .layer = Layer::mid,
                    .keys = {{.x = 20, .y = -20, .scale = 1, .opacity = 0}, {.time = 3, .scale = 2, .opacity = 1}}},
                   // Into the middle of the gateway, clear of Selra's head.
                   toGate("figures/dravo", {-30, -215}, {30, -135}, 0.28F),
                   toGate("figures/scout", {-260, -265}, {-60, -160}, 0.31F),
                   toGate("figures/scout", {-520, -320}, {-150, -190}, 0.35F),
                   // The boot shop's sign hangs between their heads.
                   standing("figures/pello", {340, -340}, 1, left),
                   standing("figures/selra", {120, -350}, 1.05F, left),
                   {.drawing = "figures/tovan",
                    .keys = {{.time = 1.2F, .x = -800, .y = -380, .scale = 1.3F},
                             {.time = 2.5F, .x = -370, .ease = Ease::linear}},
                    .acts = {{0, pose::run}, {2.3F, pose::wave}}}},
        .emitters = {pigeons},
    };

    return {"tovan_lane", {hurrying, procession, captain, admiration, departure}};
}

// A quiet watch on the wall is broken by Grenmor, and Tovan goes to meet him. The mood goes from
// dawn to danger, with gloom for Tovan's one close-up. He carries the blade only from runUp on,
// and the film stops with his arm still drawn back, so the outcome is left to the win and lose
// films.
Film tovanWall() {
    // The small shake at 2.6 is the first sign of what is coming. It falls together with the end
    // of Tovan's walk and with Bretta looking up, leaving 0.6 of stillness before the next shot
    // opens with a flash.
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

    // Grenmor climbs 415, from -1400 to -985, by 2.2 and straightens from 1.3 on, so he seems to
    // unfold from behind the wall. Two shakes overlap: a strong one for the first second and a
    // weak one for the whole 4, which has to grow with the shot. The people scatter at once, and
    // Bretta turns at 1.3 and runs off to the left, leaving Tovan alone to look up.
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

    // The shake is as long as the shot, 1.8, so the picture never comes to rest. The embers are on
    // the screen layer, in front of the face, while the smoke has no layer of its own set.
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

    // Tovan stands at the left with room on the right, where Grenmor is in the shots on either
    // side. The embers blow hard to the left, with a wind of -380, so they come at him from that
    // direction.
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

    // He brakes into a crouch and leaves the wall at 1.1, when the gas and the dust burst start as
    // well. The key at 1.1 names the ground and the scale again, which pins both there: the climb
    // to y 40 and the shrinking to 0.55 belong to the jump and not to the run. The dust is placed
    // at x -360 to match that key.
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

    // A jump that does not arrive: Ease::out slows Tovan towards the last key, and his wind-up,
    // from 0.7 to 1.6, is never followed by a slash. Grenmor's arm comes out from 0.6 to 2.2, and
    // the shake, 1.4 long from 0.8, ends with it. The speed lines begin at -endless, so they are
    // already there in the first frame.
    const Shot leap{
        .place = "places/sky",
        .length = 2.6F,
        .mood = mood::danger,
        .camera = {{.x = -80, .y = -40, .zoom = 1.2F, .roll = 0},
                   {.time = 2.6F, .x = 30, .y = 20, .zoom = 1.1F, .roll = -2, .ease = Ease::out}},
        // It stands a little to the left, so that its jaw stays clear of the way on that the film's last frame grows.
        .actors =
            {{.drawing = "titans/grenmor",
              .keys = {{.x = 555, .y = -1480, .scale = 2, .facing = -1}},
              .acts = {{0, pose::idle}, {0.6F, pose::point, 1.6F}}},
             {.drawing = "figures/tovan",
              .outfit = {.blade = true},
              .keys =
                  {{.x = -720, .y = -380, .scale = 0.7F, .rotation = 10},
                   {.time = 2.6F, .x = -170, .y = -70, .scale = 0.85F, .rotation = -20, .arc = 60, .ease = Ease::out}},
              .acts = {{0, pose::fly}, {0.7F, pose::windUp, 0.9F}},
              .lines = {{.anchor = {185, -250}}},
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
                     speedLines(-endless, 1.3F)},
        .shakes = {{.time = 0.8F, .strength = 7, .length = 1.4F}},
    };

    return {"tovan_wall", {calm, rising, glare, resolve, runUp, leap}};
}

// Tovan gets past Grenmor's arm and strikes from behind. The first shot carries him to the right,
// over the shoulder of a titan that faces left; from the close-up on he faces left himself, so in
// nape he comes at its back. Turning one of these shots round would break that.
Film tovanWinGrenmor() {
    // Grenmor's arm is out at 0.9, with the shake, while Tovan is above it on an arc of 150. He
    // lands at 1.4, and the sparks are at the same point, {-360, -155}. Until 2.4 he runs almost
    // level, as the arm is under his feet. Rotation 0 is named at 2.4 so that the full turn of
    // -360 happens only in the last 1.4, in the tucked pose, with the gas trail over the same
    // span.
    const Shot alongTheArm{
        .place = "places/sky",
        .length = 3.8F,
        .opening = Opening::fade,
        .mood = mood::danger.at(0.1F),
        .camera = {{.x = -130, .y = -20, .zoom = 1.2F}, {.time = 3.8F, .x = 120, .y = 50, .zoom = 1.2F}},
        .actors = {standing("titans/grenmor", {520, -980}, 1.5F, left, {{0, pose::lift}, {0.6F, pose::reach, 0.3F}}),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -680, .y = -130, .scale = 0.65F},
                             {.time = 0.6F, .x = -520, .y = -110, .ease = Ease::linear},
                             {.time = 1.4F, .x = -360, .y = -155, .arc = 150, .ease = Ease::linear},
                             {.time = 2.4F, .x = -90, .y = -150, .rotation = 0, .ease = Ease::linear},
                             {.time = 3.8F, .x = 480, .y = 60, .rotation = -360, .arc = 210, .ease = Ease::linear}},
                    .acts = {{0, pose::fly},
                             {0.6F, pose::leap},
                             {1.3F, pose::run, 0.15F},
                             {2.35F, tucked},
                             {3.4F, pose::windUp}},
                    .trail = gasTrail(2.4F, 3.8F)}},
        .emitters = {embers(), burst(fx::sparks, {-360, -155}, 1.4F, 0.6F), speedLines(0, 0.8F)},
        .shakes = {{.time = 0.9F, .strength = 14}},
    };

    // The speed lines have to last as long as the close-up, so 1.1 is written twice and both must
    // change together.
    const Shot fury =
        closeUp("places/sky", face("cast/tovan_speaking", 160, left), 1.1F, {embers(), speedLines(0, 1.1F)});

    // As in the training cut, the slash starts at 0.9 and the star, sparks, shake and flash mark
    // the hit at 1; the line goes at 0.9, just before it. The star has faded by 1.55 and the blast
    // starts at 1.6. Grenmor's opacity is held at 1 until 1.9 and reaches 0 at 2.15, so he
    // disappears behind the blast and not before it.
    const Shot nape{
        .place = "places/sky",
        .length = 3,
        .camera = {{.x = 120, .y = 60, .zoom = 1.35F}, {.time = 3, .x = 0, .y = 20, .zoom = 1.15F}},
        .actors = {{.drawing = "titans/grenmor",
                    .keys = {{.x = -40, .y = -1110, .scale = 1.5F, .facing = left},
                             {.time = 1.9F, .opacity = 1},
                             {.time = 2.15F, .opacity = 0}},
                    .acts = {{0, pose::stand}, {1.2F, pose::lookUp, 0.5F}}},
                   impact({-90, -30}, 1, 0.7F),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = 560, .y = 40, .scale = 0.8F, .facing = left},
                             {.time = 1, .x = 90, .y = -125, .arc = 40, .ease = Ease::linear},
                             {.time = 1.6F, .x = 75, .y = -135, .rotation = 0, .ease = Ease::linear},
                             {.time = 3, .x = 400, .y = -20, .rotation = -30, .ease = Ease::out}},
                    .acts = {{0, pose::windUp}, {0.9F, pose::slash, 0.1F}, {1.65F, pose::fall}},
                    .lines = {{.anchor = {-60, -40}, .until = 0.9F}}}},
        .emitters = {burst(fx::sparks, {-90, -30}, 1, 1.4F),
                     {.particle = fx::blast,
                      .at = {-150, -70},
                      .area = {300, 320},
                      .count = 16,
                      .scale = 1.1F,
                      .from = 1.6F,
                      .burst = true}},
        .shakes = {{.time = 1, .strength = 16}, {.time = 1.6F, .strength = 20, .length = 1}},
        .flashes = {{.time = 1, .length = 0.15F}},
    };

    // Tovan drops in and lands at 0.8, where the crouch is complete and the dust and shake start
    // at his feet. After that his keys name only the facing: he turns left at 2.5 and right at 3.3
    // without leaving his place. The steam stops at 2.65, between the two turns, so the view opens
    // on an empty place before he looks up.
    const Shot gone{
        .place = "places/wall_top",
        .length = 4.4F,
        .camera = {{.x = -40, .zoom = 1.1F}, {.time = 4.4F, .x = -90, .y = -70, .zoom = 1.35F}},
        .actors = {{.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = -60, .y = 120, .scale = 0.95F, .facing = right},
                             {.time = 0.8F, .x = -260, .y = -290, .ease = Ease::in},
                             {.time = 2.5F, .facing = left},
                             {.time = 3.3F, .facing = right}},
                    .acts = {{0, pose::fall},
                             {0.7F, pose::crouch, 0.1F},
                             {1.4F, pose::ready, 0.4F},
                             {3.3F, pose::lookUp, 0.4F}}}},
        .emitters = {{.particle = fx::steam,
                      .layer = Layer::mid,
                      .at = {180, 20},
                      .area = {440, 280},
                      .wind = {40, 20},
                      .count = 16,
                      .scale = 1.3F,
                      .until = 2.65F},
                     burst(fx::dust, {-260, -290}, 0.8F, 0.45F),
                     embers()},
        .shakes = {{.time = 0.8F, .strength = 8}},
    };

    return {"tovan_win_grenmor", {alongTheArm, fury, nape, gone}};
}

// The sides are swapped compared with the winning film: Grenmor stands on the left and Tovan comes
// from the right, facing left. Tovan is armed only in the first shot. In blast the blade is an
// actor of its own, and after that he is without it.
Film tovanLoseGrenmor() {
    // The trail, the speed lines and the last keys all run to 2.2, the length of the shot, so he
    // is cut off in full flight. Grenmor starts to tip his head back at 1 and has finished by 2,
    // which prepares the breath of the next two shots.
    const Shot charge{
        .place = "places/sky",
        .length = 2.2F,
        .opening = Opening::fade,
        .mood = mood::danger,
        .camera = {{.x = 130, .y = -40, .zoom = 1.25F}, {.time = 2.2F, .x = -20, .y = 10, .zoom = 1.15F}},
        .actors = {standing("titans/grenmor", {-430, -900}, 1.35F, right, {{0, pose::idle}, {1, pose::lookUp, 1}}),
                   {.drawing = "figures/tovan",
                    .outfit = armed,
                    .keys = {{.x = 640, .y = -200, .scale = 0.75F, .facing = left},
                             {.time = 2.2F, .x = 160, .y = -60, .arc = -60, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}},
                    .lines = {{.anchor = {-270, -60}}},
                    .trail = gasTrail(0, 2.2F)}},
        .emitters = {embers(), speedLines(0, 2.2F)},
    };

    // Left non-const for the same reason as the admiration shot: the mood and the shake are set
    // after closeUp has built it. No emitters are passed.
    Shot furnace = closeUp("places/sky", face("cast/grenmor_titan_speaking", -100), 1.3F);
    furnace.mood = mood::danger.at(0.55F);
    // It covers the whole close-up, so its length repeats the 1.3 passed to closeUp.
    furnace.shakes = {{.strength = 10, .length = 1.3F}};

    // Grenmor's head comes down from 0.45 to 0.6, the smoke and sparks leave at 0.5, and the
    // shake, flash and speed lines mark the hit at 0.6. Up to 0.65 the blade makes the same move
    // as Tovan, -190 across and -10 down, which keeps it at his hand; then they part on separate
    // paths and spins. A change to his first two keys has to be made to the blade's as well.
    const Shot blast{
        .place = "places/sky",
        .length = 2.6F,
        .mood = mood::danger,
        .camera = {{.x = -120, .zoom = 1.25F, .roll = 0}, {.time = 2.6F, .x = 100, .zoom = 1.15F, .roll = 3}},
        .actors = {standing("titans/grenmor", {-520, -940}, 1.35F, right,
                            {{0, pose::lookUp}, {0.45F, pose::bowed, 0.15F}}),
                   {.drawing = "figures/tovan",
                    .keys = {{.x = 130, .y = -110, .scale = 0.8F, .facing = left},
                             {.time = 0.65F, .x = -60, .y = -120, .rotation = 0, .ease = Ease::linear},
                             {.time = 2.6F, .x = 600, .y = -300, .rotation = -420, .arc = 160, .ease = Ease::linear}},
                    .acts = {{0, pose::fly}, {0.6F, pose::fall, 0.1F}}},
                   {.drawing = "figures/blade",
                    .keys = {{.x = 240, .y = 20, .scale = 0.8F, .rotation = 0},
                             {.time = 0.65F, .x = 50, .y = 10, .rotation = 0, .ease = Ease::linear},
                             {.time = 2.6F, .x = 760, .y = 230, .rotation = -900, .ease = Ease::linear}}}},
        .emitters = {{.particle = {"fx/smoke0", 1, 0.2F, 1.5F, 0.9F, 90, 0, 60},
                      .at = {-220, -30},
                      .wind = {680, 0},
                      .count = 16,
                      .from = 0.5F,
                      .behind = true},
                     {.particle = fx::sparks, .at = {-220, -30}, .wind = {1100, 80}, .count = 10, .from = 0.5F},
                     speedLines(0.6F, 2.6F)},
        .shakes = {{.time = 0.6F, .strength = 22, .length = 1.6F}},
        .flashes = {{.time = 0.6F, .length = 0.2F}},
    };

    // The line goes out at 0.55 and holds at 0.9, when the fall ends, clinging is complete, and
    // the rubble breaks from the line's anchor at {140, 175} with a shake. From there his tilt
    // goes from -22 to 18 on a shallow negative arc, so he swings instead of falling. The two
    // empty lists given to standing are only there to reach the layer argument.
    const Shot arrested{
        .place = "places/wall_outside",
        .length = 2.2F,
        .camera = {{.x = 0, .y = 90, .zoom = 1.35F}, {.time = 2.2F, .x = 90, .y = 90, .zoom = 1.6F}},
        .actors = {standing("titans/grenmor", {-300, -460}, 0.82F, right, {}, {}, Layer::mid),
                   {.drawing = "fx/glow",
                    .layer = Layer::mid,
                    .keys = {{.time = 0.6F, .x = 150, .y = -20, .scale = 1.8F, .opacity = 0},
                             {.time = 1.6F, .opacity = 0.7F}}},
                   {.drawing = "figures/tovan",
                    .layer = Layer::mid,
                    .keys = {{.x = -40, .y = 220, .scale = 0.62F, .rotation = -120, .facing = left},
                             {.time = 0.9F, .x = 40, .y = -130, .rotation = -22, .ease = Ease::in},
                             {.time = 2.2F, .x = 240, .y = -130, .rotation = 18, .arc = -20}},
                    .acts = {{0, pose::fall}, {0.7F, clinging, 0.2F}},
                    .lines = {{.anchor = {140, 175}, .from = 0.55F}}}},
        .emitters = {embers(),
                     {.particle = fx::rubble,
                      .layer = Layer::mid,
                      .at = {140, 175},
                      .count = 5,
                      .scale = 0.35F,
                      .from = 0.9F,
                      .burst = true}},
        .shakes = {{.time = 0.9F, .strength = 10}},
    };

    // The swing dies down: he moves 120 to the left, then only 40 back, and the tilt goes from 12
    // to -8 to 0. He settles near x -190, close to being under the anchor at -225, which is far
    // above him. The line has no end time, so he is still held when the film stops.
    const Shot hanging{
        .place = "places/wall_outside",
        .length = 3,
        .camera = {{.x = -200, .y = 60, .zoom = 1.5F}, {.time = 3, .x = -240, .y = 55, .zoom = 1.6F}},
        .actors = {standing("titans/grenmor", {-720, -750}, 1.15F, right, {{0, pose::idle}, {0.5F, pose::bowed, 2}}),
                   {.drawing = "figures/tovan",
                    .keys = {{.x = -110, .y = -130, .scale = 0.78F, .rotation = 12, .facing = left},
                             {.time = 1.5F, .x = -230, .y = -132, .rotation = -8, .arc = -8},
                             {.time = 3, .x = -190, .y = -138, .rotation = 0}},
                    .acts = {{0, clinging}},
                    .lines = {{.anchor = {-225, 620}}}}},
        .emitters = {embers()},
    };

    return {"tovan_lose_grenmor", {charge, furnace, blast, arrested, hanging}};
}

} // namespace

// The films' builders are in the unnamed namespace, so this is the way to them from outside, and a
// new film is not reached until it is added to the list. Every call builds the six films afresh
// and hands them over by value, so a caller that needs them often should keep the result.
std::vector<Film> tovanEarlyFilms() {
    return {tovanForestWin(), tovanForestLose(), tovanLane(), tovanWall(), tovanWinGrenmor(), tovanLoseGrenmor()};
}

} // namespace stage::films
