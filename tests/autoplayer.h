// A player who knows the story, and plays it from wherever it stands to its end by taps alone.
#pragma once

#include "tests/play.h"

#include <random>
#include <set>

namespace tests {

class Autoplayer {
public:
    Autoplayer(Play& play, Language language) : play_(play), language_(language) {}

    /// The chance that the game is quit and launched again instead of a tap.
    double restartChance = 0;
    /// Called before every tap, with the button's name.
    std::function<void(std::string_view)> beforeTap = [](std::string_view) {};
    /// Called after every tap.
    std::function<void()> watch = [] {};

    void playToTheEnd();

    int restarts() const { return restarts_; }
    /// Every screen and cutscene that has been on view.
    const std::set<std::string>& seen() const { return seen_; }

private:
    struct Step;
    struct Interrupted {};

    void take(const Step& step);
    void hunt(game::Mode mode, game::Who hunter, std::initializer_list<std::string_view> route);

    void tapHastily(std::string_view name);
    void tap(std::initializer_list<std::string_view> names);
    void playOut();
    void fight();
    void goToHub();

    void become(game::Who who);
    void unlockTitan(game::Who titan, int price);
    void equip(game::Who who);
    void earn(int coins);
    void watchAd(const std::string& panel, std::string_view button);
    void playCards();

    Game& game() { return play_.game(); }

    Play& play_;
    Language language_;
    std::mt19937 random_{7};
    int restarts_ = 0;
    std::set<std::string> seen_;
};

/// Wins a level of the card game by remembering every sticker that it has seen.
void findAllPairs(tools::Player player);

} // namespace tests
