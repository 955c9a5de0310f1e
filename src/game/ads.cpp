// What the three ad placements pay, and the buttons that offer them.
#include "game/captions.h"
#include "game/game.h"

namespace game {
namespace {

// The 800 is spelled out in each language and is not taken from adCoins, so the two must be
// changed together.
constexpr Text coinsReady{"Получить 800 монет\nза просмотр рекламы", "Get 800 coins\nfor watching ads",
                          "Obtenha 800 moedas\npara assistir a anúncios", "Obtén 800 monedas\npor ver anuncios"};
constexpr Text energyReady{"Смотреть рекламу", "Watch ads", "Assistir anúncios", "Ver anuncios"};
constexpr Text secondsLeft{"{0} сек.", "{0} sec.", "{0} seg.", "{0} seg."};
constexpr Text collectNow{"Забрать награду\nза просмотр рекламы", "Get rewarded\nfor viewing ads",
                          "Colete sua recompensa\npor visualizar anúncios", "Recoge tu recompensa\npor ver anuncios"};
constexpr Text collectLater{"Забрать награду\nчерез {0} сек.", "Get rewarded\nin {0} sec.",
                            "Colete sua recompensa\nem {0} seg.", "Recoge tu recompensa\nen {0} seg."};

} // namespace

void Game::AdShow(AdType type) {
    // Noted before any branch, so that RewardAdRus() can still pay the right reward when no ad was
    // shown here.
    adType_ = type;
    if (!device_.network.reachable())
        Action6();
    else if (placements_[type].show())
        AdReward(type); // Paid for the showing, whether or not the player watches to the end.
    else
        Action8();
}

void Game::RewardAdRus() {
    if (adType_)
        AdReward(*adType_);
}

void Game::AdReward(AdType type) {
    switch (type) {
    case AdType::money:
        earn(coins(adCoins));
        break;
    case AdType::energy:
        // Sets a level instead of adding to it: 30 becomes 100, not 130.
        mirror(&Save::energy, fullEnergy);
        break;
    case AdType::memorial:
        // Emptied in the same step as it is paid, so a second reward adds 0 and the coins are no
        // longer owed.
        earn(coins(std::exchange(memorial.loot, 0)));
        break;
    }
    placements_[type].coolDown = AdPlacement::coolDownTime;
    Action1();
}

void Game::runCoolDowns(float frameTime) {
    const auto offer = [this](AdType type, scene::Button& button, scene::Label& label, const Text& ready,
                              const Text& waiting) {
        const Countdown& coolDown = placements_[type].coolDown;
        button.setEnabled(coolDown.over());
        // Both texts are given the seconds; the ready ones have no {0} and so show none.
        write(label, coolDown.over() ? ready : waiting, coolDown.whole());
    };
    offer(AdType::money, *ui.button_shop_action1, *ui.text_shop_action1.at(0), coinsReady, secondsLeft);
    offer(AdType::energy, *ui.button_rest_action1, *ui.text_rest_action1.at(2), energyReady, secondsLeft);

    scene::Button& collect = *ui.button_action[15];
    scene::Label& collectLabel = *ui.text_action[15].at(3);
    // Collecting after a win waits for the ad cool-down, but after a loss the same button is the
    // way out and must stay usable.
    if (memorial.result) {
        offer(AdType::memorial, collect, collectLabel, collectNow, collectLater);
    } else {
        collect.setEnabled(true);
        write(collectLabel, caption::leave);
    }

    // Runs after the offers, so a cool-down that ends in this call enables its button in the next.
    for (AdPlacement& placement : placements_.values)
        placement.coolDown.run(frameTime);
}

} // namespace game
