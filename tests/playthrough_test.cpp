// The whole game, played to its end by a player who knows the way, and battered by one who does not.
#include "tests/autoplayer.h"
#include "tests/monkey.h"
#include "tests/wild_save.h"

namespace tests {
namespace {

// Reads the save that a pause writes, not the live game, so the ending must also have reached the
// file. The quest counts are exact: a story that stops short or runs past its last step fails
// here.
void expectAllStoriesTold(Play& play) {
    const Save save = play.saved();
    EXPECT_THAT(save.quest.values, testing::ElementsAre(13, 10, 8, 6, 5, 4, 3, 5, 4, 5));
    EXPECT_THAT(save.kill_vuveda.values, testing::Each(10));
    EXPECT_THAT(save.mode_vuveda.values, testing::Each(false));
    EXPECT_THAT(save.open.values, testing::Each(true));
    EXPECT_THAT(save.code.values, testing::Each(true)) << "no gift code was needed";
    EXPECT_THAT(play.sandbox.log.errors, testing::IsEmpty());
}

class Playthrough : public testing::TestWithParam<Language> {};

TEST_P(Playthrough, ReachesTheEndOfAllTenStoriesFromAFirstLaunch) {
    // The language also picks the seed, so each language plays a random run of its own.
    Play play(std::nullopt, static_cast<unsigned>(GetParam()));
    Autoplayer player(play, GetParam());
    player.playToTheEnd();

    expectAllStoriesTold(play);
    for (int chapter = 0; chapter <= 14; ++chapter)
        EXPECT_THAT(player.seen(), testing::Contains("Story" + std::to_string(chapter)));
    for (int event = 0; event <= 12; ++event)
        EXPECT_THAT(player.seen(), testing::Contains("Event" + std::to_string(event)));
}

INSTANTIATE_TEST_SUITE_P(In, Playthrough, testing::ValuesIn(game::languages),
                         [](const auto& test) { return std::string(keyOf(test.param)); });

// What the window draws ahead has to be what the tap brings: each cutscene, each map that a door opens, and each map,
// hunt, exam or fight that a dialog's last line leads to.
TEST(Playthrough, NamesEachCutsceneAndScreenAheadWhileTheTapThatOpensItWaits) {
    Play play;
    Autoplayer player(play, Language::eng);
    std::vector<scene::Node*> ahead;
    std::string tapped;
    std::string left;
    const scene::VideoPlayer* playing = nullptr;
    std::set<std::string> foreseen;
    // Notes what the session foresees before the tap changes anything. The watch below judges what
    // appears against this note, as asking after the tap would be too late.
    player.beforeTap = [&](std::string_view name) {
        ahead = play.session().ahead();
        tapped = name;
        left = play.screen();
    };
    player.watch = [&] {
        const scene::VideoPlayer* film = play.player().video();
        // A film that plays on over several looks is checked once. Since playing falls back to
        // null when no film runs, the same film shown again later is checked anew.
        if (film && film != playing) {
            EXPECT_THAT(ahead, testing::Contains(film)) << film->name() << " after " << tapped;
            foreseen.insert(film->name());
        }
        playing = film;
        const std::string now = play.screen();
        // Four characters means Map and a single one after it, such as Map3; a longer name that
        // starts with Map is no door here.
        const bool door = tapped == "HandlerLeave" || (tapped.starts_with("Map") && tapped.size() == 4);
        const bool dialogEnded =
            now != left && (left.starts_with("Story") || left.starts_with("Event")) &&
            (now.starts_with("Map") || now.starts_with("Fight") || now == "Action3" || now == "Action9");
        // A door that leads to no map is left out, and so is a dialog that gives way to another
        // dialog.
        if ((door && now.starts_with("Map")) || dialogEnded) {
            EXPECT_TRUE(std::ranges::any_of(ahead,
                                            [&](scene::Node* sight) {
                                                const auto* screen = scene::as<scene::Screen>(sight);
                                                return screen && screen->name() == now;
                                            }))
                << now << " after " << tapped << " on " << left;
            foreseen.insert(now);
        }
    };
    player.playToTheEnd();
    // A set counts each name once, so this asks for at least 21 different films and screens. It
    // also fails a run in which the checks above hardly ever applied.
    EXPECT_GT(foreseen.size(), 20U);
}

TEST(InterruptedPlaythrough, ReachesTheEndThoughTheGameIsQuitAtRandomMoments) {
    Play play;
    Autoplayer player(play, Language::eng);
    player.restartChance = 0.02;
    player.playToTheEnd();

    EXPECT_GT(player.restarts(), 20);
    expectAllStoriesTold(play);
}

/// A save from each point that the story passes through.
std::vector<Save> milestones() {
    Play play;
    Autoplayer player(play, Language::eng);
    std::vector<Save> saves{Save{}};
    player.watch = [&] {
        // Compares only the quest counts, and only with the last save kept: a change of money adds
        // nothing, a step in a story adds one.
        if (play.game().sv.quest != saves.back().quest)
            saves.push_back(play.game().sv);
    };
    player.playToTheEnd();
    return saves;
}

// Shares the taps among the milestones. With 60 saves, 100,000 taps would give 1666 + 1 each; the
// one added makes up for the remainder that the division drops, so the total never falls short.
void batter(int taps) {
    const std::vector<Save> saves = milestones();
    for (unsigned seed = 0; seed < saves.size(); ++seed) {
        Save save = saves.at(seed);
        if (seed % 2 == 1) {
            save.money += 20'000;
            save.crystal += 200;
        }
        Play play(save, seed, seed % 5 != 0);
        EXPECT_NO_THROW(Monkey(play, seed).tapTimes(taps / static_cast<int>(saves.size()) + 1)) << "seed " << seed;
    }
}

TEST(RandomPlay, NeverSticksGoesIntoDebtOrLosesProgress) {
    batter(100'000);
}

TEST(RandomPlay, DISABLED_NotEvenInAMillionTaps) {
    batter(1'000'000);
}

/// Random play from random saves, never quitting, so that a screen without a way on shows as one.
void roam(int saves, int tapsEach) {
    for (unsigned seed = 0; seed < static_cast<unsigned>(saves); ++seed) {
        // One seed goes into the save, the game and the monkey, so the number in a failure message
        // leads back to all three.
        std::mt19937 random(seed);
        const std::string file = wildSave(random);
        Play play(file, seed);
        try {
            Monkey(play, seed, false).tapTimes(tapsEach);
        } catch (const std::exception& failure) {
            // Caught here so that a stuck save is reported with its text and the remaining seeds
            // still play.
            ADD_FAILURE() << "seed " << seed << ": " << failure.what() << "\nfrom the save " << file;
        }
    }
}

TEST(RandomPlay, FindsAWayOnFromAnySave) {
    roam(200, 2500);
}

TEST(RandomPlay, DISABLED_FindsAWayOnFromAnyOfTenThousandSaves) {
    roam(10'000, 2500);
}

} // namespace
} // namespace tests
