// The story's fights as a test plays them: each one's place in the story, its goal and what follows it, and a bout of
// taps on its buttons.
#pragma once

#include "tests/play.h"
#include "tools/fight_openings.h"

namespace tests {

/// A fight that has just opened. No time passes unless a test lets it.
class Bout : public Play {
public:
    Bout(const Save& save, game::Operation open) : Play(save), open_(open) { reopen(); }
    /// As it opens in play.
    explicit Bout(const tools::FightOpening& fight) : Bout(saveAs(fight.who, fight.progress), fight.open) {}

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

/// A story fight, opened as the story opens it.
struct StoryFight : tools::FightOpening {
    /// On each of its buttons.
    int goal;
    const char* afterWin;
    const char* afterLoss;
    game::Outcome loss;
};

constexpr StoryFight storyFight(std::size_t number, int goal, const char* afterWin, const char* afterLoss,
                                game::Outcome loss) {
    return {tools::fightOpenings[number], goal, afterWin, afterLoss, loss};
}

inline constexpr StoryFight storyFights[] = {
    storyFight(0, 4, "tovan_forest_win", "tovan_forest_lose", game::Outcome::lose),
    storyFight(2, 6, "dravo_terrain2", "Map3", game::Outcome::none),
    storyFight(3, 8, "tovan_win_grenmor", "tovan_lose_grenmor", game::Outcome::lose),
    storyFight(4, 6, "tovan_win_titan", "tovan_lose_titan", game::Outcome::lose),
    storyFight(6, 6, "selra_titan2", "Map4", game::Outcome::none),
    storyFight(7, 20, "grenmor_wall2", "Map2", game::Outcome::none),
    storyFight(8, 8, "tovan_win_roof", "Map4", game::Outcome::none),
    storyFight(9, 20, "selra_win_square", "Map4", game::Outcome::none),
    storyFight(10, 10, "pello_head2", "Map4", game::Outcome::none),
    storyFight(13, 8, "Story0", "Story0", game::Outcome::lose),
};

/// Whether someone fights for the player in sight in that target fight.
inline bool championed(std::size_t number) {
    constexpr std::array fights{0U, 2U, 3U, 4U, 6U, 8U};
    return std::ranges::find(fights, number) != fights.end();
}

/// The save with which that fight opens in play.
inline Save saveFor(const tools::FightOpening& fight) {
    return saveAs(fight.who, fight.progress);
}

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
            SCOPED_TRACE(fight.name() + (wins ? " won" : " lost"));
            Bout bout(saveFor(fight), fight.open);
            strike(bout, wins ? fight.goal : fight.goal - 1);
            bout.player().settle();
            see(fight, wins, bout);
        }
    }
}

} // namespace tests
