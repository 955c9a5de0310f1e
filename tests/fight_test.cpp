// The fights: what it takes to win each, how long it waits, and where its sword leads.
#include "tests/bouts.h"
#include "tests/boxes.h"

namespace tests {
namespace {

using game::Outcome;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::Lt;

// A win must neither cost nor pay anything, so the save after the fight is compared whole with the
// one it started from. Striking exactly the goal pins the threshold together with the next test,
// which stops one hit short.
TEST(StoryFight, IsWonAtItsGoalForFree) {
    for (const StoryFight& fight : storyFights) {
        SCOPED_TRACE(fight.name());
        const Save save = saveFor(fight);
        Bout bout(save, fight.open);
        ASSERT_EQ(bout.screen(), fight.name());
        strike(bout, fight.goal);
        EXPECT_EQ(bout.close(), fight.afterWin);
        EXPECT_EQ(bout.game().action_game, Outcome::win);
        EXPECT_EQ(bout.saved(), save);
    }
}

// The save is not const here because one fight changes who the player is when it is lost. What a
// loss leads to is read from each fight's own entry, as neither the outcome nor the next screen is
// the same for them all.
TEST(StoryFight, IsLostOneHitShort) {
    for (const StoryFight& fight : storyFights) {
        SCOPED_TRACE(fight.name());
        Save save = saveFor(fight);
        Bout bout(save, fight.open);
        strike(bout, fight.goal - 1);
        EXPECT_EQ(bout.close(), fight.afterLoss);
        EXPECT_EQ(bout.game().action_game, fight.loss);
        if (fight.open == &Game::Fight8)
            save.player = tovan; // Only he can start the fight on the roofs again.
        EXPECT_EQ(bout.saved(), save);
    }
}

// After the first hit 1.2 seconds pass, then a second hit must give the full 1.3 seconds again.
// Were the countdown not wound back, only 0.1 seconds would be left and the time-out would come
// far too early.
TEST(TargetFight, WaitsForTheFirstHitAndEachHitWindsTheCountdownBack) {
    for (const game::Operation open :
         {&Game::Fight2, &Game::Fight3, &Game::Fight4, &Game::Fight6, &Game::Fight8, &Game::Fight13}) {
        Bout bout(saveAs(tovan, 8), open);
        SCOPED_TRACE(bout.screen());
        // A minute without a hit would outlast any countdown measured here, so the fight is still
        // on afterwards only if its clock has not started.
        bout.session().frame(60);
        bout.hit(1);
        bout.session().frame(1.2F);
        bout.hit(1);
        bout.expectTimeOutAfter(1.3F);
    }
}

// The powers sit on both sides of each step: 399 still takes 4 hits, 400 and 599 take 6, and 600
// takes 8 like 800. Moving a threshold by one breaks a row.
TEST(TargetFight, ALargerTitanTakesMoreHitsAndLeavesLessTime) {
    const struct {
        int power;
        int goal;
        float seconds;
    } titans[] = {{399, 4, 1.6F}, {400, 6, 1.3F}, {599, 6, 1.3F}, {600, 8, 1.1F}, {800, 8, 1.1F}};
    for (const auto& titan : titans) {
        SCOPED_TRACE(titan.power);
        Save save = saveAs(tovan, 11);
        // Four pieces of 200 add up to a power of 800, which matches the strongest titan in the
        // table, so no row sends him against a titan above his own power.
        save.equip[tovan] = {200, 200, 200, 200};
        // The titan's power is normally a stored random value. Setting it before the bout opens is
        // what makes the goal and the time predictable.
        save.randTitanPower[game::Hunt::city] = titan.power;
        Bout bout(save, &Game::Action4);
        bout.tap("Action4_attack");
        // One hit short of the goal, the fight has to end by its clock, which measures the time
        // left after a hit. The missing picture of Tovan then tells the loss from the win below.
        bout.hit(titan.goal - 1);
        bout.expectTimeOutAfter(titan.seconds);
        EXPECT_FALSE(bout.showsPicture("cast/tovan_speaking"));
        bout.close();

        bout.reopen();
        bout.tap("Action4_attack");
        bout.hit(titan.goal);
        // The last hit needed ends the fight by itself, with no time passing between the hit and
        // this check.
        EXPECT_FALSE(bout.on());
        EXPECT_TRUE(bout.showsPicture("cast/tovan_speaking"));
    }
}

// The position is read after each hit, because a hit moves the target. Thirty visits of five hits
// give 150 positions for each area, enough to check both the limits and the spread.
TEST(TargetFight, TargetsFillTheirAreaAndKeepClearOfTheSword) {
    const struct {
        game::Operation open;
        float left, right, bottom, top;
    } areas[] = {{&Game::Fight8, -440, 440, -160, 160},
                 {&Game::Fight3, -580, -150, -300, 300},
                 {&Game::Fight12, -440, 240, -160, 160},
                 {&Game::Fight13, -240, 240, -290, 60}};
    for (const auto& area : areas) {
        Bout bout(saveAs(tovan, 8), area.open);
        SCOPED_TRACE(bout.screen());
        const scene::Vec2 first = bout.target();
        std::vector<float> xs, ys;
        for (int visit = 0; visit < 30; ++visit) {
            // A visit starts with the target where it stood on the first one, whatever places it
            // was moved to in the visits before.
            EXPECT_EQ(bout.target(), first);
            for (int hit = 0; hit < 5; ++hit) {
                bout.hit(1);
                xs.push_back(bout.target().x);
                ys.push_back(bout.target().y);
            }
            // Settling lets the countdown run out after the fifth hit, so that the fight is over
            // and its sword is there to be looked up.
            bout.player().settle();
            const scene::Button* sword = bout.button("Result");
            ASSERT_TRUE(sword);
            constexpr float targetRadius = 66;
            // A target at the right limit reaches 66 further right, so a late tap can land there.
            // For Fight8 the point tried is 440 + 66 = 506 across and -160 - 33 = -193 up, and the
            // sword must not be what it hits.
            EXPECT_NE(bout.session().scene().hit({area.right + targetRadius, area.bottom - targetRadius / 2}), sword);
            bout.reopen();
        }
        // The left and bottom limits can be reached, the right and top ones cannot. Besides
        // staying inside, some positions must come within 50 of each edge, or a target that hardly
        // moves from the middle would pass.
        EXPECT_THAT(xs, AllOf(Each(AllOf(Ge(area.left), Lt(area.right))), Contains(Lt(area.left + 50)),
                              Contains(Gt(area.right - 50))));
        EXPECT_THAT(ys, AllOf(Each(AllOf(Ge(area.bottom), Lt(area.top))), Contains(Lt(area.bottom + 50)),
                              Contains(Gt(area.top - 50))));
    }
}

// The first hit is repeated over twenty visits because the place it sends the target to can
// differ, and that place has to stay left of 130 each time. The visits end by time-out after one
// hit, so they also show that the longer 3 seconds and the instructions come back on reopening.
TEST(Tutorial, GivesMoreTimeAndKeepsItsInstructionsUpUntilTheSecondHit) {
    Bout bout(tools::fightOpenings[0]);
    for (int visit = 0; visit < 20; ++visit) {
        bout.hit(1);
        EXPECT_LT(bout.target().x, 130);
        EXPECT_TRUE(bout.shows("Instruction"));
        bout.expectTimeOutAfter(3);
        bout.player().settle();
        EXPECT_TRUE(bout.canTap("Fight0Result"));
        bout.reopen();
    }
    // With the second hit of the same visit the instructions go and the countdown drops from 3
    // seconds to 2.
    bout.hit(2);
    EXPECT_FALSE(bout.shows("Instruction"));
    bout.expectTimeOutAfter(2);

    bout.reopen();
    // The instructions can also be tapped away before any hit, which must not end the fight.
    bout.tap("Tutorial");
    EXPECT_FALSE(bout.shows("Instruction"));
    EXPECT_TRUE(bout.on());
}

// The clock of these fights is not wound back by taps. In the second visit 2 seconds pass after
// the first tap and 24 more taps follow, yet just 4 seconds remain of the 6.
TEST(CounterFight, LastsSixSecondsFromTheFirstTapAndStartsAgainFromNothing) {
    Bout bout(tools::fightOpenings[7]);
    bout.session().frame(60);
    // Nineteen taps of the twenty needed lose the fight, although a minute went by before the
    // first of them without using up any time.
    bout.hit(19);
    bout.expectTimeOutAfter(6);
    EXPECT_EQ(bout.close(), "Map2");

    bout.reopen();
    EXPECT_TRUE(bout.shows("0/20"));
    bout.hit(1);
    bout.session().frame(2);
    bout.hit(24);
    bout.expectTimeOutAfter(4);
    // Reaching the goal does not end the fight: taps go on counting past it, here to 25 of 20,
    // until the time is up.
    EXPECT_TRUE(bout.shows("25/20"));
    EXPECT_EQ(bout.close(), "grenmor_wall2");
}

// Together the buttons get 15 + 9 = 24 taps, more than the 20 that both goals add up to, and still
// the fight is lost because one of them stays at 9 of 10. Swapping the names shows that either
// button can start the clock and either can be the one that falls short.
TEST(CounterFight, TwoButtonsShareOneCountdownButNotTheirTaps) {
    for (const auto& [first, second] : {std::pair{"Click", "Click2"}, std::pair{"Click2", "Click"}}) {
        Bout bout(tools::fightOpenings[10]);
        bout.hit(15, first);
        bout.session().frame(2);
        bout.hit(9, second);
        bout.expectTimeOutAfter(4);
        EXPECT_THAT(bout.player().texts(), testing::IsSupersetOf({"15/10", "9/10"}));
        EXPECT_EQ(bout.close(), "Map4");
    }
}

/// Where a node is drawn about the camera, unless it is hidden or faded out.
std::optional<scene::Box> seen(const scene::Node& node) {
    // Hidden and faded nodes give no box at all, so callers have to check for one before they
    // measure. A box at a hidden node's old place would otherwise count as drawn.
    if (!shownAtAll(node))
        return std::nullopt;
    // The box holds its middle and its full size, not a corner, and the tests that add halves of
    // width and height rely on that.
    const scene::Vec2 middle = scene::Scene::middleOf(node);
    const scene::Vec2 size = scene::Scene::sizeOf(node);
    return scene::Box{middle.x, middle.y, size.x, size.y};
}

// Matches by the start of the drawing's name, so "fights/ring" finds whatever variant is up. A
// short prefix can catch too much: "figures/tovan" also fits "figures/tovan_startled", which is
// why callers add "#head" or "#torso". The pointers lead into the scene and are not owned by the
// list.
std::vector<const scene::Image*> shown(Bout& bout, std::string_view family) {
    std::vector<const scene::Image*> found;
    for (const scene::Image* image : bout.player().onView<scene::Image>()) {
        if (image->sprite().name.starts_with(family) && seen(*image))
            found.push_back(image);
    }
    return found;
}

// The frame is centred on the origin, so a box fits if its far edge is within half the canvas. At
// x = -300 and 100 wide it reaches 350 out, and touching the edge still counts as inside.
bool inFrame(const scene::Box& box) {
    return std::abs(box.x) + box.width / 2 <= scene::canvasSize.x / 2 &&
           std::abs(box.y) + box.height / 2 <= scene::canvasSize.y / 2;
}

TEST(TargetFight, WhereverItLandsTheTargetAndItsCountdownStayInTheFrame) {
    for (const tools::FightOpening& fight : tools::fightOpenings) {
        Bout bout(saveFor(fight), fight.open);
        // Fights without an entry here have no moving target, and the at() below would throw for
        // them.
        if (!bout.game().fights.target.contains(fight.number))
            continue;
        SCOPED_TRACE(bout.screen());
        game::panel::TargetFight& rules = bout.game().fights.target.at(fight.number);
        // The first hit starts the countdown, whose ring is then at its widest.
        bout.hit(1);
        const game::panel::TargetFight::Area area = rules.area();
        // There must be exactly one ring, since its box is measured through this one pointer at
        // all the places tried below.
        const std::vector<const scene::Image*> rings = shown(bout, "fights/ring");
        ASSERT_EQ(rings.size(), 1U);
        // Nine places are tried: both limits and the middle, each way. The right and top limits
        // are themselves never reached, so the outermost place is one less; from -440 to 440 that
        // gives -440, 0 and 439.
        for (const int x : {area.left, (area.left + area.right) / 2, area.right - 1}) {
            for (const int y : {area.bottom, (area.bottom + area.top) / 2, area.top - 1}) {
                SCOPED_TRACE(testing::Message() << "target at " << x << ", " << y);
                // Puts the target down directly instead of hitting it until chance takes it to a
                // corner. The boxes are measured after this, as both the target and its ring have
                // moved.
                rules.placeTarget({static_cast<float>(x), static_cast<float>(y)});
                const scene::Box target = drawnBox(*rules.object_fight);
                const scene::Box ring = drawnBox(*rings.front());
                EXPECT_TRUE(inFrame(target));
                EXPECT_TRUE(inFrame(ring));
                // Not shrunk to fit the frame: a ring that closes from no further out than the target is no cue.
                EXPECT_GE(ring.width, 2 * target.width);
                // Nor hidden under the first lesson while that is up.
                if (rules.object_tutorial && rules.object_tutorial->visible()) {
                    EXPECT_FALSE(overlap(ring, drawnBox(*rules.object_tutorial)))
                        << "the ring about " << ring.x << ", " << ring.y << " of " << ring.width;
                }
            }
        }
        // Whether it is fought as a champion; the view's tests measure where the figure is drawn.
        EXPECT_EQ(!shown(bout, "figures/").empty(), championed(fight.number));
    }
}

TEST(CounterFight, EndsOnItsScoreClearOfTheVerdictAndPutsTheClockAway) {
    for (const std::string_view name : {"Fight7", "Fight9", "Fight10"}) {
        // The result of the search is used without a check, so each name in the list above has to
        // be among the story fights.
        const StoryFight& fight = *std::ranges::find(storyFights, name, &StoryFight::name);
        for (const bool wins : {true, false}) {
            SCOPED_TRACE(std::string(name) + (wins ? " won" : " lost"));
            Bout bout(saveFor(fight), fight.open);
            // Three taps over the goal show that the final score is not cut off at it: with a goal
            // of 20 it reads 23/20. The lost fight gets a single tap, just enough to start the
            // clock.
            strike(bout, wins ? fight.goal + 3 : 1);
            bout.player().settle();
            // Goes through the pictures anew on each call, so it can be used again after the fight
            // is reopened. A picture that is there but hidden or faded does not count as seen.
            const auto seenPicture = [&](std::string_view drawing) -> std::optional<scene::Box> {
                for (const scene::Image* image : bout.player().onView<scene::Image>()) {
                    if (image->sprite().name == drawing && seen(*image))
                        return seen(*image);
                }
                return std::nullopt;
            };
            const std::optional<scene::Box> verdict = seenPicture(wins ? "fights/victory" : "fights/defeat");
            ASSERT_TRUE(verdict);
            EXPECT_FALSE(seenPicture("icons/hourglass"));
            const std::optional<scene::Box> sword = seen(*bout.button("Result"));
            ASSERT_TRUE(sword);
            // Turns the name into the key of the counter rules: "Fight10" loses its first five
            // letters and gives 10.
            const std::size_t number = std::stoul(std::string(name.substr(std::string_view("Fight").size())));
            for (const auto& counter : bout.game().fights.counter.at(number).counters) {
                // Measures the parent of the text and not the text alone, so whatever surrounds
                // the digits must be clear of the verdict and the sword as well.
                const std::optional<scene::Box> score = seen(*counter.text_aim->parent());
                ASSERT_TRUE(score);
                EXPECT_FALSE(overlap(*score, *verdict));
                EXPECT_FALSE(overlap(*score, *sword));
            }
            // The score stays readable beside the verdict, so the player can see by how much the
            // fight was won or lost.
            EXPECT_TRUE(bout.shows(wins ? std::to_string(fight.goal + 3) + "/" + std::to_string(fight.goal)
                                        : "1/" + std::to_string(fight.goal)));

            // The next visit has its clock, and its counters above the buttons again.
            bout.reopen();
            EXPECT_TRUE(seenPicture("icons/hourglass"));
            for (const auto& counter : bout.game().fights.counter.at(number).counters) {
                const std::optional<scene::Box> score = seen(*counter.text_aim->parent());
                ASSERT_TRUE(score);
                EXPECT_FALSE(overlap(*score, *seen(*counter.object_fight)));
            }
        }
    }
}

TEST(StoryFight, BladesCutAndBareHandsKnockUpDustWhereTheyLand) {
    // Titans fight with their hands, and the sparring match with fists; everyone else with a blade. A titan's blow
    // breaks stones out of a wall, and crumbs of clay out of another titan.
    const struct Bare {
        // Holds what one kind of blow should show. An empty debris means that neither sort of
        // rubble may appear, because it equals none of the names checked below. The default, a
        // blade's slash, serves the fights that the map leaves out.
        std::string_view blow;
        std::string_view debris;
    } slash{"fights/slash", ""};
    const std::map<std::string_view, Bare> bareHanded{{"Fight7", {"fights/smash", "fx/rubble1"}},
                                                      {"Fight9", {"fights/smash", "fx/rubble0"}},
                                                      {"Fight10", {"fights/smash", "fx/rubble0"}},
                                                      {"Fight13", {"fights/punch", ""}}};
    for (const StoryFight& fight : storyFights) {
        SCOPED_TRACE(fight.name());
        Bout bout(saveFor(fight), fight.open);
        // Taken before the strike, since a hit can move the button. The blow has to show where the
        // finger landed, not where the target went next.
        const scene::Vec2 spot = scene::Scene::middleOf(*bout.button("Click"));
        strike(bout, 1);
        // The effects are short, so the pictures are gathered 0.05 seconds after the blow, while
        // they are still visible.
        bout.session().frame(0.05F);
        std::map<std::string, scene::Box> flaring;
        for (const scene::Image* image : bout.player().onView<scene::Image>()) {
            const std::string& name = image->sprite().name;
            if (const std::optional<scene::Box> box = seen(*image);
                box && (name.starts_with("fights/") || name.starts_with("fx/")))
                flaring.emplace(name, *box);
        }
        const Bare expected = bareHanded.contains(fight.name()) ? bareHanded.at(fight.name()) : slash;
        // Each kind is checked both ways: the expected blow must be there and the other two must
        // not. For Fight9 that means a smash with dust and "fx/rubble0", but no slash, no punch
        // and no "fx/rubble1".
        for (const std::string_view kind : {"fights/slash", "fights/punch", "fights/smash"})
            EXPECT_EQ(flaring.contains(std::string(kind)), kind == expected.blow) << kind;
        EXPECT_EQ(flaring.contains("fx/dust"), expected.blow != "fights/slash");
        for (const std::string_view chips : {"fx/rubble0", "fx/rubble1"})
            EXPECT_EQ(flaring.contains(std::string(chips)), chips == expected.debris) << chips;
        if (const auto punch = flaring.find("fights/punch"); punch != flaring.end()) {
            EXPECT_EQ(punch->second.x, spot.x);
            EXPECT_EQ(punch->second.y, spot.y);
        }
    }
}

TEST(StoryFight, EndsOnAVerdictWithOnlyTheSwordToTapAndTheWinnerStillInSight) {
    const std::map<std::string_view, std::string_view> opponents{
        {"Fight0", "titans/dummy"}, {"Fight2", "titans/city2"},         {"Fight3", "titans/grenmor"},
        {"Fight4", "titans/city0"}, {"Fight6", "titans/city1"},         {"Fight8", "titans/city2"},
        {"Fight9", "titans/city1"}, {"Fight10", "titans/headquarters"}, {"Fight13", "cast/lisset_speaking"}};
    // Runs once per verdict. A failed ASSERT inside leaves only this callback, not the whole test.
    forEachVerdict([&](const StoryFight& fight, bool wins, Bout& bout) {
        const std::vector<scene::Button*> tappable = bout.player().buttons();
        ASSERT_EQ(tappable.size(), 1U);
        EXPECT_EQ(tappable.front()->name(), bout.screen() + "Result");
        // Only a lost fight leaves the opponent as the winner to look for, and fights missing from
        // the map have no opponent picture to measure.
        if (wins || !opponents.contains(fight.name()))
            return;

        std::optional<scene::Box> winner, emblem;
        for (const scene::Image* image : bout.player().onView<scene::Image>()) {
            if (image->sprite().name == opponents.at(fight.name()))
                winner = seen(*image);
            else if (image->sprite().name == "fights/defeat")
                emblem = seen(*image);
        }
        ASSERT_TRUE(winner && emblem);
        // A titan's head, or the sparring partner's face, is in the middle of the top of its picture.
        const scene::Box head{winner->x, winner->y + winner->height * 0.35F, winner->width * 0.4F,
                              winner->height * 0.3F};
        EXPECT_FALSE(overlap(head, *emblem));
    });
}

// Punched, the sparring partner winces, and is on guard again once the blow is over.
TEST(StoryFight, TheStruckCadetWinces) {
    Bout bout(tools::fightOpenings[13]);
    bout.hit(1);
    bout.session().frame(0.05F);
    // The struck face replaces the usual one and is not laid over it, so exactly one of the two
    // may be visible at a time.
    EXPECT_EQ(shown(bout, "cast/lisset_struck").size(), 1U);
    EXPECT_TRUE(shown(bout, "cast/lisset_speaking").empty());
    bout.session().frame(0.3F);
    EXPECT_TRUE(shown(bout, "cast/lisset_struck").empty());
    EXPECT_EQ(shown(bout, "cast/lisset_speaking").size(), 1U);
}

// Whoever fights for the player ends a lost fight with the face of a loss, and a won one as sure of themselves as
// they began: Tovan aghast, the captain grim.
TEST(StoryFight, TheChampionLooksTheWayItWent) {
    // The names are prefixes. With "#head" added, "figures/tovan#head" no longer matches the head
    // of "figures/tovan_startled", so the two faces can be told apart.
    struct Champion {
        std::string figure;
        std::string beaten;
    };
    const Champion champions[] = {{"figures/tovan", "figures/tovan_startled"},
                                  {"figures/dravo", "figures/dravo_beaten"}};
    for (const Champion& champion : champions) {
        int fought = 0;
        forEachVerdict([&](const StoryFight&, bool wins, Bout& bout) {
            // The torso tells who is fighting, because it is found under the same name whether the
            // fight was won or lost, while the head changes.
            if (shown(bout, champion.figure + "#torso").empty())
                return;
            ++fought;
            EXPECT_EQ(shown(bout, champion.figure + "#head").size(), wins ? 1U : 0U) << champion.figure;
            EXPECT_EQ(shown(bout, champion.beaten + "#head").size(), wins ? 0U : 1U) << champion.figure;
        });
        // Without this count the test would pass even if the champion never appeared, since the
        // callback would return early each time.
        EXPECT_GT(fought, 0) << champion.figure << " fights for the player somewhere";
    }
}

// Counting happens on the press: two fingers held on the pad give 2, and lifting them adds
// nothing. Counting on release as well would show 4.
TEST(Fight, EveryFingerCountsOnceAsItComesDown) {
    Bout bout(tools::fightOpenings[7]);
    scene::Scene& scene = bout.session().scene();
    const scene::Vec2 pad = bout.target();
    scene.press(0, pad);
    scene.press(1, pad);
    bout.session().frame(0.1F);
    EXPECT_TRUE(bout.shows("2/20"));
    scene.release(0, pad);
    scene.release(1, pad);
    bout.session().frame(0.1F);
    EXPECT_TRUE(bout.shows("2/20"));

    Bout duel(tools::fightOpenings[4]);
    const scene::Vec2 first = duel.target();
    duel.session().scene().press(0, first);
    // The target has moved on before the finger lifts and without a frame going by, so the press
    // alone is the hit.
    EXPECT_NE(duel.target(), first);
}

TEST(Fight, TheSwordTakesNoTapUntilItHasSlidIn) {
    Bout bout(tools::fightOpenings[4]);
    EXPECT_FALSE(bout.canTap("Fight4Result"));
    bout.hit(6);
    // The sixth hit wins, and the sword is tried on both sides of its arrival: not yet at 0.65
    // seconds, but ready at 0.75. The wait keeps a finger still tapping at the target from leaving
    // the screen by accident.
    bout.player().wait(0.65);
    EXPECT_FALSE(bout.canTap("Fight4Result"));
    bout.player().wait(0.1);
    EXPECT_TRUE(bout.canTap("Fight4Result"));
}

} // namespace
} // namespace tests
