// The fifteen fight screens: one arena, with either a target or tap buttons in it.
#include "stage/films/puppet.h"
#include "stage/screens.h"

#include <numbers>

namespace stage {
namespace {

using game::panel::CounterFight;
using game::panel::Script_fight;
using game::panel::TargetFight;

// How long a target waits, in seconds.
constexpr float firstLesson = 3;
constexpr float laterLessons = 2;
constexpr float slowCountdown = 1.6F;
constexpr float usualCountdown = 1.3F;
constexpr float fastCountdown = 1.1F;
constexpr float counterTime = 6;

constexpr float verdictTime = 0.7F;
constexpr float targetSize = 132;
/// The countdown's ring closes from this far out onto the target, where it ends at this share of that.
constexpr float ringSpan = 2.4F;
constexpr float ringClosed = 0.36F;
/// Of the ring's drawing and of the target's, as shares of their frames: the ring's soft outer edge reaches its frame,
/// the inner edge of its line is here, and the tips of the target's sights there.
constexpr float ringOuter = 1;
constexpr float ringInner = 71.0F / 80;
constexpr float targetOuter = 73.0F / 80;
/// What a countdown keeps between itself and the frame's edge, the target, or a figure.
constexpr float ringGap = 6;
/// Clear of every spot where a target or a tap button can be.
constexpr Box swordPlace{472, -292, 320, 110};

/// What flares up where a blow lands.
struct Impact {
    const char* drawing;
    float size;
    /// Each blow turns it on by this much, so that no two look alike.
    float turn;
    /// A blow of fist or claw knocks a puff of dust out of what it strikes, and jolts the picture by this much.
    float jolt = 0;
    /// A titan's blow breaks chips off what it strikes.
    const char* debris = nullptr;
};

constexpr Impact bladeCut{"fights/slash", 340, 130};
/// The sparring match is fought bare-fisted: a cadet knocks a fellow cadet about, and cuts nobody.
constexpr Impact fistBlow{"fights/punch", 260, 47, 7};
/// Titans carry no blades: one strikes with a fist as heavy as a falling wall, and breaks stones out of it.
constexpr Impact titanBlow{"fights/smash", 380, 67, 15, "fx/rubble1"};
/// A claw in another titan's chest knocks crumbs of clay out of it, and leaves its face in sight.
constexpr Impact clawBlow{"fights/smash", 250, 67, 12, "fx/rubble0"};

/// A titan, or for the sparring match a half figure, by the middle of its feet.
struct Opponent {
    const char* drawing = "";
    Vec2 feet{60, -400};
    float height = 760;
    float facing = -1;
    /// It looms up behind the place's wall or roof.
    bool beyond = false;
    /// Struck, a titan flinches into this pose for the length of the blow...
    const films::Pose* flinches = nullptr;
    /// ...and a person shows this picture.
    const char* struck = nullptr;
};

/// Whoever the story has the player fight as: a puppet that strikes with every hit.
/// On guard, with the blade up and the eyes on the giant: a stance that keeps the figure narrow, so that it can stand
/// at the side of the arena.
constexpr films::Pose guard{4, 12, {26, 74}, {-4, 6}, {-6, -6}, {8, 0}, 106};

/// The blade raised straight up, about to come down on the titan over there: a cut that reached forward or back would
/// cross the targets or leave the frame.
constexpr films::Pose raised{-4, 14, {168, 172}, {6, 16}, {-8, -8}, {10, 0}, 12};

/// A titan's fist driven down into the gate before it, with the weight of its body behind it.
constexpr films::Pose ram{30, -10, {-50, -20}, {72, 78}, {-30, -24}, {40, 0}};
/// Beaten: the blade sinks, and the figure shrinks back from the giant.
constexpr films::Pose daunted{-8, 6, {-6, 20}, {-10, 4}, {-6, -6}, {8, 0}, 70};

/// A titan's claw flung at the other titan's chest, lunging in with the head up, over the shoulders.
constexpr films::Pose lunge{16, 16, {66, 74}, {-36, -10}, {-34, -30}, {44, 0}};
/// A titan struck in the chest: it rears back with its face thrown up, and its arms fly out.
constexpr films::Pose flinch{-16, 30, {36, 70}, {30, 64}, {-4, -2}, {14, 0}};

/// It stands at the side, clear of wherever a target can land, small beside the giant.
struct Champion {
    const char* drawing = nullptr;
    Vec2 feet{-574, -338};
    float scale = 0.56F;
    float facing = 1;
    films::Pose blow = raised;
    /// The head that the figure wears, aghast, when the fight is lost.
    const char* beaten = nullptr;
};

/// A landmark of the place that would otherwise rise behind a fighter's head: the layer of the place that holds it is
/// slid aside, and the rest of the place stays as it is, so that nothing else comes behind a head in its stead.
struct Landmark {
    const char* layer = nullptr;
    Vec2 slide{};
};

/// Where the places of a fight's rules lie on its screen.
struct Field {
    Vec2 at{};
    float scale = 1;
};

struct Arena {
    std::size_t number;
    game::Operation result;
    const char* place;
    Opponent opponent{};
    Champion champion{};
    Vec2 firstTarget{0, 60};
    Field field{};
    bool hunt = false;
    Impact impact = bladeCut;
    /// Where the verdict's emblem stands. A beaten titan falls away and leaves the middle free; a winning one stays,
    /// and the emblem keeps off its head and off the champion's. A counter fight has one place for both, above its
    /// score.
    Vec2 won{0, 70};
    Vec2 lost{-410, 130};
    /// Where two titans fill the arena, a smaller emblem finds room beside them.
    float emblemScale = 1;
    /// Where a counter fight's clock runs down, over the middle unless a head rises there.
    float clockX = 0;
    Landmark landmark{};
};

constexpr const char* tovanAghast = "figures/tovan_startled";

/// The brul titan fights for the player, against another titan, in the middle of the city.
constexpr Arena titanDuel(std::size_t number, game::Operation result, const char* place, Opponent opponent,
                          Landmark landmark, Vec2 lost, float clockX = 0) {
    return {.number = number,
            .result = result,
            .place = place,
            .opponent = opponent,
            .champion = {"titans/brul", {-200, -330}, 0.76F, 1, lunge},
            .impact = clawBlow,
            .won = {410, 150},
            .lost = lost,
            .emblemScale = 0.6F,
            .clockX = clockX,
            .landmark = landmark};
}

constexpr Arena arenas[] = {
    {.number = 0,
     .result = &Game::Fight0Result,
     .place = "forest",
     .opponent = {"titans/dummy", {-110, -370}, 700},
     .champion = {.drawing = "figures/tovan", .beaten = tovanAghast},
     // Drawn at (-380, 90) on the open ground left of the dummy, as the lesson says, whatever the field's scale.
     .firstTarget = {-463, 110},
     // So that the countdown of the first lesson's target fits between the champion and the lesson's sheet.
     .field = {{0, 0}, 0.82F},
     .lost = {400, 130}},
    {.number = 1,
     .result = &Game::Fight1Result,
     .place = "open_field",
     .opponent = {"titans/field", {60, -400}, 800},
     .hunt = true},
    {.number = 2,
     .result = &Game::Fight2Result,
     .place = "ruined_terrain",
     .opponent = {"titans/city2"},
     // Beaten, the captain is taken aback, his blade sunk and his face grim.
     .champion = {.drawing = "figures/dravo", .beaten = "figures/dravo_beaten"}},
    {.number = 3,
     .result = &Game::Fight3Result,
     .place = "wall_top",
     // It has climbed onto the wall top, so that the walkway's targets land on it too.
     .opponent = {"titans/grenmor", {-380, -700}, 1040, 1},
     // Between the muzzle of one cannon and the breech of the next, so that no barrel runs behind his head.
     .champion = {"figures/tovan", {272, -322}, 0.8F, -1, raised, tovanAghast},
     .firstTarget = {-420, 150},
     // Its places lie over the giant's head, chest and arms, below the smoke about its shoulders, and its countdown
     // fits between them and the frame's edges.
     .field = {{-105, -25}, 0.62F},
     // Where the giant stood, clear of the champion's head.
     .won = {-200, 90},
     .lost = {400, 130}},
    // In the street, the titan's head stands clear of the smoke that rolls up from its far end.
    {.number = 4,
     .result = &Game::Fight4Result,
     .place = "street",
     .opponent = {"titans/city0", {100, -400}},
     .champion = {.drawing = "figures/tovan", .beaten = tovanAghast}},
    {.number = 5,
     .result = &Game::Fight5Result,
     .place = "street",
     .opponent = {"titans/city0", {100, -400}},
     .hunt = true},
    {.number = 6,
     .result = &Game::Fight6Result,
     .place = "gate",
     .opponent = {"titans/city1"},
     .champion = {"figures/selra", {-564, -338}, 0.5F}},
    {.number = 7,
     .result = &Game::Fight7Result,
     .place = "wall_outside",
     .champion = {"titans/grenmor", {-230, -330}, 0.86F, 1, ram},
     .impact = titanBlow,
     // Over the gate, clear of the fist that beats on it.
     .won = {465, 110},
     .lost = {465, 110},
     .emblemScale = 0.9F,
     // In the sky over the castle, off the spikes of the giant's head.
     .clockX = 380},
    {.number = 8,
     .result = &Game::Fight8Result,
     .place = "roofs",
     .opponent = {"titans/city2", {60, -680}, 1040, -1, true},
     // On the open ridge beside the chimney, not boxed in by it.
     .champion = {"figures/tovan", {-450, -252}, 0.56F, 1, raised, tovanAghast},
     // Its places lie right of the champion, over the giant and the sky about it, so that their countdown keeps clear
     // of him.
     .field = {{70, 0}, 0.86F},
     // Above the champion, clear of his head.
     .lost = {-411, 165}},
    // The statue on the fountain would spread its wing and wreath behind the champion's horns: with the fountain, it
    // stands left of him instead, clear of his arm and low enough that its wreath stays in the picture, and a lost
    // fight's verdict over the burning roofs at the right.
    titanDuel(9, &Game::Fight9Result, "square",
              {.drawing = "titans/city1", .feet = {220, -340}, .height = 660, .flinches = &flinch},
              {"near", {-430, -90}}, {505, 245}),
    // The keep's roof would rise between the champion's horns: the castle stands further right and lower, so that the
    // keep rises right of the burning head, also when a blow throws it back, and the towers' tops stay under the
    // giants' chins.
    titanDuel(10, &Game::Fight10Result, "headquarters",
              {.drawing = "titans/headquarters", .feet = {205, -340}, .height = 660, .flinches = &flinch},
              {"mid", {420, -130}},
              // In the sky behind the champion's shoulder.
              {-515, 235},
              // Its clock keeps to the left, clear of the head that burns at the right.
              -150),
    {.number = 11,
     .result = &Game::Fight11Result,
     .place = "forest",
     // Its head stands clear of the platform round the middle tree.
     .opponent = {"titans/dummy", {140, -360}, 600},
     .hunt = true},
    {.number = 12,
     .result = &Game::Fight12Result,
     .place = "breach",
     .opponent = {"titans/wall", {-80, -420}, 860},
     .hunt = true,
     .lost = {410, 130}},
    {.number = 13,
     .result = &Game::Fight13Result,
     .place = "training_field",
     // She stands a little down the field, so that her hair keeps below the rig's beam and its wheels.
     .opponent = {.drawing = "cast/lisset_speaking", .feet = {0, -388}, .height = 700, .struck = "cast/lisset_struck"},
     .firstTarget = {0, -100},
     // Its places lie a little closer together, so that its countdown clears the frame's foot below the lowest.
     .field = {{0, 0}, 0.9F},
     .impact = fistBlow},
    {.number = 14,
     .result = &Game::Fight14Result,
     .place = "headquarters",
     // Its head stands in the sky left of the keep, whose roof would otherwise rise out of it.
     .opponent = {"titans/headquarters", {-130, -420}, 860},
     .hunt = true},
};

/// Where a person who fights for the player stands: the box that holds them at rest and in the blow, at any size.
Box personRoom(const Champion& champion) {
    constexpr Box onGuard{0, 240, 170, 480};
    const float scale = champion.scale;
    return {champion.feet.x + champion.facing * onGuard.x * scale, champion.feet.y + onGuard.y * scale,
            onGuard.width * scale, onGuard.height * scale};
}

/// How far from the target's middle the ring's middle goes, when the ring opens, so that the whole ring stays inside
/// the frame and clear of what it must not cross while it still holds the whole target. As little as that takes.
Vec2 fitRing(Vec2 target, const std::vector<Box>& keepClear) {
    const float outer = ringSpan * targetSize / 2 * ringOuter;
    const float reach = ringSpan * targetSize / 2 * ringInner - targetSize / 2 * targetOuter - ringGap;
    // How far the ring would cross the frame's edge or what it is to keep clear of.
    const auto crossing = [&](Vec2 middle) {
        float worst = std::max(std::abs(middle.x) + outer - (scene::canvasSize.x / 2 - ringGap),
                               std::abs(middle.y) + outer - (scene::canvasSize.y / 2 - ringGap));
        for (const Box& box : keepClear) {
            const float across = std::max(std::abs(middle.x - box.x) - box.width / 2, 0.0F);
            const float down = std::max(std::abs(middle.y - box.y) - box.height / 2, 0.0F);
            worst = std::max(worst, outer + ringGap - std::hypot(across, down));
        }
        return worst;
    };
    constexpr float step = 2;
    constexpr int turns = 48;
    Vec2 best{};
    float least = crossing(target);
    for (float distance = 0; distance <= reach && least > 0; distance += step) {
        for (int turn = 0; turn < turns && least > 0; ++turn) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(turn) / turns;
            const Vec2 offset{distance * std::cos(angle), distance * std::sin(angle)};
            if (const float crossed = crossing(target + offset); crossed < least) {
                best = offset;
                least = crossed;
            }
        }
    }
    // Where it cannot help crossing something, the layout is to blame, and the tests of the fights say so.
    return best;
}

/// What both kinds of fight are staged in.
struct Ring {
    Set set;
    /// Shows a blow landing at that spot.
    std::function<void(Vec2)> strike;
    Image& opponent;
    /// Where the champion's striking hand lands.
    Vec2 fist;
};

/// Whoever fights for the player, as the clips see it.
struct Fighter {
    /// Where the hand that reaches furthest forward lands in the blow: a titan's blow flares up there.
    Vec2 fist;
    Node* ready = nullptr;
    /// Shown in place of `ready` when the fight is lost, if the figure has a face for that.
    Node* beaten = nullptr;
};

/// It strikes where it stands, with no more than a step forward, since the target may land anywhere before it.
Fighter addChampion(Node& root, const Champion& champion, Clip& blow) {
    constexpr float step = 6;
    const films::Outfit outfit{.blade = std::string_view(champion.drawing).starts_with("figures/")};
    Node& spot = root.add({champion.feet.x, champion.feet.y});
    spot.set(Property::scaleX, champion.facing);
    const bool person = outfit.blade;
    Node& ready =
        films::stagePuppet(spot, champion.drawing, person ? guard : films::pose::ready, {}, champion.scale, outfit);
    Node& striking = spot.add();
    films::Puppet puppet(striking, champion.drawing, champion.scale, outfit);
    puppet.strike(champion.blow);
    striking.set(Property::opacity, 0);
    const float strikeTime = blow.length() / 2;
    blow.move(ready, Property::opacity, {{0, 0}, {strikeTime, 1, Ease::jump}})
        .move(ready, Property::x, {{strikeTime, step}, {blow.length(), 0}})
        .move(striking, Property::opacity, {{0, 1}, {strikeTime, 0, Ease::jump}})
        .move(striking, Property::x, {{0, step / 2}, {strikeTime, step}});
    Node* beaten = nullptr;
    if (champion.beaten) {
        films::Outfit aghast = outfit;
        aghast.head = champion.beaten;
        beaten = &films::stagePuppet(spot, champion.drawing, daunted, {}, champion.scale, aghast);
        beaten->set(Property::opacity, 0);
    }
    const Vec2 fist =
        std::max(puppet.nearHand(), puppet.farHand(), [](Vec2 one, Vec2 other) { return one.x < other.x; });
    return {{champion.feet.x + champion.facing * (fist.x + step), champion.feet.y + fist.y}, &ready, beaten};
}

void addVerdict(Stage& stage, const Set& set, const Arena& arena, Script_fight& fight, Node& loser,
                const Fighter& champion) {
    const auto at = [](Vec2 middle, Vec2 size) { return Box{middle.x, middle.y, size.x, size.y}; };
    constexpr Vec2 emblem{432, 360};
    constexpr Vec2 pool{760, 620};
    Node& gloom = set.root.add<scene::Fill>(wholeScreen, theme::ink);
    // A pool of ink under each emblem, so that it reads clearly over whatever part of the arena is behind it.
    const Vec2 emblemSize = emblem * arena.emblemScale;
    const Vec2 poolSize = pool * arena.emblemScale;
    Node& wonPool = picture(set.root, at(arena.won, poolSize), "fights/shade");
    Node& victory = picture(set.root, at(arena.won, emblemSize), "fights/victory");
    Node& lostPool = picture(set.root, at(arena.lost, poolSize), "fights/shade");
    Node& defeat = picture(set.root, at(arena.lost, emblemSize), "fights/defeat");
    scene::Animator& verdict = stage.scene.addAnimator();
    Clip& open = verdict.define("open", 0).hold(gloom, Property::opacity, 0);
    for (Node* shown : {&wonPool, &victory, &lostPool, &defeat})
        open.hold(*shown, Property::opacity, 0);
    restore(open.hold(loser, Property::rotation, 0), loser);
    leave(verdict.define("win", verdictTime)
              .move(gloom, Property::opacity, 0, 0.2F)
              .move(wonPool, Property::opacity, 0, 0.6F)
              .move(victory, Property::opacity, 0, 1)
              .move(victory, Property::scale, 0.3F, 1, Ease::overshoot)
              .move(loser, Property::rotation, 0, -14, Ease::in),
          loser, {40, -160});
    // The winner stays in the arena, dimmed only a little, so that it is still plain who won.
    Clip& lose = verdict.define("lose", verdictTime)
                     .move(gloom, Property::opacity, 0, 0.35F)
                     .move(lostPool, Property::opacity, 0, 1)
                     .move(defeat, Property::opacity, 0, 1)
                     .move(defeat, Property::scale, 1.5F, 1);
    if (champion.beaten) {
        open.hold(*champion.ready, Property::opacity, 1).hold(*champion.beaten, Property::opacity, 0);
        lose.move(*champion.ready, Property::opacity, {{0, 1}, {verdictTime / 3, 0, Ease::jump}})
            .move(*champion.beaten, Property::opacity, {{0, 0}, {verdictTime / 3, 1, Ease::jump}});
    }
    set.opening.atStart([&verdict] { verdict.play("open"); });
    set.clip("_2", verdictTime).atStart([&verdict, &fight] { verdict.play(fight.won() ? "win" : "lose"); });
}

/// Chips of stone that a heavy blow knocks loose: they burst from where it lands, tumble and drop.
std::function<void(Vec2)> addDebris(Stage& stage, Node& root, const char* drawing) {
    constexpr float flightTime = 0.55F;
    struct Chip {
        Vec2 to;
        float rise;
        float size;
        float spin;
    };
    constexpr Chip flung[] = {{{-190, -150}, 120, 62, -260}, {{170, -190}, 95, 50, 300}, {{-90, -230}, 175, 40, 340},
                              {{230, -70}, 60, 44, -200},    {{50, -260}, 200, 30, 240}, {{-240, -40}, 40, 34, 180}};
    Node& chips = root.add();
    scene::Animator& flight = stage.scene.addAnimator();
    Clip& fling = flight.define("fling", flightTime);
    for (const Chip& chip : flung) {
        Node& piece = picture(chips, {0, 0, chip.size, chip.size}, drawing);
        piece.set(Property::opacity, 0);
        fling.move(piece, Property::x, 0, chip.to.x, Ease::out)
            .move(piece, Property::y, {{0, 0}, {0.35F * flightTime, chip.rise}, {flightTime, chip.to.y, Ease::in}})
            .move(piece, Property::rotation, 0, chip.spin, Ease::linear)
            .move(piece, Property::opacity, {{0, 1}, {0.7F * flightTime, 1}, {flightTime, 0, Ease::linear}});
    }
    return [&chips, &flight](Vec2 at) {
        chips.moveTo(at);
        // They fly off the other way each time.
        chips.set(Property::scaleX, -chips.get(Property::scaleX));
        flight.play("fling");
    };
}

/// Held back a little, so that the fighters stand out from it.
constexpr float placeShade = 0.12F;

/// The arena's place: whole, or where one of its layers is slid, in three pictures: the layers behind that one, that
/// one, and those before it. No more, for a layer that spans the place takes as much room as the whole of it.
void addPlace(Node& parent, const Arena& arena) {
    const Landmark& landmark = arena.landmark;
    if (!landmark.layer) {
        backdrop(parent, arena.place, placeShade);
        return;
    }
    std::string behind;
    std::string before;
    bool passed = false;
    for (const std::string_view layer : {"sky", "far", "mid", "near", "front"}) {
        if (layer == landmark.layer) {
            passed = true;
            continue;
        }
        std::string& side = passed ? before : behind;
        side += (side.empty() ? "" : "+") + std::string(layer);
    }
    const std::string place = std::string(arena.place) + '#';
    if (!behind.empty())
        backdrop(parent, place + behind, placeShade);
    slide(backdrop(parent, place + landmark.layer, placeShade), landmark.slide);
    if (!before.empty())
        backdrop(parent, place + before, placeShade);
}

Ring addArena(Stage& stage, const Arena& arena) {
    constexpr float blowTime = 0.24F;
    Script_fight& fight = stage.game.fights[arena.number];
    const Set set = stage.addScreen(game::grid::fight(arena.number));
    fight.fade_fight = &set.fade;
    set.opening.atStart(event(fight, &Script_fight::FightStart));

    scene::Animator& blows = stage.scene.addAnimator();
    Clip& blow = blows.define("blow", blowTime);
    Node& place = set.root.add();
    addPlace(place, arena);
    // These stand at the opponent's feet, so that it grows, reels and falls from there.
    Node& standing = place.add({arena.opponent.feet.x, arena.opponent.feet.y});
    Node& reeling = standing.add();
    Image& opponent = picture(reeling, titanBox({}, arena.opponent.height), arena.opponent.drawing);
    opponent.set(Property::scaleX, arena.opponent.facing);
    // Stands in the opponent's place for as long as the blow lands.
    const auto takesTheBlow = [&](Node& reacting) {
        reacting.set(Property::scaleX, arena.opponent.facing);
        reacting.set(Property::opacity, 0);
        blow.move(opponent, Property::opacity, {{0, 0}, {blowTime, 1, Ease::jump}})
            .move(reacting, Property::opacity, {{0, 1}, {blowTime, 0, Ease::jump}});
    };
    if (const films::Pose* struck = arena.opponent.flinches) {
        // The same giant by its joints, whose soles stand where the whole picture's do: a titan's drawing is 900
        // high, with the soles 20 above its foot.
        const float scale = arena.opponent.height / 900;
        takesTheBlow(films::stagePuppet(reeling, arena.opponent.drawing, *struck, {0, 20 * scale}, scale));
    }
    if (arena.opponent.struck)
        takesTheBlow(picture(reeling, titanBox({}, arena.opponent.height), arena.opponent.struck));
    if (arena.opponent.beyond)
        backdrop(place, std::string(arena.place) + "#near", placeShade);
    const Fighter champion = arena.champion.drawing ? addChampion(place, arena.champion, blow) : Fighter{};
    addVerdict(stage, set, arena, fight, standing, champion);

    const Impact& impact = arena.impact;
    // The puff of dust lies under the flash of the blow, the chips that it breaks off over it.
    const float heft = impact.size / fistBlow.size;
    Node* dust = impact.jolt > 0 ? &picture(set.root, {0, 0, 300 * heft, 150 * heft}, "fx/dust") : nullptr;
    Node& mark = picture(set.root, {0, 0, impact.size, impact.size}, impact.drawing);
    mark.set(Property::opacity, 0);
    blow.move(mark, Property::opacity, 1, 0, Ease::in)
        .move(mark, Property::scale, 0.6F, 1.15F)
        .move(reeling, Property::rotation, {{0, 0}, {0.05F, 2.5F * arena.opponent.facing}, {blowTime, 0, Ease::inOut}})
        .move(place, Property::scale, 1.012F, 1);
    if (dust) {
        const float jolt = impact.jolt;
        dust->set(Property::opacity, 0);
        blow.move(*dust, Property::opacity, {{0, 0.85F}, {blowTime, 0, Ease::in}})
            .move(*dust, Property::scale, 0.5F, 1.3F)
            .move(place, Property::x,
                  {{0, 0}, {0.04F, jolt}, {0.09F, -0.7F * jolt}, {0.15F, 0.3F * jolt}, {blowTime, 0}});
    }
    std::function<void(Vec2)> chips = impact.debris ? addDebris(stage, set.root, impact.debris) : nullptr;
    const auto strike = [&blows, &mark, dust, chips, heft, turn = impact.turn](Vec2 at) {
        mark.moveTo(at);
        mark.set(Property::rotation, mark.get(Property::rotation) + turn);
        if (dust)
            dust->moveTo({at.x, at.y - 30 * heft});
        if (chips)
            chips(at);
        blows.play("blow");
    };
    return {set, strike, opponent, champion.fist};
}

/// It takes taps only once it has slid in, so that it cannot catch one that was meant for the fight.
Button& addSword(Stage& stage, const Set& set, const Arena& arena) {
    Button& sword = button(set.root, swordPlace, theme::brassButton, stage.call(set.id.name("Result"), arena.result));
    picture(sword, {0, 0, 300, 100}, "fights/sword");
    sword.hide();
    stage.game.fights[arena.number].object_close = &sword;
    restore(set.opening, sword);
    lockDuring(set.clip("_2"), sword)
        .move(sword, Property::y, {{verdictTime / 2, swordPlace.y - 140}, {verdictTime, swordPlace.y}});
    return sword;
}

void addTutorial(Stage& stage, const Set& set, TargetFight& fight) {
    Node& sheet = panel(set.root, {416, 0, 432, 696});
    stage.game.ui.text_fight[0] = {
        &label(sheet, {-40, 294, 300, 60}, theme::heading),
        &label(sheet, {0, -42, 388, 572}, theme::leftAligned(theme::sized(theme::body, 25)))};
    iconButton(sheet, {162, 294}, "close", {"Tutorial", event(fight, &TargetFight::Tutorial)});
    fight.object_tutorial = &sheet;
    restore(set.opening, sheet);
    // A time-out on the second target finds it still open, over the sword.
    set.clip("_2").atStart(event(fight, &TargetFight::Tutorial));
}

void addWinnersPortrait(Stage& stage, const Ring& ring, TargetFight& fight, Button& sword) {
    const std::size_t number = ring.set.id.number;
    Image& winner = figure(ring.set.root, -420, 0.86F);
    stage.game.ui.image_fight_character.at(number) = &winner;
    stage.game.ui.image_fight_titan.at(number) = &ring.opponent;
    fight.object_character = &winner;
    sword.onTap(event(fight, &TargetFight::Character));
    restore(ring.set.opening, winner);
    enter(ring.set.clip("_2"), winner, {-120, 0});
}

void addTargetFight(Stage& stage, const Arena& arena, TargetFight& fight) {
    const Ring ring = addArena(stage, arena);
    const Set& set = ring.set;
    Button& sword = addSword(stage, set, arena);
    if (arena.number == 0)
        addTutorial(stage, set, fight);
    if (arena.hunt)
        addWinnersPortrait(stage, ring, fight, sword);

    Node& field = set.root.add({arena.field.at.x, arena.field.at.y});
    field.set(Property::scale, arena.field.scale);
    const float side = targetSize / arena.field.scale;
    auto& target = field.add<Button>({arena.firstTarget.x, arena.firstTarget.y, side, side}, set.id.name("Click"),
                                     scene::Skin{.pressedScale = 1});
    target.setSprite({"fights/target"});
    target.fireOnPress();
    target.onTap([&field, &target, strike = ring.strike] { strike(field.toParent(target.position())); });
    target.onTap(event(fight, &TargetFight::FightClick));
    fight.object_fight = &target;
    // The ring closes onto the target from wherever it fits, and ends on its middle: the pivot shrinks towards the
    // target's middle as the ring shrinks about its own, so that both meet at the end.
    Node& closing = target.add();
    Image& circle = picture(closing, {0, 0, ringSpan * side, ringSpan * side}, "fights/ring");
    std::vector<Box> keepClear;
    if (arena.champion.drawing && std::string_view(arena.champion.drawing).starts_with("figures/"))
        keepClear.push_back(personRoom(arena.champion));
    fight.targetPlaced = [&field, &closing, &circle, &fight, keepClear](Vec2 place) {
        const Vec2 middle = field.toParent(place);
        std::vector<Box> clearOf = keepClear;
        // While the first lesson is up, the ring stays off its sheet.
        if (const Node* lesson = fight.object_tutorial; lesson && lesson->visible())
            clearOf.push_back({lesson->position().x, lesson->position().y, lesson->size().x, lesson->size().y});
        const Vec2 offset = fitRing(middle, clearOf) * (1 / field.get(Property::scale));
        closing.moveTo(offset * (-ringClosed / (1 - ringClosed)));
        circle.moveTo(offset * (1 / (1 - ringClosed)));
    };
    restore(set.opening.hold(closing, Property::opacity, 0), target);

    const auto countdown = [&](std::string_view suffix, float seconds) {
        set.clip(suffix, seconds)
            .hold(closing, Property::opacity, 1)
            .move(closing, Property::scale, 1, ringClosed, Ease::linear)
            .atEnd(event(fight, &TargetFight::FightStop));
    };
    if (arena.number == 0) {
        countdown("_0", firstLesson);
        countdown("_1", laterLessons);
    } else if (arena.hunt) {
        countdown("_1a", slowCountdown);
        countdown("_1b", usualCountdown);
        countdown("_1c", fastCountdown);
    } else {
        countdown(fight.countdownSuffix(), usualCountdown);
    }
}

void addCounterFight(Stage& stage, const Arena& arena, CounterFight& fight) {
    const Ring ring = addArena(stage, arena);
    const Set& set = ring.set;
    addSword(stage, set, arena);

    constexpr float padSize = 236;
    constexpr float padY = -190;
    constexpr float tallyY = -34;
    const std::vector<float> places = arena.number == 10 ? std::vector<float>{-140, 140} : std::vector<float>{0};
    for (std::size_t index = 0; index < places.size(); ++index) {
        Button& pad =
            button(set.root, {places[index], padY, padSize, padSize}, {{.pressedScale = 0.9F}, {}},
                   {set.id.name(index == 0 ? "Click" : "Click2"), [&fight, index] { fight.FightClick(index); }});
        pad.setSprite({std::string(discDrawing)});
        pad.fireOnPress();
        pad.onTap([strike = ring.strike, at = ring.fist] { strike(at); });
        stage.game.ui.text_fight.at(arena.number)
            .push_back(&label(pad, discFace(padSize), theme::sized(theme::overPicture, 30)));
        Node& tally = set.root.add<Image>({places[index], tallyY, 170, 62}, sliced("ui/pill"));
        fight.counters.push_back({&pad, &label(tally, {0, 0, 150, 56}, theme::sized(theme::onInk, 42))});
        // The score stays up with the verdict, where the buttons were, clear of the verdict's picture.
        restore(set.opening, tally);
        set.clip("_2").move(tally, Property::y, tallyY, padY, Ease::inOut);
    }

    constexpr float barWidth = 330;
    Node& track = set.root.add<Image>({arena.clockX, 318, barWidth + 104, 58}, sliced("ui/pill"));
    Node& bar = track.add({26 - barWidth / 2, 0});
    bar.add<scene::Fill>({barWidth / 2, 0, barWidth, 22}, theme::brass);
    icon(track, {-barWidth / 2 - 12, 0}, 46, "hourglass");
    set.opening.hold(bar, Property::scaleX, 1);
    // Its time has run out, and it would only stand over the verdict.
    restore(set.opening, track);
    leave(set.clip("_2"), track, {0, 70});
    set.clip("_1", counterTime)
        .move(bar, Property::scaleX, 1, 0, Ease::linear)
        .atEnd(event(fight, &CounterFight::FightStop));
}

} // namespace

void buildFights(Stage& stage) {
    game::panel::Fights& fights = stage.game.fights;
    for (const Arena& arena : arenas) {
        if (fights.counter.contains(arena.number))
            addCounterFight(stage, arena, fights.counter.at(arena.number));
        else
            addTargetFight(stage, arena, fights.target.at(arena.number));
    }
}

} // namespace stage
