// The chapters and events: every line, the gates between the scenes, and the puzzles inside them.
#include "game/story/library.h"
#include "tests/play.h"

#include <fmt/format.h>

#include <functional>
#include <random>

namespace tests {
namespace {

using game::Mode;
using game::Outcome;
using game::Who;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Ties a screen name to the Game method that plays it and to the script it plays from. The name is
// also the button that is tapped to go on, and the name of the generated test.
struct Dialog {
    std::string screen;
    game::Operation step;
    const game::Script* script;
};

// Lists the chapters first and the events right after them, both by number. EveryScene uses
// positions in this list as its parameter, so the order has to be the same on each call.
std::vector<Dialog> allDialogs() {
    constexpr std::array chapters{&Game::Story0,  &Game::Story1,  &Game::Story2,  &Game::Story3,  &Game::Story4,
                                  &Game::Story5,  &Game::Story6,  &Game::Story7,  &Game::Story8,  &Game::Story9,
                                  &Game::Story10, &Game::Story11, &Game::Story12, &Game::Story13, &Game::Story14};
    constexpr std::array events{&Game::Event0,  &Game::Event1,  &Game::Event2, &Game::Event3, &Game::Event4,
                                &Game::Event5,  &Game::Event6,  &Game::Event7, &Game::Event8, &Game::Event9,
                                &Game::Event10, &Game::Event11, &Game::Event12};
    std::vector<Dialog> dialogs;
    // The library decides how many rows there are. If it grows past the arrays of methods above,
    // at() throws instead of leaving the new script untested.
    for (std::size_t number = 0; number < game::story::chapters.size(); ++number)
        dialogs.push_back({fmt::format("Story{}", number), chapters.at(number), game::story::chapters.at(number)});
    for (std::size_t number = 0; number < game::story::events.size(); ++number)
        dialogs.push_back({fmt::format("Event{}", number), events.at(number), game::story::events.at(number)});
    return dialogs;
}

/// Enters a chapter or an event as a place on a map or a cutscene would.
void enter(Play& play, std::string_view screen, int step = 0) {
    // Built on the first call and then shared by all tests in the process. The screen name must be
    // one from this list, because the search result is used without a check.
    static const std::vector<Dialog> dialogs = allDialogs();
    // The step has to be set before the method is called, since the method reads it to choose the
    // line to begin with.
    play.game().next = step;
    (play.game().*std::ranges::find(dialogs, screen, &Dialog::screen)->step)();
    play.player().settle();
}

/// The screen, or the name of the cutscene on it.
std::string whereabouts(Play& play) {
    // All cutscenes play on the one screen "Video", so the film's own name is needed to tell
    // "selra_scarf" from "selra_end".
    return play.screen() == "Video" ? play.player().video()->name() : play.screen();
}

// Zero times leaves the first line on the screen, which the staging rows with step 0 rely on.
void tapTimes(Play& play, std::string_view name, int times) {
    for (int done = 0; done < times; ++done)
        play.tap(name);
}

/// The portraits of a chapter, slot by slot.
std::vector<std::string> portraits(Play& play, std::size_t chapter) {
    // Has one name for each slot the chapter owns, so the length differs: three for Story0, two
    // for Story10 and Story11. A slot without a picture gives an empty string, and the expected
    // lists spell that out.
    std::vector<std::string> names;
    for (const scene::Image* portrait : play.game().ui.character_story.at(chapter))
        names.push_back(portrait->sprite().name);
    return names;
}

// Every line of the script.

/// Tries states that meet the scene's demands on progress until no earlier row gets in its way.
bool findStateFor(Game& game, const game::Script& script, const game::Scene& scene) {
    // The fixed seed gives the same sequence of states on each run, so a scene that was reached
    // once is reached again until the script or the game changes.
    std::seed_seq seed{1};
    std::minstd_rand random(seed);
    // Gives 0 up to limit - 1: below(14) is a progress from 0 to 13.
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // When the attempts run out the function returns false, and the caller counts the language as
    // one in which the scene could not be reached.
    for (int attempt = 0; attempt < 20'000; ++attempt) {
        game.player = game::characters.at(random() % game::characters.size());
        for (const Who who : game::characters)
            game.quest[who] = below(14);
        for (const game::Condition& condition : scene.when) {
            // Progress demands are narrow, so they are met by force and not left to luck: a random
            // 9 under a demand of 3 to 3 becomes 3. Demands that must not hold, and those on other
            // gauges, are left to the random values.
            if (condition.gauge.kind == game::Gauge::Kind::quest && condition.within) {
                int& progress = game.quest[condition.gauge.who];
                progress = std::clamp(progress, condition.least, condition.most);
            }
        }
        // The remaining gauges fall on both sides of the limits in the script: energy 0 to 59
        // around the 30 that training takes, wall kills 0 to 19 around the ten that Marrek's
        // finale waits for.
        game.energy = below(60);
        game.kill_vuveda[Mode::wall] = below(20);
        game.open[brul_titan] = below(2) == 1;
        game.open[grenmor_titan] = below(2) == 1;
        game.action_game = static_cast<Outcome>(below(3));
        game.story12.result = static_cast<Outcome>(below(3));
        game.pello_q1 = below(4);
        game.pello_q2 = below(4);
        // Compares addresses, because the game must choose this very row and not another with the
        // same content. On success the game keeps the state that was found, and the caller plays
        // the scene from it.
        if (game.sceneOf(script) == &scene)
            return true;
    }
    return false;
}

// Gives the text as the screen should show it. The feminine form is for a heroine in Russian and
// comes before the loot is filled in. The 700 has to match the loot that expectEveryLine puts into
// the game.
std::string wording(const game::Line& line, const game::Text& text, Who hero, Language language) {
    if (line.feminineRussian && language == Language::rus && game::heroines.contains(hero))
        return line.feminineRussian;
    return line.tellsLoot ? fmt::format(fmt::runtime(text[language]), 700) : std::string(text[language]);
}

// Walks through one scene and compares the screen with the script line by line. The game must
// already be in a state in which this scene is chosen, which is what findStateFor leaves behind.
void expectEveryLine(Play& play, const Dialog& dialog, const game::Scene& scene, Language language) {
    const Who hero = play.game().played();
    play.game().loot = 700;
    enter(play, dialog.screen, scene.from);
    for (const game::Line& line : scene.lines) {
        // A line that starts a cutscene is met on the "Video" screen, the others on the dialog's
        // own. This is an ASSERT because after a wrong turn the comparisons that follow would mean
        // nothing.
        ASSERT_EQ(play.screen(), line.startsVideo ? "Video" : dialog.screen);
        const std::vector<std::string> texts = play.player().texts();
        if (line.text) {
            // The script uses a placeholder for whoever is being played. It is replaced by the
            // hero here, so the name on the screen is that of the character and not of the
            // placeholder.
            EXPECT_THAT(texts, Contains(game::nameOf(line.speaker == played ? hero : line.speaker)[language]));
            EXPECT_THAT(texts, Contains(wording(line, *line.text, hero, language)));
        }
        for (const game::Text& answer : line.answers)
            EXPECT_THAT(texts, Contains(answer[language]));

        // The last line is read but not tapped away, since that tap would end the scene and lead
        // to another screen. The address is compared because two lines may have the same content.
        if (&line == &scene.lines.back())
            break;
        // There are three ways onward. A cutscene is skipped, the camp menu is left through its
        // training button, and any other line is tapped away. The menu has to be tried before the
        // plain tap, as it waits for a choice.
        if (line.startsVideo) {
            play.tap("SkipVideo");
        } else if (play.canTap("Story0_training")) {
            play.game().energy = 0; // Only the tired hear what follows the camp menu.
            play.tap("Story0_training");
        } else {
            play.tap(dialog.screen);
        }
    }
}

// The parameter is a position in allDialogs(), so one test covers one chapter or event with all
// its scenes.
class EveryScene : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryScene, CanBeReachedAndShowsAllItsLinesInEachLanguage) {
    const Dialog dialog = allDialogs().at(GetParam());
    for (const game::Scene& scene : dialog.script->scenes) {
        // The distance from the first scene is the row number in the script, which tells a failure
        // in the third row from one in the fourth.
        SCOPED_TRACE(fmt::format("row {}", &scene - dialog.script->scenes.data()));
        int languagesPlayed = 0;
        for (const Language language : game::languages) {
            // Each language gets a game of its own, so nothing carries over from the run before.
            // Tovan at 5 is just a valid start: findStateFor replaces the player and the progress.
            Play play(saveAs(tovan, 5));
            // The language has to be set before the search for a state, because in the pantry it
            // helps to decide which row is chosen.
            play.game().lang = language;
            if (findStateFor(play.game(), *dialog.script, scene)) {
                ++languagesPlayed;
                expectEveryLine(play, dialog, scene, language);
            }
        }
        // Only the pantry has rows that depend on the language.
        EXPECT_GE(languagesPlayed, dialog.screen == "Story12" ? 1 : 4) << "an earlier row shadows this one";
    }
}

// The range leaves out its end, so it runs from 0 to the last position. The name generator turns a
// position back into a screen name, and a failure reads Story7 and not a bare number.
INSTANTIATE_TEST_SUITE_P(Story, EveryScene, testing::Range<std::size_t>(0, allDialogs().size()),
                         [](const auto& row) { return allDialogs().at(row.param).screen; });

// The gates.

struct State {
    // The outcome of a fight is held beside the save and not in it, so expectVisits has to hand it
    // to the game separately and compare it separately.
    Save save;
    Outcome outcome = Outcome::none;
};
using Change = std::function<void(State&)>;

// Returns a function that sets one character's progress when it is applied. It captures by value,
// so it can be stored in a row and used long after this call. The same helper serves for what is
// given and for what is written.
Change at(Who who, int progress) {
    return [=](State& state) { state.save.quest[who] = progress; };
}
Change energy(int amount) {
    return [=](State& state) { state.save.energy = amount; };
}
// Sets the count and does not add to it. A row that starts with kills(Mode::city, 9) and expects
// one more has to say kills(Mode::city, 10).
Change kills(Mode mode, int count) {
    return [=](State& state) { state.save.kill_vuveda[mode] = count; };
}
// Says whether the hunt of a mode is open. Event11 turns it on for the wall, and Marrek's finale
// in Story13 turns it off again.
Change hunting(Mode mode, bool on) {
    return [=](State& state) { state.save.mode_vuveda[mode] = on; };
}
Change owns(Who titan) {
    return [=](State& state) { state.save.open[titan] = true; };
}
void asPello(State& state) {
    state.save.player = pello;
}
void won(State& state) {
    state.outcome = Outcome::win;
}
void lost(State& state) {
    state.outcome = Outcome::lose;
}
// Stands among the writes of a row that begins with won or lost: the scene uses up the outcome, so
// that the next dialog does not react to the same fight again.
void forgotten(State& state) {
    state.outcome = Outcome::none;
}

// One visit to a place: who comes and with what progress, what else is true beforehand, how many
// taps the talk takes, where it leads and what it changes.
struct Visit {
    Who who;
    int progress;
    std::vector<Change> given;
    /// Until the dialog box is gone or gives way to a menu.
    int taps;
    // A screen name, or the name of a cutscene as whereabouts() gives it.
    std::string_view then;
    // What the visit changes in the state. Left empty, it demands that the save stays exactly as
    // it was.
    std::vector<Change> writes{};
};

// Plays each row in a game of its own. One State serves twice: with the given changes it is the
// start, and with the writes laid on top it becomes the expected end. For Tovan at 0 on the
// training field, that is the same save with his progress at 1.
void expectVisits(std::string_view screen, const std::vector<Visit>& visits) {
    for (const Visit& visit : visits) {
        SCOPED_TRACE(fmt::format("{}, row {}: {} at {}", screen, &visit - visits.data(), game::keyOf(visit.who),
                                 visit.progress));
        State state{saveAs(visit.who, visit.progress)};
        for (const Change& change : visit.given)
            change(state);
        Play play(state.save);
        play.game().action_game = state.outcome;

        enter(play, screen);
        // Some visits lead away without a word, as Bretta's at 5 does from the wall to Map5. No
        // dialog is open then, so the count is 0 and readOn is not called.
        EXPECT_EQ(play.screen() == screen ? play.readOn() : 0, visit.taps);
        EXPECT_EQ(whereabouts(play), visit.then);

        for (const Change& change : visit.writes)
            change(state);
        // Compares whole saves, so a change that the row does not name fails too. The game in
        // memory and the save it stored are both checked, since progress could reach one and not
        // the other.
        EXPECT_EQ(game::toJson(play.game()), game::toJson(state.save));
        EXPECT_EQ(game::toJson(play.saved()), game::toJson(state.save));
        EXPECT_EQ(play.game().action_game, state.outcome);
        // Back on a map the step has to be 0, or the next place would open in the middle of its
        // scene. Rows that end elsewhere may keep a step to go on from.
        EXPECT_TRUE(play.game().next == 0 || !visit.then.starts_with("Map"));
    }
}

// Rows that end on Story0 after two taps have reached the camp menu. Gorrik at 0 comes three
// times: without an outcome he is sent to Fight13, a win moves him to 1, and a defeat leaves him
// at 0 to try again.
TEST(Gates, TrainingField) {
    expectVisits("Story0", {
                               {tovan, 0, {}, 10, "Map0", {at(tovan, 1)}},
                               {tovan, 2, {}, 1, "Map0"},
                               {tovan, 3, {}, 5, "Story11"},
                               {tovan, 4, {}, 1, "Map0"},
                               {tovan, 5, {}, 2, "Story0"},
                               {pello, 0, {}, 2, "Story0"},
                               {pello, 1, {}, 5, "Map0", {at(pello, 2)}},
                               {pello, 2, {}, 2, "Story0"},
                               {selra, 0, {}, 2, "Story0"},
                               {bretta, 0, {}, 14, "Map0", {at(bretta, 1)}},
                               {bretta, 1, {}, 2, "Story0"},
                               {tamsk, 1, {}, 2, "Story0"},
                               {tamsk, 2, {}, 8, "Map0", {at(tamsk, 3)}},
                               {tamsk, 3, {}, 2, "Story0"},
                               {marrek, 0, {}, 9, "Map0", {at(marrek, 1)}},
                               {marrek, 1, {}, 2, "Story0"},
                               {gorrik, 0, {}, 12, "Fight13"},
                               {gorrik, 0, {won}, 1, "Map0", {forgotten, at(gorrik, 1)}},
                               {gorrik, 0, {lost}, 3, "Map0", {forgotten}},
                               {gorrik, 1, {}, 2, "Story0"},
                               {lisset, 0, {}, 18, "Map0", {at(lisset, 1)}},
                               {lisset, 1, {}, 2, "Story0"},
                               {hamrik, 0, {}, 2, "Story0"},
                               {hamrik, 1, {}, 6, "Map0", {at(hamrik, 2)}},
                               {hamrik, 2, {}, 2, "Story0"},
                           });
}

// Selra at 1 moves on when Pello has 6, Tovan 5 and Bretta 4. Each of the next three rows lowers
// one of these by one and gets the shorter talk with no change, which proves that all three count.
TEST(Gates, DiningRoom) {
    expectVisits("Story1", {
                               {tovan, 1, {}, 13, "Map0", {at(tovan, 2)}},
                               {tovan, 2, {}, 3, "Map0"},
                               {tovan, 3, {}, 4, "Map0"},
                               {tovan, 4, {}, 22, "Map0", {at(tovan, 5)}},
                               {tovan, 5, {}, 5, "Map0"},
                               {pello, 2, {}, 1, "Map0"},
                               {pello, 3, {}, 3, "Story1"},
                               {pello, 4, {}, 1, "Map0"},
                               {pello, 5, {at(tovan, 2)}, 2, "Map0"},
                               {pello, 5, {at(tovan, 3)}, 20, "Map0", {at(pello, 6)}},
                               {pello, 6, {at(tovan, 3)}, 1, "Map0"},
                               {selra, 1, {at(pello, 6), at(tovan, 5), at(bretta, 4)}, 11, "Map0", {at(selra, 2)}},
                               {selra, 1, {at(pello, 5), at(tovan, 5), at(bretta, 4)}, 5, "Map0"},
                               {selra, 1, {at(pello, 6), at(tovan, 4), at(bretta, 4)}, 5, "Map0"},
                               {selra, 1, {at(pello, 6), at(tovan, 5), at(bretta, 3)}, 5, "Map0"},
                               {selra, 2, {at(pello, 6), at(tovan, 5), at(bretta, 4)}, 1, "Map0"},
                               {bretta, 1, {}, 11, "Map0", {at(bretta, 2)}},
                               {bretta, 2, {}, 1, "Map0"},
                               {bretta, 3, {at(pello, 3)}, 4, "Map0"},
                               {bretta, 3, {at(pello, 4)}, 1, "Story12"},
                               {bretta, 4, {at(pello, 4)}, 1, "Map0"},
                               {tamsk, 0, {}, 6, "Map0", {at(tamsk, 1)}},
                               {tamsk, 1, {}, 1, "Map0"},
                               {marrek, 0, {}, 1, "Map0"},
                               {gorrik, 0, {}, 1, "Map0"},
                               {gorrik, 1, {}, 11, "Map0", {at(gorrik, 2)}},
                               {gorrik, 2, {}, 1, "Map0"},
                               {hamrik, 0, {}, 14, "Map0", {at(hamrik, 1)}},
                               {hamrik, 1, {}, 1, "Map0"},
                           });
}

// Bretta's row at 2 needs Pello at 2 as well and moves both to 3, so neither can get ahead of the
// other. Tamsk at 1 goes to the exam on Action9, and its outcome decides whether he gets to 2.
TEST(Gates, ClassRoomAndGraduation) {
    expectVisits("Story2", {
                               {tovan, 2, {}, 4, "Map0", {at(tovan, 3)}},
                               {tovan, 4, {}, 1, "Map0"},
                               {tovan, 5, {}, 1, "Story2"},
                               {pello, 0, {}, 20, "Map0", {at(pello, 1)}},
                               {pello, 2, {}, 1, "Story2"},
                               {pello, 3, {}, 3, "Map0"},
                               {pello, 4, {at(bretta, 3)}, 1, "Map0"},
                               {pello, 4, {at(bretta, 4)}, 4, "Map0", {at(pello, 5)}},
                               {pello, 5, {at(bretta, 4)}, 1, "Story2"},
                               {selra, 0, {}, 6, "selra_scarf"},
                               {selra, 1, {}, 1, "Story2"},
                               {bretta, 1, {at(pello, 2)}, 1, "Story2"},
                               {bretta, 2, {at(pello, 1)}, 1, "Story2"},
                               {bretta, 2, {at(pello, 2)}, 13, "Map0", {at(bretta, 3), at(pello, 3)}},
                               {tamsk, 0, {}, 1, "Story2"},
                               {tamsk, 1, {}, 4, "Action9"},
                               {tamsk, 1, {won}, 6, "Map0", {forgotten, at(tamsk, 2)}},
                               {tamsk, 1, {lost}, 5, "Map0", {forgotten}},
                               {tamsk, 2, {}, 1, "Story2"},
                               {lisset, 0, {}, 1, "Story2"},
                           });
    // Story3 stops at a cutscene with nothing written yet. The progress comes after the film,
    // which GoesOnAfterACutsceneInMidScene follows to the end.
    expectVisits("Story3", {{selra, 2, {}, 7, "selra_end"}});
}

// Tovan at 6 needs Dravo at 1 to meet the cutscene, and Marrek at 1 needs both Tamsk at 3 and
// Bretta at 4. Rows that end on a film expect no change, since the change follows the skip.
TEST(Gates, Lane) {
    expectVisits("Story4", {
                               {tovan, 6, {at(dravo, 0)}, 5, "Map2"},
                               {tovan, 6, {at(dravo, 1)}, 6, "tovan_lane"},
                               {tovan, 7, {at(dravo, 1)}, 1, "Map2"},
                               {marrek, 1, {at(tamsk, 3), at(bretta, 4)}, 8, "Map2", {at(marrek, 2)}},
                               {marrek, 1, {at(tamsk, 2), at(bretta, 4)}, 1, "Map2"},
                               {marrek, 1, {at(tamsk, 3), at(bretta, 3)}, 1, "Map2"},
                               {marrek, 2, {at(tamsk, 3), at(bretta, 4)}, 1, "Map2"},
                               {dravo, 0, {}, 8, "dravo_lane"},
                           });
}

// The rows stand on both sides of the limit: 29 energy turns Dravo back, 30 lets him through. His
// progress goes from 2 to 3 on the way into Action3, and neither a win nor a defeat there moves it
// again.
TEST(Gates, CaptainsCamp) {
    expectVisits("Story5", {
                               {dravo, 1, {energy(30)}, 1, "Map3"},
                               {dravo, 2, {energy(29)}, 4, "Map3"},
                               {dravo, 2, {energy(30)}, 3, "Action3", {at(dravo, 3)}},
                               {dravo, 3, {energy(29)}, 1, "Map3"},
                               {dravo, 3, {energy(30)}, 1, "Action3"},
                               {dravo, 3, {won}, 2, "Map3", {forgotten}},
                               {dravo, 3, {lost}, 1, "Map3", {forgotten}},
                           });
    expectVisits("Story6", {
                               {dravo, 1, {}, 5, "dravo_terrain"},
                               {dravo, 1, {won}, 3, "Map3", {forgotten, at(dravo, 2)}},
                               {dravo, 2, {}, 2, "Story6"},
                           });
}

// Marrek's cutscene needs Tovan at 10 or later: 10 and 13 pass, 9 does not. His own progress,
// Tamsk's and Bretta's are each tried one short as well. Hamrik needs both Dravo at 1 and the
// titan, and is tried with either one lacking.
TEST(Gates, Wall) {
    expectVisits("Story7", {
                               {tovan, 6, {}, 3, "Map2"},
                               {tovan, 7, {}, 11, "tovan_wall", {at(tovan, 8)}},
                               {tovan, 8, {}, 11, "tovan_wall"},
                               {tovan, 9, {}, 21, "Map2", {at(tovan, 10), hunting(Mode::city, true)}},
                               {tovan, 10, {}, 1, "Map2"},
                               {bretta, 5, {}, 0, "Map5"},
                               {bretta, 6, {}, 1, "Map2"},
                               {tamsk, 4, {}, 0, "Map5"},
                               {tamsk, 5, {}, 1, "Map2"},
                               {marrek, 2, {at(tamsk, 3), at(bretta, 4), at(tovan, 10)}, 0, "marrek_wall"},
                               {marrek, 2, {at(tamsk, 3), at(bretta, 4), at(tovan, 13)}, 0, "marrek_wall"},
                               {marrek, 2, {at(tamsk, 2), at(bretta, 4), at(tovan, 10)}, 1, "Map2"},
                               {marrek, 2, {at(tamsk, 3), at(bretta, 3), at(tovan, 10)}, 1, "Map2"},
                               {marrek, 2, {at(tamsk, 3), at(bretta, 4), at(tovan, 9)}, 1, "Map2"},
                               {marrek, 1, {at(tamsk, 3), at(bretta, 4), at(tovan, 10)}, 1, "Map2"},
                               {marrek, 3, {}, 0, "Map5"},
                               {marrek, 4, {}, 1, "Map2"},
                               {hamrik, 2, {at(dravo, 0), owns(grenmor_titan)}, 2, "Map2"},
                               {hamrik, 2, {at(dravo, 1)}, 2, "Map2"},
                               {hamrik, 2, {at(dravo, 1), owns(grenmor_titan)}, 1, "grenmor_wall"},
                               {hamrik, 3, {at(dravo, 1), owns(grenmor_titan)}, 1, "Map2"},
                           });
}

// Lisset at 2 follows the same pattern as Marrek at the wall: Gorrik, Hamrik and Tovan are each
// tried one short, and Tovan at 13 shows that 10 is a lower limit and not an exact value.
TEST(Gates, RoofsSquareAndHeadquarters) {
    expectVisits("Story8", {
                               {tovan, 12, {}, 3, "tovan_roof"},
                               {selra, 6, {}, 14, "selra_roof"},
                               {lisset, 1, {}, 10, "Map4", {at(lisset, 2)}},
                               {hamrik, 2, {}, 7, "Map2", {at(hamrik, 3)}},
                           });
    expectVisits("Story9", {
                               {selra, 5, {}, 1, "Map4"},
                               {selra, 7, {}, 3, "selra_square"},
                               {selra, 8, {}, 1, "Map4"},
                           });
    expectVisits("Story10", {
                                {pello, 9, {}, 1, "Map4"},
                                {pello, 10, {}, 7, "pello_head"},
                                {gorrik, 3, {}, 0, "Map6"},
                                {gorrik, 5, {}, 1, "Map4"},
                                {hamrik, 4, {}, 0, "Map6"},
                                {hamrik, 5, {}, 1, "Map4"},
                                {lisset, 2, {at(gorrik, 2), at(hamrik, 3), at(tovan, 10)}, 0, "lisset_head"},
                                {lisset, 2, {at(gorrik, 2), at(hamrik, 3), at(tovan, 13)}, 0, "lisset_head"},
                                {lisset, 2, {at(gorrik, 1), at(hamrik, 3), at(tovan, 10)}, 1, "Map4"},
                                {lisset, 2, {at(gorrik, 2), at(hamrik, 2), at(tovan, 10)}, 1, "Map4"},
                                {lisset, 2, {at(gorrik, 2), at(hamrik, 3), at(tovan, 9)}, 1, "Map4"},
                                {lisset, 3, {}, 0, "Map6"},
                                {lisset, 4, {}, 1, "Map4"},
                            });
}

// A win moves Tovan on when he is at 3 and changes nothing at 5, so a later fight cannot set his
// progress back to 4. A defeat at 3 leads straight into Fight0 again. In the rows with an outcome
// it is used up.
TEST(Gates, Forest) {
    expectVisits("Story11", {
                                {tovan, 3, {}, 3, "Fight0"},
                                {tovan, 3, {won}, 9, "Map0", {forgotten, at(tovan, 4)}},
                                {tovan, 3, {lost}, 5, "Fight0", {forgotten}},
                                {tovan, 5, {won}, 3, "Map0", {forgotten}},
                                {pello, 3, {at(tovan, 3), lost}, 2, "Map0", {forgotten}},
                            });
}

// A win adds one kill to the count of its own mode, with no stop at ten: 9 becomes 10 and 10
// becomes 11. A defeat uses up the outcome and leaves the count alone, and a visit without an
// outcome changes nothing.
TEST(Gates, OnlyAWonHuntCountsAKill) {
    expectVisits("Story8", {
                               {tovan, 11, {won}, 2, "Map4", {forgotten, kills(Mode::city, 1)}},
                               {pello, 7, {won, kills(Mode::city, 9)}, 2, "Map4", {forgotten, kills(Mode::city, 10)}},
                               {selra, 4, {won, kills(Mode::city, 10)}, 2, "Map4", {forgotten, kills(Mode::city, 11)}},
                               {tovan, 11, {lost}, 1, "Map4", {forgotten}},
                               {pello, 7, {lost}, 1, "Map4", {forgotten}},
                               {selra, 4, {lost}, 1, "Map4", {forgotten}},
                               {pello, 7, {}, 1, "Map4"},
                           });
    expectVisits("Story13", {
                                {bretta, 5, {won}, 3, "Map5", {forgotten, kills(Mode::wall, 1)}},
                                {tamsk, 4, {won, kills(Mode::wall, 10)}, 3, "Map5", {forgotten, kills(Mode::wall, 11)}},
                                {bretta, 5, {lost}, 2, "Map5", {forgotten}},
                                {tamsk, 4, {lost}, 1, "Map5", {forgotten}},
                                {tamsk, 4, {}, 1, "Map5"},
                            });
    expectVisits("Story14", {
                                {gorrik, 3, {won}, 2, "Map6", {forgotten, kills(Mode::headquarters, 1)}},
                                {lisset, 3, {won}, 2, "Map6", {forgotten, kills(Mode::headquarters, 1)}},
                                {hamrik, 4, {won}, 3, "Map6", {forgotten, kills(Mode::headquarters, 1)}},
                                {gorrik, 3, {lost}, 2, "Map6", {forgotten}},
                                {lisset, 3, {lost}, 2, "Map6", {forgotten}},
                                {hamrik, 4, {lost}, 2, "Map6", {forgotten}},
                                {gorrik, 3, {}, 1, "Map6"},
                            });
}

// With nine wall kills Marrek is turned away after one tap, with ten his finale plays. A finale
// closes the hunt and moves all three of its hunters on, so none of them is left at a step whose
// hunt is over.
TEST(Gates, FinalesCloseTheirModeAndMarreksWaitsForTenKills) {
    expectVisits("Story13", {
                                {marrek, 3, {hunting(Mode::wall, true), kills(Mode::wall, 9)}, 1, "Map5"},
                                {marrek,
                                 3,
                                 {hunting(Mode::wall, true), kills(Mode::wall, 10)},
                                 20,
                                 "Map2",
                                 {hunting(Mode::wall, false), at(marrek, 4), at(bretta, 6), at(tamsk, 5)}},
                            });
    expectVisits("Story14", {
                                {gorrik,
                                 4,
                                 {hunting(Mode::headquarters, true)},
                                 6,
                                 "Map4",
                                 {hunting(Mode::headquarters, false), at(gorrik, 5), at(lisset, 4), at(hamrik, 5)}},
                            });
}

// The events join the other gates together, so their results have to fit the rows of the chapters.
// Event2, for one, leaves Tovan at 9 on Story7, which is where the row for 9 in the wall test
// begins.
TEST(Gates, Events) {
    expectVisits("Event0", {{tovan, 8, {at(hamrik, 2)}, 1, "Map2"}, {tovan, 8, {at(hamrik, 3)}, 2, "Fight3"}});
    expectVisits("Event1", {{tovan, 10, {won}, 3, "Map4", {forgotten, at(tovan, 11), at(pello, 7), at(selra, 4)}}});
    expectVisits("Event2", {{tovan, 8, {won}, 2, "Story7", {forgotten, at(tovan, 9)}}});
    // The end of the city hunt: it closes the mode and moves Tovan, Pello and Selra on together,
    // though Selra is the one being played.
    expectVisits("Event3", {{selra,
                             4,
                             {won, hunting(Mode::city, true)},
                             4,
                             "Map4",
                             {forgotten, at(tovan, 12), at(pello, 8), at(selra, 5), hunting(Mode::city, false)}}});
    expectVisits("Event4", {{hamrik, 2, {won}, 1, "Story8", {forgotten}}});
    // The change here is in who is played and not in progress: Pello takes over from Tovan, and
    // the cutscene that follows belongs to him at 8.
    expectVisits("Event5", {{tovan, 12, {at(pello, 8)}, 2, "tovan_fight_roof", {asPello}}});
    expectVisits("Event6", {{pello, 8, {won}, 1, "Map2", {forgotten, at(tovan, 13), at(pello, 9), at(selra, 6)}}});
    expectVisits("Event7", {{selra, 6, {}, 9, "Map4", {at(selra, 7)}}});
    // Without the titan Selra is sent back to the map with nothing changed, and with it the same
    // event leads to Fight9.
    expectVisits("Event8", {{selra, 7, {}, 5, "Map4"}, {selra, 7, {owns(brul_titan)}, 4, "Fight9"}});
    expectVisits("Event9", {{selra, 7, {won}, 2, "Map4", {forgotten, at(selra, 8), at(pello, 10)}}});
    expectVisits("Event10", {{pello, 10, {won}, 8, "Map4", {forgotten}}});
    expectVisits(
        "Event11",
        {{marrek, 2, {}, 24, "Map5", {hunting(Mode::wall, true), at(marrek, 3), at(bretta, 5), at(tamsk, 4)}}});
    expectVisits(
        "Event12",
        {{lisset, 2, {}, 8, "Map6", {hunting(Mode::headquarters, true), at(gorrik, 3), at(lisset, 3), at(hamrik, 4)}}});
}

// Thoughts.

/// Each who may take the speaking pose for a line: the played character's lines go to everyone whom the scene is for.
std::vector<Who> posedFor(const game::Scene& scene, const game::Line& line) {
    // A line that names its figure concerns that one alone. What follows is for lines that belong
    // to whoever is played.
    if (line.posed != played)
        return {line.posed};
    // An empty list in the scene means that it is for everyone, so all characters are returned.
    // Otherwise those named in it are.
    std::vector<Who> people;
    std::ranges::copy_if(game::characters, std::back_inserter(people),
                         [&](Who who) { return scene.who.empty() || scene.who.contains(who); });
    return people;
}

TEST(Thoughts, AreMarkedSoAndNobodyThinksWithAnOpenMouth) {
    Play play;
    const game::Refs& ui = play.game().ui;
    for (const Dialog& dialog : allDialogs()) {
        for (const game::Scene& scene : dialog.script->scenes) {
            for (const game::Line& line : scene.lines) {
                // Nobody hears a thought, and the script writes it in parentheses. Making up one's mind over a
                // menu is thinking too.
                const std::string_view english = line.text ? (*line.text)[Language::eng] : "";
                // A line without text that still poses somebody is a menu being thought over.
                const bool ponders = !line.text && line.posed != Who::nobody;
                // Both parentheses are required, so a spoken line with a remark in brackets at one
                // end does not count as a thought.
                const bool thought = (english.starts_with('(') && english.ends_with(')')) || ponders;
                // Comparing two truths checks both directions at once: a thought without the
                // thinking pose fails, and so does the thinking pose on a spoken line.
                EXPECT_EQ(line.face == game::Pose::thinking, thought) << dialog.screen << ": " << english;
                if (!thought)
                    continue;
                // A figure without a drawing for a pose may be given the speaking one in its
                // place. Equal names would therefore mean a thought with an open mouth, for anyone
                // who can be on the screen with this line.
                for (const Who who : posedFor(scene, line)) {
                    EXPECT_NE(ui.sprite(who, game::Pose::thinking).name, ui.sprite(who, game::Pose::speaking).name)
                        << dialog.screen << ": " << game::keyOf(who) << " has no thinking face for " << english;
                }
            }
        }
    }
}

// Cries of shock.

TEST(Shock, EveryCryOfAlarmShowsAFaceOfAlarmAndNobodyIsStartledWithoutCryingOut) {
    // A line that asks and exclaims at once ("?!" in Russian) is a cry of shock or alarm, unless it is an angry
    // one. These are the angry ones, which keep the speaking face, frown and fist.
    const std::vector<std::string_view> rebukes{
        "I never asked for a nanny!",
        "Why do you think about what you want?!",
        "How are you going to fight the titans if you can't beat a mannequin?!",
        "How should I know?! Do I look like a general?",
    };
    // Collects the rebukes that are found, to be compared with the whole list at the end.
    std::vector<std::string_view> rebukesMet;
    Play play;
    const game::Refs& ui = play.game().ui;
    for (const Dialog& dialog : allDialogs()) {
        for (const game::Scene& scene : dialog.script->scenes) {
            for (const game::Line& line : scene.lines) {
                if (!line.text)
                    continue;
                const std::string_view russian = (*line.text)[Language::rus];
                const std::string_view english = (*line.text)[Language::eng];
                const bool cries = russian.find("?!") != std::string_view::npos;
                // Rebukes are found by their exact English wording. A reworded line drops out of
                // the exception, counts as a cry of alarm and fails on its speaking face.
                const bool angry = cries && std::ranges::find(rebukes, english) != rebukes.end();
                if (angry) {
                    rebukesMet.push_back(english);
                    EXPECT_EQ(line.face, game::Pose::speaking) << dialog.screen << ": " << english;
                } else if (cries) {
                    // Where fear outweighs the surprise, the anguished face says it.
                    EXPECT_THAT(line.face, testing::AnyOf(game::Pose::startled, game::Pose::anguished))
                        << dialog.screen << ": " << english << " is a cry of alarm";
                }
                // From here on the check runs the other way, from the face to the text. It asks
                // for less than above: a startled line needs an exclamation mark in Russian, not
                // the full "?!".
                if (line.face != game::Pose::startled)
                    continue;
                EXPECT_NE(russian.find('!'), std::string_view::npos)
                    << dialog.screen << ": " << english << " cries out nothing";
                // As with thoughts, an equal name would mean that the figure shows its speaking
                // face in place of a startled one.
                for (const Who who : posedFor(scene, line)) {
                    EXPECT_NE(ui.sprite(who, game::Pose::startled).name, ui.sprite(who, game::Pose::speaking).name)
                        << dialog.screen << ": " << game::keyOf(who) << " has no startled face for " << english;
                }
            }
        }
    }
    // Each rebuke is still in the script, word for word, so that the list cannot excuse a line it no longer names.
    EXPECT_THAT(rebukesMet, testing::UnorderedElementsAreArray(rebukes));
}

// The dialog machine.

/// Who stands in each portrait slot of a chapter at one of its steps.
struct Staging {
    Who who;
    int progress;
    std::size_t chapter;
    // Counts the taps after the scene has opened, so 0 is the first line.
    int step;
    // In slot order, with an empty string where nobody stands.
    std::vector<std::string> portraits;
};

void expectStaging(
    std::span<const Staging> rows, const std::function<void(Save&)>& prepare = [](Save&) {}) {
    // A new game for each row, so no portrait can be left over from the row before. The
    // preparation runs before the game starts, because the save is what the game is built from.
    for (const Staging& row : rows) {
        Save save = saveAs(row.who, row.progress);
        prepare(save);
        Play play(save);
        const std::string screen = fmt::format("Story{}", row.chapter);
        enter(play, screen);
        tapTimes(play, screen, row.step);
        EXPECT_EQ(portraits(play, row.chapter), row.portraits) << screen << ", step " << row.step;
    }
}

// The rows follow changes within a scene as well as single pictures. Between steps 10 and 11 at
// the wall Tovan and Selra swap roles and the guard leaves his slot, which has to become empty.
TEST(Dialog, TheSpeakerSpeaksAndTheRestListen) {
    const Staging rows[] = {
        {tovan, 0, 0, 0, {"cast/tovan_listening", "", "cast/instructor_speaking"}},
        {tovan, 0, 0, 2, {"cast/tovan_speaking", "", "cast/instructor_listening"}},
        {lisset, 1, 0, 2, {"cast/lisset_thinking", "", "cast/instructor_listening"}}, // Over the camp menu.
        {gorrik, 0, 0, 6, {"cast/gorrik_speaking", "", "cast/tovan_listening"}},
        {gorrik, 0, 0, 9, {"cast/gorrik_listening", "cast/lisset_speaking", "cast/tovan_listening"}},
        {tovan, 4, 1, 18, {"cast/tovan_speaking", "", "cast/fennick_listening"}},
        {tovan, 4, 1, 20, {"", "", ""}},
        {pello, 4, 2, 1, {"cast/pello_speaking", "", "cast/bretta_listening_ham"}},
        {pello, 4, 2, 2, {"cast/pello_listening", "", "cast/bretta_speaking_ham"}},
        {tovan, 9, 7, 10, {"cast/tovan_listening", "cast/selra_speaking", "cast/guard2_listening"}},
        {tovan, 9, 7, 11, {"cast/tovan_speaking", "cast/selra_listening", ""}},
    };
    // Pello's talk with Bretta at 4 in the class room needs her at 4 too. The other rows get the
    // same save, and their scenes do not depend on it.
    expectStaging(rows, [](Save& save) { save.quest[bretta] = 4; });
}

// Pairs of rows from one scene show that a special face lasts for its own line: Pello is anguished
// at step 0 in headquarters and listens with his usual face at step 1.
TEST(Dialog, ALineShowsTheFaceItAsksForOfThoseWhoHaveOne) {
    const Staging rows[] = {
        {selra, 7, 9, 0, {"cast/selra_anguished"}},
        {pello, 10, 10, 0, {"cast/pello_anguished", "cast/marrek_listening"}},
        {pello, 10, 10, 1, {"cast/pello_listening", "cast/marrek_speaking"}},
        {selra, 6, 8, 0, {"cast/selra_anguished", "", "cast/pello_listening"}},
        // Her grief for Tovan is a thought: the mouth stays shut.
        {selra, 6, 8, 8, {"cast/selra_thinking", "", "cast/pello_listening"}},
        {selra, 6, 8, 12, {"cast/selra_speaking", "", "cast/pello_listening"}},
        {tovan, 12, 8, 2, {"cast/tovan_listening", "", "cast/pello_speaking"}},
        // The rest line is a thought of whoever is played.
        {bretta, 5, 13, 0, {"cast/bretta_thinking", "", ""}},
        {marrek, 3, 13, 0, {"cast/marrek_thinking", "", ""}},
        {tovan, 3, 11, 0, {"cast/tovan_thinking", ""}},
        {tovan, 2, 2, 0, {"cast/tovan_glad", "", "cast/pello_listening"}},
        {tovan, 2, 2, 3, {"cast/tovan_speaking", "", "cast/pello_listening"}},
        // A cry of shock, wide-eyed with the jaw dropped, and the next line said as ever.
        {tovan, 7, 7, 0, {"cast/tovan_startled", "cast/tamsk_listening", "cast/bretta_listening"}},
        {tovan, 7, 7, 1, {"cast/tovan_speaking", "cast/tamsk_listening", "cast/bretta_listening"}},
    };
    expectStaging(rows);

    // Only Tovan has a glad face: anyone else would say such a line with their speaking one.
    Play play;
    // Compares the sprites themselves: for Selra the request for a glad face has to give the very
    // sprite of the speaking one.
    EXPECT_EQ(play.game().ui.sprite(selra, game::Pose::glad), play.game().ui.sprite(selra, game::Pose::speaking));
}

TEST(Dialog, HastyTapsLoseNoStepAndLeaveNobodyFadedOut) {
    Play play(saveAs(tovan, 4));
    // One tap on the map opens the scene and 22 read it through, as the dining room gate counts
    // them. They go to the player without waiting for anything to settle, so a tap swallowed by an
    // animation would leave the scene unfinished.
    for (int tap = 0; tap < 23; ++tap)
        ASSERT_TRUE(play.player().tap("Story1"));
    EXPECT_EQ(play.screen(), "Map0");

    // Opens the place again after the rush, to see whether a fade that was cut short has left its
    // mark.
    play.tap("Story1");
    // Climbs from the portrait to the root, since a parent that is still faded would dim the
    // portrait even if its own opacity were 1.
    for (const scene::Node* node = play.game().ui.character_story[1][0]; node; node = node->parent())
        EXPECT_EQ(node->get(scene::Property::opacity), 1);
}

TEST(Dialog, ASceneLeftOnItsLastLineStartsOver) {
    Play play(saveAs(tovan, 1));
    // The first of the 13 taps opens the scene from the map, so twelve are left to read with. The
    // whole scene takes 13, which leaves it on its last line.
    tapTimes(play, "Story1", 13);
    play.restart();
    play.tap("Story1");
    // The full count again: the restart keeps neither the step nor any progress, so the scene is
    // played from its first line.
    EXPECT_EQ(play.readOn(), 13);
}

TEST(Dialog, ACallThatNoSceneAnswersLeavesTheScreenAsItWas) {
    struct Case {
        const char* why;
        game::Who who;
        int step;
        std::string lang;
    };
    // Three ways to find no scene: a character who has none here, step 2 of a scene with a single
    // line, and a language code that differs from a known one by a capital letter.
    for (const Case& call : {Case{"nobody's scene", dravo, 0, "eng"}, Case{"past the end of a scene", pello, 2, "eng"},
                             Case{"an unknown language", pello, 0, "Eng"}}) {
        Play play(saveAs(pello, 1));
        enter(play, "Story1");
        play.tap("Story1"); // Pello's only line, and back to the map.
        // Taken once the map is back. The later comparisons show whether the call that finds no
        // scene has touched the texts or the portraits.
        const std::vector<std::string> before = play.player().texts();
        const std::vector<std::string> faces = portraits(play, 1);

        play.game().player = call.who;
        // The language goes through the reader of saves, the way an edited save would bring it in.
        // The doubled braces are escapes of the format, so the text becomes {"lang":"Eng"}.
        play.game().lang = game::fromJson(fmt::format(R"({{"lang":"{}"}})", call.lang))->save.lang;
        enter(play, "Story1", call.step);
        EXPECT_EQ(play.screen(), "Map0") << call.why;
        EXPECT_EQ(play.player().texts(), before) << call.why;
        EXPECT_EQ(portraits(play, 1), faces) << call.why;
        // The step stays as it was asked for, because no scene was there to use it up.
        EXPECT_EQ(play.game().next, call.step) << call.why;
    }
}

TEST(Dialog, AnEndThatLeadsNowhereOpensTheHubRatherThanTheSceneAgain) {
    // Tovan's fall hands the story to Pello for his cutscene on the roof, which an edited save may not have him at.
    Save save = saveAs(tovan, 12);
    save.quest[pello] = 3;
    Play play(save);
    enter(play, "Event5");
    EXPECT_EQ(play.readOn(), 2);
    // The handover to Pello still takes place and is saved, but at 3 the roof is not for him. The
    // row for Event5 with Pello at 8 shows the usual way into the cutscene.
    EXPECT_EQ(play.screen(), "Action1");
    EXPECT_EQ(play.saved().player, game::Keyed<game::Who>(pello));
}

TEST(Dialog, GoesOnAfterACutsceneInMidScene) {
    Save save = saveAs(selra, 0);
    // Not needed by Selra's scenes: it is for the lane at the end of this test, where Tovan at 6
    // meets his cutscene only once Dravo is at 1.
    save.quest[dravo] = 1;
    Play play(save);
    play.tap({"HandlerLeave", "Story2"});
    play.readOn();
    // The skip has to bring back the dialog on the line after the film, and the progress is not
    // written until the remaining seven taps are done.
    play.tap("SkipVideo");
    EXPECT_TRUE(play.shows("It's clear..."));
    EXPECT_EQ(play.readOn(), 7);
    EXPECT_EQ(play.saved().quest[selra], 1);

    play.game().quest[selra] = 2;
    enter(play, "Story3");
    play.readOn();
    play.tap("SkipVideo");
    EXPECT_TRUE(play.shows("Finally I reached my goal!"));
    EXPECT_EQ(play.readOn(), 2);
    EXPECT_EQ(play.screen(), "Map0");
    EXPECT_EQ(play.saved().quest[selra], 3);
    // Selra's finale also brings Tovan to 6, which is the progress the lane below asks of him.
    EXPECT_EQ(play.saved().quest[tovan], 6);

    // In the lane no line follows: the skip ends the scene.
    play.game().player = tovan;
    enter(play, "Story4");
    play.readOn();
    // Still 6 while the film is on: the progress belongs to the end of the scene, and here the
    // skip is that end.
    EXPECT_EQ(play.saved().quest[tovan], 6);
    play.tap("SkipVideo");
    EXPECT_EQ(play.screen(), "Map2");
    EXPECT_EQ(play.saved().quest[tovan], 7);
}

TEST(Dialog, TheInstructorAddressesWomenInTheFeminineInRussian) {
    for (const Who who : {tovan, pello, selra, bretta, tamsk, marrek, gorrik, lisset, hamrik}) {
        SCOPED_TRACE(game::keyOf(who));
        // Spelled out by name and not taken from game::heroines, so a mistake in that set would be
        // noticed here.
        const bool woman = who == selra || who == bretta || who == lisset;
        Save save = saveAs(who, 5);
        save.lang = Language::rus;
        // One short of the 30 that training takes, so the instructor refuses and says the line
        // that depends on gender.
        save.energy = 29;
        Play play(save);
        // Leaves the opening screen, enters the camp, taps twice to reach its menu and then asks
        // for training.
        play.tap({"HandlerLeave", "Story0", "Story0", "Story0", "Story0_training"});
        EXPECT_TRUE(play.shows(woman ? "Ты слишком устала для тренировки." : "Ты слишком устал для тренировки."));
        EXPECT_EQ(play.readOn(), 2);
        EXPECT_EQ(play.screen(), "Map0");

        // With a win in hand the forest shows the praise for beating the mannequin, a second line
        // with a feminine form.
        play.game().action_game = Outcome::win;
        enter(play, "Story11");
        EXPECT_TRUE(play.shows(woman ? "Ты отлично справилась с манекеном..." : "Ты отлично справился с манекеном..."));
    }
}

TEST(Dialog, FreeTimeOffersTheCardGameAndTheWayOut) {
    Play play(saveAs(marrek, 0));
    play.tap({"HandlerLeave", "Story2"});
    // Goes to the player directly and does not settle, so that the moment in which the menu is
    // still moving can be looked at.
    play.player().tap("Story2");
    EXPECT_THAT(play.player().buttons(), testing::IsEmpty());
    play.player().settle();
    EXPECT_THAT(play.player().texts(), ElementsAre("Mini-game", "Leave"));

    // Leaves through the menu's map button and comes back. The scene has to begin with its
    // question again, not with the menu that was left open.
    play.tap({"Map0", "Story2"});
    EXPECT_THAT(play.player().texts(), testing::UnorderedElementsAre("Marrek Ostvall", "What should I do..."));
    play.tap({"Story2", "Action15"});
    EXPECT_EQ(play.screen(), "Action15");
}

// The persuasion of the guard.

TEST(Persuasion, OnlyTheScoutsReportSendsTheGuardAway) {
    // The first index is the pretext and the second the detail, both in the order of the menu
    // buttons. The pair that works is 1 and 0: the titans are close, the scouts have arrived.
    const std::array<std::array<std::string, 3>, 3> details{{
        {"Head hurts", "Leg hurts", "Arm hurts"},
        {"Scouts have arrived", "I heard a conversation", "I saw titans"},
        {"I got robbed", "It's not enough", "I gave everything"},
    }};
    // One game for all nine, the right pair last: a failure must leave nothing behind.
    Play play(saveAs(pello, 3));
    play.tap("HandlerLeave");
    // The orders 0, 2, 1 and 2, 1, 0 put that pair at the very end. A success changes Pello's
    // progress and closes the scene, so any attempt after it would find no guard to persuade.
    for (const std::size_t pretext : {0U, 2U, 1U}) {
        for (const std::size_t detail : {2U, 1U, 0U}) {
            SCOPED_TRACE(details.at(pretext).at(detail));
            play.tap("Story1");
            EXPECT_EQ(play.readOn(), 3);
            EXPECT_THAT(play.player().texts(), IsSupersetOf({"Guard", "I feel bad", "Vuveda are close", "I'm hungry"}));
            play.tap(fmt::format("Story1_menu{}", pretext));
            EXPECT_EQ(play.readOn(), 2);
            EXPECT_THAT(play.player().texts(), IsSupersetOf(details.at(pretext)));
            play.tap(fmt::format("Story1_menu{}", detail));
            EXPECT_EQ(play.readOn(), 3);
            EXPECT_EQ(play.screen(), "Map0");
            // Eight pairs leave the saved progress at 3 and the ninth raises it to 4. A right
            // detail under a wrong pretext, or the reverse, is not enough.
            EXPECT_EQ(play.saved().quest[pello], pretext == 1 && detail == 0 ? 4 : 3);
        }
    }
}

TEST(Persuasion, NothingTakesATapWhileTheMenuMoves) {
    Play play(saveAs(pello, 3));
    // Opens the talk and reads two of its lines. The next tap on Story1, the first one in the
    // loop, is the one that brings the menu in.
    play.tap({"HandlerLeave", "Story1", "Story1", "Story1"});
    // The first tap makes the menu come and the second makes it go. Both are looked at before
    // settling, when no button may answer.
    for (const char* name : {"Story1", "Story1_menu1"}) {
        ASSERT_TRUE(play.player().tap(name));
        EXPECT_THAT(play.player().buttons(), testing::IsEmpty());
        play.player().settle();
    }
    // After the choice the dialog box takes the taps again and the menu none, so a pretext cannot
    // be chosen twice.
    EXPECT_FALSE(play.canTap("Story1_menu1"));
    EXPECT_TRUE(play.canTap("Story1"));
}

// The exam.

TEST(Exam, OneWrongAnswerFailsItAndEachAttemptStartsBlank) {
    // The right answer for each of the six parts, in the order of the parts.
    constexpr std::array<std::size_t, 6> key{4, 3, 6, 1, 2, 5};
    Play play(saveAs(tamsk, 1));
    play.tap("HandlerLeave");
    // Seven attempts: in the first six one part after another is wrong, and in the last wrong
    // equals 6, which matches no part, so all are right. Tamsk stays at 1 until then, which lets
    // him sit the exam again.
    for (std::size_t wrong = 0; wrong <= key.size(); ++wrong) {
        const bool allRight = wrong == key.size();
        play.tap("Story2");
        play.readOn();
        // Six prompts mean that none of the answers from the failed attempt before are still
        // filled in.
        EXPECT_EQ(std::ranges::count(play.player().texts(), "Pick an answer"), 6);
        // The wrong answer is the one just before the right one: 3 instead of 4 for the first
        // part. The other five are right, so a single mistake has to be enough to fail.
        for (std::size_t part = 0; part < key.size(); ++part)
            ASSERT_TRUE(play.player().choose(part, part == wrong ? key.at(part) - 1 : key.at(part)));
        play.tap("Action9_check");
        EXPECT_EQ(play.shows("You failed your exam again!"), !allRight);
        play.readOn();
        EXPECT_EQ(play.saved().quest[tamsk], allRight ? 2 : 1);
    }
}

TEST(Exam, FollowsALanguageChosenAfterTheLaunch) {
    Play play(saveAs(tamsk, 1));
    // The language is changed on the opening screen of a running game, so texts of the exam that
    // were set at the launch would still be in the old one.
    play.tap({"Setting_spa", "HandlerLeave", "Story2"});
    play.readOn();
    // Answering one part puts both kinds of text on the screen: the name of a chosen answer and
    // the prompt of the parts that are still open.
    play.player().choose(0, 4);
    EXPECT_THAT(play.player().texts(), IsSupersetOf({"Examen: las piezas del KVL", "Nombra cada pieza numerada.",
                                                     "Mecanismo de gas", "Elige una respuesta"}));
}

// The meat search.

Save guardLuredAway(Language language = Language::eng) {
    // Bretta at 3 and Pello at 4 are what the dining room asks for before it leads her on to
    // Story12.
    Save save = saveAs(bretta, 3);
    save.quest[pello] = 4;
    save.lang = language;
    return save;
}

TEST(MeatSearch, FindingTheMeatStopsTheClockAndAdvancesBretta) {
    // The picture on the last line depends on the language, so one language of each kind is
    // played.
    for (const Language language : {Language::eng, Language::rus}) {
        Play play(guardLuredAway(language));
        play.tap({"HandlerLeave", "Story1", "Story1"});
        play.player().wait(8);
        ASSERT_TRUE(play.player().tap("Game_win"));
        EXPECT_THAT(play.player().buttons(), testing::IsEmpty());
        // Eight seconds before the find and three after it go past the nine of the search. If the
        // clock were still running, the guard would come and the progress would not be saved.
        play.player().wait(3);
        EXPECT_FALSE(play.canTap("Game_win"));
        // A thought: her mouth shut, and over the ham she hugs it, eyes closed, in full light.
        EXPECT_EQ(play.game().ui.character_story[12][0]->sprite(),
                  scene::Sprite{language == Language::rus ? "cast/bretta_thinking" : "cast/bretta_listening_ham"});
        EXPECT_EQ(play.readOn(), 1);
        EXPECT_EQ(play.screen(), "Map0");
        EXPECT_EQ(play.saved().quest[bretta], 4);
    }
}

TEST(MeatSearch, IsLostAfterNineSecondsAndCanBePlayedAgain) {
    Play play(guardLuredAway());
    play.tap("HandlerLeave");
    // Held across both attempts: the second search has to set the same label back to 10.
    const scene::Label& clock = *play.game().story12.text_timer;
    for (int attempt = 0; attempt < 2; ++attempt) {
        play.tap("Story1");
        play.player().tap("Story1");
        // The search begins when the clock appears. Going frame by frame finds that moment closely
        // enough to time the seconds that follow, and checks that nothing can be tapped before it.
        while (!play.game().story12.object_timer->visible()) {
            ASSERT_THAT(play.player().buttons(), testing::IsEmpty());
            play.player().wait(tools::frameTime);
        }
        EXPECT_EQ(clock.text(), "10");
        // 89 ticks of a tenth are 8.9 seconds: the clock shows 1, and the meat can still be taken.
        for (int tick = 0; tick < 89; ++tick) {
            // The dialog box must not take taps during the search, or a hasty tap would move the
            // scene on.
            ASSERT_FALSE(play.game().story12.next->clickable());
            play.player().wait(0.1);
        }
        EXPECT_EQ(clock.text(), "1");
        EXPECT_TRUE(play.canTap("Game_win"));
        EXPECT_LT(scene::Scene::middleOf(*play.game().story12.next).y, -460) << "the box hides the shelves";

        // Goes to 9.1 seconds, just past the limit, where the guard has to be on the screen.
        play.player().wait(0.2);
        EXPECT_TRUE(play.shows("Hey! How did you get here?!"));
        EXPECT_TRUE(play.showsPicture("cast/guard_startled"));
        play.player().settle();
        // Once everything has settled the meat is out of reach, so a lost search cannot still be
        // won.
        EXPECT_FALSE(play.canTap("Game_win"));
        EXPECT_EQ(play.readOn(), 3);
        // Bretta is still at 3, which is what lets the second attempt start from the dining room
        // in the same way.
        EXPECT_EQ(play.saved().quest[bretta], 3);
    }
}

} // namespace
} // namespace tests
