// The story's fights as a test plays them: each one's place in the story, its goal and what follows it, and a bout of
// taps on its buttons.
#pragma once

#include "tests/play.h"

namespace tests {

/// A fight that has just opened. No time passes unless a test lets it.
class Bout : public Play {
public:
    Bout(const Save& save, game::Operation open) : Play(save), open_(open) { reopen(); }

    void reopen() {
        (game().*open_)();
        player().settle();
    }
    scene::Button* button(const std::string& role) { return player().button(screen() + role); }
    void hit(int times, const std::string& role = "Click") {
        for (int count = 0; count < times; ++count)
            ASSERT_TRUE(player().tap(screen() + role)) << "after " << count << " hits";
    }
    bool on() { return button("Click") != nullptr; }
    scene::Vec2 target() { return button("Click") ? button("Click")->position() : throw std::runtime_error("over"); }
    /// Still on just before that time, and over just after it.
    void expectTimeOutAfter(float seconds) {
        session().frame(seconds - 0.02F);
        EXPECT_TRUE(on());
        session().frame(0.04F);
        EXPECT_FALSE(on());
    }
    /// Lets the fight run out, taps the sword, and answers the cutscene or the screen that it opens.
    std::string close() {
        player().settle();
        EXPECT_TRUE(player().tap(screen() + "Result"));
        return player().video() ? player().video()->name() : screen();
    }

private:
    game::Operation open_;
};

struct StoryFight {
    const char* name;
    game::Operation open;
    game::Who who;
    int progress;
    /// On each of its buttons.
    int goal;
    const char* afterWin;
    const char* afterLoss;
    game::Outcome loss;
};

inline constexpr StoryFight storyFights[] = {
    {"Fight0", &Game::Fight0, tovan, 3, 4, "tovan_forest_win", "tovan_forest_lose", game::Outcome::lose},
    {"Fight2", &Game::Fight2, dravo, 1, 6, "dravo_terrain2", "Map3", game::Outcome::none},
    {"Fight3", &Game::Fight3, tovan, 8, 8, "tovan_win_grenmor", "tovan_lose_grenmor", game::Outcome::lose},
    {"Fight4", &Game::Fight4, tovan, 10, 6, "tovan_win_titan", "tovan_lose_titan", game::Outcome::lose},
    {"Fight6", &Game::Fight6, selra, 4, 6, "selra_titan2", "Map4", game::Outcome::none},
    {"Fight7", &Game::Fight7, hamrik, 2, 20, "grenmor_wall2", "Map2", game::Outcome::none},
    {"Fight8", &Game::Fight8, pello, 8, 8, "tovan_win_roof", "Map4", game::Outcome::none},
    {"Fight9", &Game::Fight9, selra, 7, 20, "selra_win_square", "Map4", game::Outcome::none},
    {"Fight10", &Game::Fight10, pello, 10, 10, "pello_head2", "Map4", game::Outcome::none},
    {"Fight13", &Game::Fight13, gorrik, 0, 8, "Story0", "Story0", game::Outcome::lose},
};

inline void strike(Bout& bout, int times) {
    if (bout.button("Click2"))
        bout.hit(times, "Click2");
    bout.hit(times);
}

/// Fights each story fight to its verdict, won by the goal and lost one hit short of it, and shows `see` the screen
/// once it is still.
template <class See>
void forEachVerdict(See see) {
    for (const StoryFight& fight : storyFights) {
        for (const bool wins : {true, false}) {
            SCOPED_TRACE(std::string(fight.name) + (wins ? " won" : " lost"));
            Bout bout(saveAs(fight.who, fight.progress), fight.open);
            strike(bout, wins ? fight.goal : fight.goal - 1);
            bout.player().settle();
            see(fight, wins, bout);
        }
    }
}

} // namespace tests
