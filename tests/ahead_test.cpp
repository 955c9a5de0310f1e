// What the game names as coming next is what the tap then opens, on the ways out that no playthrough is sure to take.
#include "tests/bouts.h"

namespace tests {
namespace {

using game::Mode;

/// The node that the tap brought on view: the cutscene that plays, or else the screen under the camera.
scene::Node* brought(Play& play) {
    if (scene::VideoPlayer* film = play.player().video())
        return film;
    return play.session().scene().onView();
}

std::string nameOf(scene::Node* sight) {
    if (const auto* screen = scene::as<scene::Screen>(sight))
        return screen->name();
    if (const auto* film = scene::as<scene::VideoPlayer>(sight))
        return film->name();
    return "nothing";
}

TEST(Ahead, NamesWhatEachWayOutOpens) {
    const auto shopper = [](game::Operation map, const std::string& chapter, bool shelves) {
        return [=](Play& play) {
            (play.game().*map)();
            play.player().settle();
            play.tap(chapter);
            play.readOn();
            if (shelves)
                play.tap(chapter + "_shop");
        };
    };
    const auto cityHunter = [] {
        Save save = saveAs(pello, 5);
        save.quest[selra] = 6;
        save.mode_vuveda[Mode::city] = true;
        save.kill_vuveda[Mode::city] = 10;
        return save;
    };
    const struct {
        const char* way;
        Save save;
        std::function<void(Play&)> walk;
        const char* tap;
    } ways[] = {
        {"a cadet's way out of the hub", saveAs(selra, 4), [](Play&) {}, "HandlerLeave"},
        {"Dravo's way out of the hub", saveAs(dravo, 1), [](Play&) {}, "HandlerLeave"},
        {"the camp's menu", saveAs(lisset, 3), shopper(&Game::Map0, "Story0", false), "Story0_exit"},
        {"the camp's shelves", saveAs(lisset, 3), shopper(&Game::Map0, "Story0", true), "Story0_exit"},
        {"the outfitter's menu", saveAs(dravo, 3), shopper(&Game::Map3, "Story6", false), "Story6_exit"},
        {"the outfitter's shelves", saveAs(dravo, 3), shopper(&Game::Map3, "Story6", true), "Story6_exit"},
        {"the end of the city's slaying", cityHunter(),
         [](Play& play) {
             play.game().Map4();
             play.player().settle();
         },
         "HandlerMode"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Play play(way.save);
        way.walk(play);
        const std::vector<scene::Node*> ahead = play.session().ahead();
        ASSERT_TRUE(play.player().tap(way.tap));
        scene::Node* opened = brought(play);
        EXPECT_THAT(ahead, testing::Contains(opened)) << nameOf(opened) << " was not named ahead";
    }
}

// Once a fight is over, the film that its sword starts depends on the verdict, won or lost.
TEST(Ahead, NamesTheFilmThatEachFightsVerdictStarts) {
    int filmsAfterALoss = 0;
    forEachVerdict([&](const StoryFight&, bool wins, Bout& bout) {
        const std::vector<scene::Node*> ahead = bout.session().ahead();
        bout.close();
        if (scene::VideoPlayer* film = bout.player().video()) {
            if (!wins)
                ++filmsAfterALoss;
            EXPECT_THAT(ahead, testing::Contains(film)) << film->name() << " was not named ahead";
        }
    });
    EXPECT_GT(filmsAfterALoss, 0) << "no lost fight led to a film";
}

} // namespace
} // namespace tests
