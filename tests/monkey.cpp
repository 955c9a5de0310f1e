/*
 * Plays with random input and throws once the game reaches a state that no player should meet.
 * Each round of `tapTimes` taps, may let time pass, interferes from outside and then checks the
 * balances and the way on. All choices draw on one generator, so an added or moved draw changes
 * the rest of a seeded run. The last sight, the last screen and their counters carry over between
 * rounds, which is how a standstill is noticed.
 */
#include "tests/monkey.h"

#include "game/config.h"

#include <fmt/format.h>

namespace tests {

// The floor is 0 or the starting debt: a save at -50 may stay there but not reach -51, while one
// at 500 may be spent down to 0.
Monkey::Monkey(Play& play, unsigned seed, bool restarts)
    : play_(play), random_(seed), restarts_(restarts), lowestMoney_(std::min(0, play.game().money)),
      lowestEnergy_(std::min(0, play.game().energy)), lowestCrystal_(std::min(0, play.game().crystal)) {}

void Monkey::tapTimes(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        tapSomething();
        letTimePass();
        meddle();
        const Game& game = play_.game();
        require(game.money >= lowestMoney_ && game.crystal >= lowestCrystal_ && game.energy >= lowestEnergy_,
                "a balance went into debt");
        checkWayOn();
    }
}

void Monkey::tapSomething() {
    const std::vector<scene::Button*> buttons = play_.player().buttons();
    // A stray tap lands anywhere on a 1280 x 720 view with its origin in the middle, so x runs
    // from -640 to 639. The cast comes before the subtraction because an unsigned number would
    // wrap below zero.
    if (buttons.empty() || chance(0.05))
        lastTap_ = {static_cast<float>(below(1280)) - 640, static_cast<float>(below(720)) - 360};
    else if (!chance(0.15)) // Otherwise the second half of a double tap.
        lastTap_ = scene::Scene::middleOf(*buttons.at(below(buttons.size())));
    play_.player().tapAt(lastTap_);
}

void Monkey::letTimePass() {
    // Values listed twice are drawn twice as often.
    constexpr std::array frames{0.0F, 0.016F, 0.016F, 0.1F, 0.1F, 0.2F, 0.4F, 0.4F, 0.5F, 1.0F};
    if (chance(0.8))
        play_.session().frame(chance(0.02) ? static_cast<float>(below(90)) : frames.at(below(frames.size())));
}

void Monkey::meddle() {
    if (chance(0.3))
        play_.player().type(chance(0.5) ? game::config::giftCodes.at(below(game::config::giftCodes.size())) : "12 34");
    play_.player().choose(below(6), below(7));
    if (chance(0.005))
        play_.sandbox.network.online = chance(0.7);
    if (chance(0.005))
        checkPause();
    if (restarts_ && chance(0.001)) {
        const Save before = play_.saved();
        play_.restart();
        require(static_cast<const Save&>(play_.game()) == before, "a restart changed the save");
    }
}

void Monkey::checkPause() {
    const Save saved = play_.saved();
    Save live = play_.game();
    // A finale only borrows its hero, and gorrik's step 4.
    live.player = saved.player;
    if (live.quest[gorrik] == 4)
        live.quest[gorrik] = saved.quest[gorrik];
    require(live == saved, "a pause lost progress");
}

std::string Monkey::sight() {
    tools::Player player = play_.player();
    std::string seen = player.screen();
    if (const scene::VideoPlayer* video = player.video())
        seen += " " + video->name();
    for (const std::string& text : player.texts())
        seen += " " + text;
    // Drops digits so that a running countdown does not pass for a change. Pictures and buttons
    // are added afterwards and keep theirs, since there a number tells one from another.
    std::erase_if(seen, [](char letter) { return letter >= '0' && letter <= '9'; });
    for (const std::string& picture : player.pictures())
        seen += " " + picture;
    for (const scene::Button* button : player.buttons())
        seen += " " + button->name();
    return seen;
}

void Monkey::checkWayOn() {
    // Far more taps than any screen needs before one of them leads on, or before its countdown ends.
    constexpr int patience = 400;
    std::string seen = sight();
    // Counts rounds in a row with the same sight; any change starts again from 0.
    tapsWithoutChange_ = seen == lastSight_ ? tapsWithoutChange_ + 1 : 0;
    lastSight_ = std::move(seen);
    require(tapsWithoutChange_ < patience, "there is no way on");
    // Random taps can dwell long in a shop, buying what they cannot afford, but not this long.
    constexpr int stay = 1200;
    std::string screen = play_.screen();
    tapsOnScreen_ = screen == lastScreen_ ? tapsOnScreen_ + 1 : 0;
    lastScreen_ = std::move(screen);
    require(tapsOnScreen_ < stay, "the screen is never left");
    if (chance(0.02)) {
        // A card game whose time has just run out needs a frame or two to show its result.
        for (int wait = 0; wait < 3 && play_.player().buttons().empty(); ++wait)
            play_.player().settle();
        require(!play_.player().buttons().empty(), "nothing takes a tap");
    }
}

void Monkey::require(bool holds, std::string_view what) {
    if (!holds)
        throw std::runtime_error(fmt::format("{} on {} at step {}: {}", what, play_.screen(), play_.game().next,
                                             game::toJson(play_.game())));
}

} // namespace tests
