#include "tests/monkey.h"

#include "game/config.h"

#include <fmt/format.h>

namespace tests {

void Monkey::tapTimes(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        tapSomething();
        letTimePass();
        meddle();
        const Game& game = play_.game();
        require(game.money >= 0 && game.crystal >= 0 && game.energy >= 0, "a balance is negative");
        checkWayOn();
    }
}

void Monkey::tapSomething() {
    const std::vector<scene::Button*> buttons = play_.player().buttons();
    if (buttons.empty() || chance(0.05))
        lastTap_ = {static_cast<float>(below(1280)) - 640, static_cast<float>(below(720)) - 360};
    else if (!chance(0.15)) // Otherwise the second half of a double tap.
        lastTap_ = scene::Scene::middleOf(*buttons.at(below(buttons.size())));
    play_.player().tapAt(lastTap_);
}

void Monkey::letTimePass() {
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
    if (chance(0.001)) {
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

void Monkey::checkWayOn() {
    // Far more taps than any screen needs before one of them leads on. Labels that count time do not count as change.
    constexpr int patience = 1500;
    std::string sight = fmt::format("{} {}", play_.screen(), play_.game().next);
    tapsWithoutChange_ = sight == lastSight_ ? tapsWithoutChange_ + 1 : 0;
    lastSight_ = std::move(sight);
    require(tapsWithoutChange_ < patience, "there is no way on");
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
