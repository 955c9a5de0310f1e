// The maps: which places are open to whom, and where each leads.
#include "tests/play.h"

#include <fmt/format.h>

namespace tests {
namespace {

using game::Mode;
using game::Who;
using testing::UnorderedElementsAreArray;

using Names = std::vector<std::string>;

// Sets `next` back to 0 first, so that a step reached in an earlier scene does not carry over, and
// waits until the map takes taps. Player, quests and modes have to be set before the call.
void open(Play& play, game::Operation map) {
    play.game().next = 0;
    (play.game().*map)();
    play.player().settle();
}

// Returns whatever takes a tap, not just places. A comparison with the full list therefore also
// fails on a button too many.
Names places(Play& play) {
    Names names;
    for (const scene::Button* button : play.player().buttons())
        names.push_back(button->name());
    return names;
}

TEST(Maps, TheCampOpensPlaceByPlaceDuringTheTutorial) {
    // For tovan the rows run backwards, from step 6 to 1. As they share one play, a place that was
    // open has to disappear again.
    const std::tuple<Who, int, Names> rows[] = {
        {tovan, 6, {"Story1", "Story2", "Story0", "Action1", "Map2"}},
        {tovan, 5, {"Story1", "Story2", "Story0", "Action1"}},
        {tovan, 4, {"Story1", "Story2", "Story0"}},
        {tovan, 3, {"Story1", "Story2", "Story0"}},
        {tovan, 2, {"Story1", "Story2"}},
        {tovan, 1, {"Story1"}},
        {selra, 1, {"Story1", "Story2", "Story0", "Action1"}},
        {selra, 2, {"Story1", "Story2", "Story0", "Action1", "Story3"}},
        {pello, 2, {"Story1", "Story2", "Story0", "Action1"}},
        {selra, 3, {"Story1", "Story2", "Story0", "Action1"}},
    };
    Play play(saveAs(tovan, 5));
    for (const auto& [who, progress, expected] : rows) {
        play.game().player = who;
        play.game().quest[who] = progress;
        open(play, &Game::Map0);
        EXPECT_THAT(places(play), UnorderedElementsAreArray(expected)) << game::keyOf(who) << " at " << progress;
    }
}

/// The least progress that opens a place to a character.
struct Gate {
    Who who;
    // These must hold together, and may name the quests of other characters. An empty list means
    // that the place is open from step 0.
    std::vector<std::pair<Who, int>> needs{};
};

// Checks each limit from both sides: open at exactly the given steps, closed when one of them is a
// step lower, open again a step higher. A place that opens too early fails as well as one that
// opens too late.
void expectGates(game::Operation map, std::string_view place, const std::vector<Gate>& gates) {
    for (const Gate& gate : gates) {
        SCOPED_TRACE(game::keyOf(gate.who));
        Play play(saveAs(gate.who, 0));
        // Opens the map again for each question, so that the answer reflects the quests just
        // changed.
        const auto isOpen = [&] {
            open(play, map);
            return play.canTap(place);
        };
        for (const auto& [who, progress] : gate.needs)
            play.game().quest[who] = progress;
        EXPECT_TRUE(isOpen());
        EXPECT_TRUE(play.showsPicture(fmt::format("cast/{}_speaking", game::keyOf(gate.who))));
        // Each need is left one step above its limit when the next is tried, so only the one being
        // tested is ever short. For marrek the city closes with tamsk at 2 although marrek himself
        // is already at 2.
        for (const auto& [who, progress] : gate.needs) {
            play.game().quest[who] = progress - 1;
            EXPECT_FALSE(isOpen()) << game::keyOf(who) << " is one short";
            play.game().quest[who] = progress + 1;
            EXPECT_TRUE(isOpen()) << game::keyOf(who) << " is further on";
        }
    }
}

TEST(Maps, TheCityWaitsForEachCadetsStory) {
    // Marrek and lisset depend on others too: marrek at step 1 gets in only once tamsk has reached
    // 3 and bretta 4.
    expectGates(&Game::Map0, "Map2",
                {
                    {tovan, {{tovan, 6}}},
                    {pello, {{pello, 7}}},
                    {selra, {{selra, 4}}},
                    {bretta, {{bretta, 5}}},
                    {tamsk, {{tamsk, 4}}},
                    {marrek, {{marrek, 1}, {tamsk, 3}, {bretta, 4}}},
                    {gorrik, {{gorrik, 3}}},
                    {lisset, {{lisset, 1}, {gorrik, 2}, {hamrik, 3}}},
                    {hamrik, {{hamrik, 2}}},
                });
}

TEST(Maps, TheRoofWaitsForEachCadetsStory) {
    // Entries without needs must find the roof open at step 0, and no closed state is checked for
    // them.
    expectGates(&Game::Map2, "Map4",
                {
                    {tovan, {{tovan, 10}}},
                    {pello},
                    {selra},
                    {bretta, {{bretta, 5}}},
                    {tamsk, {{tamsk, 4}}},
                    {marrek, {{marrek, 3}}},
                    {gorrik},
                    {lisset},
                    {hamrik, {{hamrik, 4}}},
                });
}

// Taps the spot where the player reads the name instead of asking for a button. It thus fails if a
// label is wrong, or does not lie on the button that leads to its place.
TEST(Maps, EachPlaceLeadsWhereItsNameSays) {
    struct Row {
        game::Operation map;
        Who who;
        std::vector<std::pair<std::string, std::string>> places;
    };
    const Row rows[] = {
        {&Game::Map0,
         selra,
         {{"Class room", "Story2"},
          {"Barracks", "Action1"},
          {"Training field", "Story0"},
          {"Dining room", "Story1"},
          {"Complete the tutorial", "Story3"}}},
        {&Game::Map0, hamrik, {{"City", "Map2"}}},
        {&Game::Map1, selra, {{"Barracks", "Action1"}, {"Training field", "Story0"}}},
        {&Game::Map2,
         selra,
         {{"Training camp", "Map0"}, {"Wall", "Story7"}, {"Lane", "Story4"}, {"Building roof", "Map4"}}},
        {&Game::Map3, dravo, {{"Room", "Action1"}, {"Terrain", "Story6"}, {"Field", "Story5"}}},
        {&Game::Map4, selra, {{"City", "Map2"}, {"Square", "Story9"}, {"Headquarters", "Story10"}}},
        {&Game::Map5, bretta, {{"City", "Map2"}, {"Building roof", "Map4"}}},
        {&Game::Map6, gorrik, {{"City", "Map2"}, {"Building roof", "Map4"}}},
    };
    for (const Row& row : rows) {
        // All visitors are at step 2, since selra's "Complete the tutorial" is there at that step
        // but not at 1 or 3.
        Play play(saveAs(row.who, 2));
        for (const auto& [name, screen] : row.places) {
            // The tap before has left the map, so it is opened anew for each name.
            open(play, row.map);
            const auto labels = play.player().onView<scene::Label>();
            const auto ribbon = std::ranges::find(labels, name, &scene::Label::text);
            // Has to stop the test here, because the next line dereferences the iterator.
            ASSERT_NE(ribbon, labels.end()) << name;
            play.player().tapAt(scene::Scene::middleOf(**ribbon));
            EXPECT_EQ(play.screen(), screen) << name;
        }
    }
}

TEST(Maps, ShowNoPlaceThatLeadsNowhereWhateverTheSaveHolds) {
    Play play(saveAs(tovan, 5));
    // With the modes on and ten kills each, the titans and the buttons that end a mode are tried
    // along with the places.
    play.game().mode_vuveda.values.fill(true);
    play.game().kill_vuveda.values.fill(10);
    // Copies only the `Save` part of the running game, to be put back before each visit.
    const Save start = play.game();
    const game::Operation maps[] = {&Game::Map0, &Game::Map1, &Game::Map2, &Game::Map3,
                                    &Game::Map4, &Game::Map5, &Game::Map6};
    for (std::size_t number = 0; number < std::size(maps); ++number) {
        const std::string map = game::grid::map(number).name();
        for (const Who who : game::characters) {
            // Goes beyond the steps of the story on both sides, since a save may hold -1 or 99.
            for (const int progress : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99}) {
                // Puts back the whole save, not just the quest, because the tap before may have
                // changed anything in it. Only then are visitor and step set and the map opened.
                const auto arrive = [&] {
                    static_cast<Save&>(play.game()) = start;
                    play.game().player = who;
                    play.game().quest[who] = progress;
                    open(play, maps[number]);
                };
                arrive();
                if (play.screen() != map)
                    continue; // The roof, where somebody was waiting.
                // The names are kept rather than the buttons, as `arrive` opens the map again
                // before each tap.
                for (const std::string& place : places(play)) {
                    arrive();
                    play.tap(place);
                    EXPECT_NE(play.screen(), map)
                        << place << " on " << map << " for " << game::keyOf(who) << " at " << progress;
                }
            }
        }
    }
}

// A place that was hidden because its chapter had nothing to tell comes back once it has, on the same map.
TEST(Maps, APlaceHiddenForOneVisitorShowsAgainForTheNext) {
    Play play(saveAs(tovan, 3));
    open(play, &Game::Map3);
    ASSERT_FALSE(play.canTap("Story6")) << "the outfitter has nothing for tovan";
    // The same play goes on, so a place that stayed hidden after tovan's visit would be missing
    // here.
    play.game().player = dravo;
    play.game().quest[dravo] = 1;
    open(play, &Game::Map3);
    EXPECT_TRUE(play.canTap("Story6"));
}

TEST(Maps, SomebodyWaitsOnTheRoofAtThreePointsOfTheStory) {
    for (const auto& [who, progress] : {std::pair{tovan, 12}, {selra, 6}, {lisset, 1}}) {
        Play play(saveAs(who, progress));
        // Somebody waits at exactly one step: tovan meets the chapter at 12 but finds the plain
        // roof at 11 and 13.
        for (const int offset : {-1, 0, 1}) {
            play.game().quest[who] = progress + offset;
            open(play, &Game::Map2);
            play.tap("Map4");
            EXPECT_EQ(play.screen(), offset == 0 ? "Story8" : "Map4") << game::keyOf(who);
        }
    }
}

TEST(Maps, TheTitanComesWithItsModeAndTakesTapsWhileTheEndIsLocked) {
    struct Row {
        game::Operation map;
        Mode mode;
        Who who;
        const char *titan, *hunt, *end;
    };
    const Row rows[] = {
        {&Game::Map4, Mode::city, pello, "HandlerTitan", "Action4", "HandlerMode"},
        {&Game::Map5, Mode::wall, bretta, "HandlerTitan2", "Action10", "HandlerMode2"},
        {&Game::Map6, Mode::headquarters, gorrik, "HandlerTitan3", "Action11", "HandlerMode3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hunt);
        Play play(saveAs(row.who, 3));
        play.game().energy = 30;
        play.game().mode_vuveda[row.mode] = true;
        // One kill short of the end. The titan must still lead to its hunt while the other button
        // is locked.
        play.game().kill_vuveda[row.mode] = 9;
        open(play, row.map);
        EXPECT_TRUE(play.shows("Vuveda killed: 9/10"));
        EXPECT_FALSE(play.canTap(row.end));
        play.tap(row.titan);
        EXPECT_EQ(play.screen(), row.hunt);

        play.game().kill_vuveda[row.mode] = 10;
        open(play, row.map);
        EXPECT_TRUE(play.canTap(row.end));

        // The ten kills stay in the save, so it is the mode alone that takes both buttons away.
        play.game().mode_vuveda[row.mode] = false;
        open(play, row.map);
        EXPECT_FALSE(play.canTap(row.titan));
        EXPECT_FALSE(play.canTap(row.end));
    }
}

TEST(Maps, TheCityTitanIsMarkedWithWhoMustFightIt) {
    // In the order of the candidates, as `required` below is both the index in the save and the
    // place in this list.
    const Names hunters{"cast/tovan_speaking", "cast/pello_speaking", "cast/selra_speaking"};
    // A map also shows the visitor's own speaking picture. Gorrik is not among the hunters, so a
    // hunter's picture can only be the mark.
    Play play(saveAs(gorrik, 3));
    for (const bool hunting : {true, false}) {
        for (std::size_t required = 0; required < hunters.size(); ++required) {
            play.game().mode_vuveda[Mode::city] = hunting;
            play.game().randTitan[game::Hunt::city] = static_cast<int>(required);
            open(play, &Game::Map4);
            for (std::size_t hunter = 0; hunter < hunters.size(); ++hunter) {
                // Exactly one hunter and the titan of the same number are on view while the mode
                // is on, and none when it is off.
                const bool marked = hunting && hunter == required;
                EXPECT_EQ(play.showsPicture(hunters[hunter]), marked);
                EXPECT_EQ(play.showsPicture(fmt::format("titans/city{}", hunter)), marked);
            }
        }
    }
}

} // namespace
} // namespace tests
