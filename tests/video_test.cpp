// The cutscenes: which one each moment of the story gets, and what follows it.
#include "tests/play.h"

#include <fmt/format.h>

namespace tests {
namespace {

using game::Outcome;
using game::Who;
using enum Outcome;

// Both sweeps below try each of these, so a moment is checked with no fight behind it as well as
// after a win and a loss.
constexpr std::array outcomes{none, win, lose};
// An empty outcome marks a row that holds whatever came of the last fight.
constexpr std::optional<Outcome> any;

struct Route {
    Who who;
    int progress;
    std::optional<Outcome> outcome;
    std::string_view video;
    std::string_view then;

    // An empty outcome falls back to the actual one and so equals it; a set one matches itself
    // alone, so a win row refuses none and lose.
    bool takes(Outcome actual) const { return outcome.value_or(actual) == actual; }
};

// The table is read both ways: each row must play its film, and a moment without a row must play
// nothing. Selra at 4 has rows for none and win, so a loss there is expected to leave the screen
// alone. A new film therefore needs its row here.
constexpr Route routes[] = {
    {tovan, 3, win, "tovan_forest_win", "Story11"}, {tovan, 3, lose, "tovan_forest_lose", "Story11"},
    {tovan, 6, any, "tovan_lane", "Story4"},        {tovan, 8, none, "tovan_wall", "Event0"},
    {tovan, 8, win, "tovan_win_grenmor", "Event2"}, {tovan, 8, lose, "tovan_lose_grenmor", "Map2"},
    {tovan, 10, win, "tovan_win_titan", "Event1"},  {tovan, 10, lose, "tovan_lose_titan", "Map4"},
    {tovan, 12, none, "tovan_roof", "Event5"},      {pello, 8, none, "tovan_fight_roof", "Fight8"},
    {pello, 8, win, "tovan_win_roof", "Event6"},    {pello, 10, none, "pello_head", "Fight10"},
    {pello, 10, win, "pello_head2", "Event10"},     {selra, 0, any, "selra_scarf", "Story2"},
    {selra, 2, any, "selra_end", "Story3"},         {selra, 4, none, "selra_titan", "Fight6"},
    {selra, 4, win, "selra_titan2", "Event3"},      {selra, 6, any, "selra_roof", "Event7"},
    {selra, 7, none, "selra_square", "Event8"},     {selra, 7, win, "selra_win_square", "Event9"},
    {marrek, 2, any, "marrek_wall", "Event11"},     {dravo, 0, any, "dravo_lane", "Map3"},
    {dravo, 1, none, "dravo_terrain", "Fight2"},    {dravo, 1, win, "dravo_terrain2", "Story6"},
    {dravo, 3, win, "dravo_win_field", "Story5"},   {dravo, 3, lose, "dravo_lose_field", "Story5"},
    {hamrik, 2, none, "grenmor_wall", "Fight7"},    {hamrik, 2, win, "grenmor_wall2", "Event4"},
    {lisset, 2, any, "lisset_head", "Event12"},
};

TEST(Videos, EachPlaysAtItsMomentAndTheSkipLeadsOn) {
    for (const Route& route : routes) {
        for (const Outcome outcome : outcomes) {
            // A row for any outcome runs three times, a row for win only once.
            if (!route.takes(outcome))
                continue;
            SCOPED_TRACE(route.video);
            // Each pairing gets a save and a play of its own, and the save is kept as the
            // yardstick for what the skip may change.
            Save save = saveAs(route.who, route.progress);
            Play play(save);
            play.game().next = 0;
            play.game().action_game = outcome;
            play.game().StartVideo();
            ASSERT_EQ(play.screen(), "Video");
            // The reference is held past the skip, to see that the film itself has gone and not
            // only that the screen has changed.
            const scene::VideoPlayer& film = *play.player().video();
            EXPECT_EQ(film.name(), route.video);

            ASSERT_TRUE(play.player().tap("SkipVideo"));
            EXPECT_EQ(play.screen(), route.then);
            EXPECT_FALSE(film.visible());
            // No dialog follows these two defeats, so the skip has to forget them.
            const bool forgotten = route.video == "tovan_lose_grenmor" || route.video == "tovan_lose_titan";
            EXPECT_EQ(play.game().action_game, forgotten ? none : outcome);
            // This is the one film whose skip moves a story counter, from 0 to 1. For the others
            // the save must come out as it went in.
            if (route.video == "dravo_lane")
                save.quest[dravo] = 1;
            // Comparing the whole save as text catches a change to any member written to it, not
            // just to the counters.
            EXPECT_EQ(game::toJson(play.saved()), game::toJson(save));
        }
    }
}

bool hasVideo(Who who, int progress, Outcome outcome) {
    // For Dravo every progress but 0 and 1 is looked up as 3, even -1 and 14. At 7 a win finds the
    // row of 3 and counts as having a film, while none finds no row.
    const bool captainHunts = who == dravo && progress != 0 && progress != 1;
    return std::ranges::any_of(routes, [&](const Route& route) {
        return route.who == who && route.progress == (captainHunts ? 3 : progress) && route.takes(outcome);
    });
}

TEST(Videos, AtEveryOtherMomentNothingHappens) {
    // One play serves the whole sweep, since nothing in it may leave the first screen.
    Play play(saveAs(tovan, 5));
    for (const Who who : game::characters) {
        // The range runs a step below zero and past 12, the highest progress in the table.
        for (int progress = -1; progress <= 14; ++progress) {
            for (const Outcome outcome : outcomes) {
                if (hasVideo(who, progress, outcome))
                    continue;
                play.game().player = who;
                play.game().quest[who] = progress;
                play.game().action_game = outcome;
                play.game().StartVideo();
                // A skip with no film running must be as harmless as the start that found none.
                play.game().SkipVideo();
                // The sweep stops at the first stray, as later moments would start from the wrong
                // screen.
                ASSERT_EQ(play.screen(), "Action1") << game::keyOf(who) << " at " << progress;
            }
        }
    }
}

TEST(Videos, TheStoryWaitsForTheSkipEvenAfterTheLastFrame) {
    Play play(saveAs(dravo, 0));
    play.readOn();
    play.player().wait(5);
    EXPECT_EQ(play.screen(), "Video");
    // The counter moves with the skip, not with the film, so it still stands at 0 here.
    EXPECT_EQ(play.saved().quest[dravo], 0);
    play.tap("SkipVideo");
    EXPECT_EQ(play.screen(), "Map3");
}

// While the film runs the skip keeps to its corner; once it is over, the way on is the largest thing that takes a tap.
TEST(Videos, TheSkipGrowsIntoTheWayOnWhenTheFilmIsOver) {
    Play play(saveAs(dravo, 0));
    play.game().StartVideo();
    // The button is looked up anew at each call, so the width is the present one.
    const auto size = [&] { return scene::Scene::sizeOf(*play.player().button("SkipVideo")).x; };
    const scene::VideoPlayer& film = *play.player().video();
    play.player().wait(film.length() / 2);
    const scene::Vec2 corner = scene::Scene::middleOf(*play.player().button("SkipVideo"));
    EXPECT_LT(size(), 90);
    // The two waits add up to the film's length and one more, which carries the play just past the
    // end.
    play.player().wait(film.length() / 2 + 1);
    EXPECT_GT(size(), 150);
    EXPECT_TRUE(play.session().scene().moving()) << "the way on does not beckon";
    const scene::Vec2 wayOn = scene::Scene::middleOf(*play.player().button("SkipVideo"));
    // Heights grow upwards, so the way on must sit more than 300 below the place the skip had.
    EXPECT_LT(wayOn.y, corner.y - 300) << "the way on stays up in the corner";

    play.player().settle();
    EXPECT_GT(size(), 150);
    play.tap("SkipVideo");
    EXPECT_EQ(play.screen(), "Map3");
    // The skip has moved the counter on to 1; putting it back to 0 brings the same film up again.
    play.game().quest[dravo] = 0;
    play.game().StartVideo();
    EXPECT_LT(size(), 90) << "the next film begins with the way on still grown";
}

TEST(Videos, EachIsAFilmOfSeveralShotsThatEndsOnAPicture) {
    Play play;
    // The films are played directly here, not through StartVideo, so the test places the camera
    // itself.
    play.session().scene().camera().position = game::grid::videoPlace;
    for (const auto& [name, video] : play.game().ui.videos) {
        video->play();
        EXPECT_THAT(video->length(), testing::AllOf(testing::Ge(8), testing::Le(20))) << name;
        // A set keeps one copy of each list of pictures, so its size counts different views,
        // however many frames each lasts.
        std::set<std::vector<std::string>> shots;
        for (; play.session().scene().moving(); play.session().frame(0.5F))
            shots.insert(play.player().pictures());
        EXPECT_GE(shots.size(), 3U) << name;
        EXPECT_THAT(play.player().pictures(), testing::Contains(testing::StartsWith("places/"))) << name;
        video->stop();
    }
}

/// Where each picture of the film stands on the screen, how large and how clear.
std::vector<float> poseOfFilm(scene::VideoPlayer& film) {
    // Five numbers go in for each picture. Opacity is scaled by 100 so that one threshold serves
    // all five: a fade from 0.50 to 0.52 counts as a change of 2.
    std::vector<float> pose;
    scene::forEachVisible(film, [&](scene::Node& node) {
        if (node.kind() != scene::Node::Kind::image)
            return;
        const scene::Vec2 middle = scene::Scene::middleOf(node);
        const scene::Vec2 extent = scene::Scene::sizeOf(node);
        float opacity = 1;
        // A node is as clear as its whole chain of parents lets it be: 0.5 under a parent at 0.5
        // gives 0.25, stored as 25.
        for (const scene::Node* level = &node; level; level = level->parent())
            opacity *= level->get(scene::Property::opacity);
        // Leaves, sparks and birds are too small to tell a still picture from a stopped one.
        if (constexpr float small = 80; std::max(extent.x, extent.y) >= small)
            pose.insert(pose.end(), {middle.x, middle.y, extent.x, extent.y, opacity * 100});
    });
    return pose;
}

// A picture that stands still for long looks like a game that has stopped. Breathing alone is too little to see.
TEST(Videos, NoShotStandsStillForLong) {
    constexpr float step = 0.1F;
    constexpr float visible = 1.5F; // Canvas units, or hundredths of opacity, in one step.
    Play play;
    play.session().scene().camera().position = game::grid::videoPlace;
    std::map<std::string, float> still;
    for (const auto& [name, video] : play.game().ui.videos) {
        video->play();
        std::vector<float> before = poseOfFilm(*video);
        float stretch = 0;
        float longest = 0;
        for (float time = 0; time < video->length(); time += step) {
            play.session().frame(step);
            std::vector<float> now = poseOfFilm(*video);
            // A different number of pictures is a change in itself, and the comparison by index
            // below relies on equal lengths.
            bool moved = now.size() != before.size();
            for (std::size_t index = 0; !moved && index < now.size(); ++index)
                moved = std::abs(now[index] - before[index]) > visible;
            // Twelve still steps make a stretch of 1.2; the next move sets it back to 0, while the
            // longest keeps the 1.2.
            stretch = moved ? 0 : stretch + step;
            longest = std::max(longest, stretch);
            // Each step is measured against the one just before, so a drift of 1 unit a step still
            // counts as standing still, however far it adds up.
            before = std::move(now);
        }
        video->stop();
        still[name] = longest;
    }
    EXPECT_THAT(still, testing::Each(testing::Pair(testing::_, testing::Le(3.0F))));
}

// The reader's finger comes down once more, anywhere on the box, a beat after the film that follows the last line
// has begun. Each spot is tried in a play of its own, so that no tap of the sweep moves the finger for the next.
TEST(Videos, OneTapTooManyOnTheDialogBoxDoesNotSkip) {
    constexpr double beat = 0.3;
    for (int x = -600; x <= 600; x += 100) {
        for (int y = -100; y <= 100; y += 100) {
            SCOPED_TRACE(fmt::format("{} and {} from the box's middle", x, y));
            Play play(saveAs(dravo, 0));
            // The middle is taken while the box is up, because the last tap is aimed by it after
            // the film has replaced the dialog.
            const scene::Vec2 box = scene::Scene::middleOf(*play.player().button("Story4"));
            for (int line = 0; play.screen() == "Story4"; ++line) {
                // The bound turns a dialog that never ends into a failure instead of a hang.
                ASSERT_LT(line, 40) << "the captain's lines never end";
                play.player().tapAt(box);
                // The wait also follows the tap that starts the film, which puts the extra tap one
                // beat into it.
                play.player().wait(beat);
            }
            ASSERT_EQ(play.screen(), "Video");
            play.player().tapAt({box.x + static_cast<float>(x), box.y + static_cast<float>(y)});
            EXPECT_EQ(play.screen(), "Video");
        }
    }
}

} // namespace
} // namespace tests
