/*
 * Runs a timed pairs game on sliding panels. ShowInfo() clears the table and brings in the info
 * panel, HideInfo() brings in the clock, and beginRun() unlocks the cards once the clock has
 * arrived. A click turns a card and ends in judge(), which compares it with the waiting one. Wins
 * and losses are first noted in state_; the next FrameUpdate() passes them to endRun(), which sets
 * loot and shows the result panel. From there Result() deals another level and Reward() goes to
 * collect the coins.
 */
#include "game/action/action15.h"

#include "game/game.h"

#include <numeric>

namespace game::panel {
namespace {

using scene::Ease;
using scene::Property;

struct Level {
    std::size_t pairs;
    float seconds;
    int loot;
};

// A level uses twice as many cards as pairs, so the last one takes all 24. The loot is the whole
// prize for getting this far, not an addition: winning the first two levels is worth 1000, not
// 1500.
constexpr std::array<Level, 3> levels{{{6, 30, 500}, {8, 40, 1000}, {12, 60, 1500}}};
constexpr std::size_t lastLevel = levels.size() - 1;

constexpr float slideTime = 2;
constexpr float quarterTurnTime = 0.2F;
constexpr float faceDown = 0;
constexpr float edgeOn = 90;
constexpr float faceUp = 180;

constexpr Text defeat{"Поражение!\nВаша награда: {0} монет.\n\nХотите сыграть ещё раз?",
                      "Defeat!\nYour reward: {0} coins.\n\nWant to play again?",
                      "Derrota!\nSua recompensa: {0} moedas.\n\nQuer jogar de novo?",
                      "¡Derrotar!\nTu recompensa: {0} monedas.\n\n¿Quieres volver a jugar?"};
constexpr Text victory{
    "Победа!\nВаша награда: {0} монет.\n\nХотите продолжить игру, чтобы увеличить награду?",
    "Victory!\nYour reward: {0} coins.\n\nDo you want to continue playing to increase your reward?",
    "Vitória!\nSua recompensa: {0} moedas.\n\nQuer continuar jogando para aumentar sua recompensa?",
    "¡Victoria!\nTu recompensa: {0} monedas.\n\n¿Quieres seguir jugando para aumentar tu recompensa?"};
constexpr Text lastVictory{"Победа!\nВаша награда: {0} монет.\n\nПришло время забрать награду!",
                           "Victory!\nYour reward: {0} coins.\n\nIt's time to collect your reward!",
                           "Vitória!\nSua recompensa: {0} moedas.\n\nÉ hora de receber sua recompensa!",
                           "¡Victoria!\nTu recompensa: {0} monedas.\n\n¡Es hora de cobrar tu recompensa!"};
constexpr Text goOn{"Продолжить игру", "Continue game", "Continuar jogo", "Continua el juego"};
constexpr Text completed{"Игра успешно пройдена", "Game completed successfully", "Jogo concluído com sucesso",
                         "Juego completado con éxito"};
constexpr Text startAgain{"Начать заново", "Start again", "Comece de novo", "Empezar de nuevo"};

} // namespace

void Action15::StartUp() {
    state_ = State::end;
    afresh_ = false;
    for (const Slider& panel :
         {object_info, object_timer, object_result, object_level1, object_level2[0], object_level2[1]})
        park(panel);
    for (scene::Button* card : item) {
        tweens_.cancel(*card);
        card->set(Property::turn, faceDown);
        card->setSprite(sprite_fone);
    }
    faceUp_ = {};
    Item_false();
    setLevel(0);
}

void Action15::FrameUpdate(float frameTime) {
    print(*text_timer, "{0}", timer_.whole());
    // A result is handled before the clock is looked at, so a last pair found in time still wins.
    // Time is taken off after the test below, so a run is lost on the frame after the clock runs
    // out.
    if (state_ == State::win || state_ == State::lose) {
        endRun(state_ == State::win);
    } else if (state_ == State::on && timer_.over()) {
        Item_false();
        state_ = State::lose;
    } else if (state_ == State::on) {
        timer_.run(frameTime);
    }
}

void Action15::ShowInfo() {
    StartUp();
    if (owes()) {
        offerOwedCoins();
        return;
    }
    lock(button_info);
    slideIn(object_info, [this] { unlock(button_info); });
}

void Action15::HideInfo() {
    lock(button_info);
    slideOut(object_info);
    slideIn(object_timer, [this] { beginRun(); });
}

void Action15::ExitGame() {
    StartUp();
    script_.Map0();
}

void Action15::Result() {
    // After offerOwedCoins() the level is 0 but result is still true, so without this the next run
    // would start at level 1 with the old coins still owed. Clearing both gives the coins up and
    // starts at level 0.
    if (std::exchange(afresh_, false)) {
        result = false;
        loot = 0;
    }
    if (result && level_ == lastLevel)
        return;
    lock(std::array{button_result, button_reward});
    setLevel(result ? level_ + 1 : 0);
    slideLevelPanels();
    slideOut(object_result);
    slideIn(object_timer, [this] { beginRun(); });
    Restart();
}

void Action15::Reward() {
    StartUp();
    // StartUp() leaves result and loot alone, so this still tells how the last run ended.
    if (result)
        script_.AdShowMemorial();
    else
        script_.Map0();
}

void Action15::setLevel(std::size_t level) {
    level_ = level;
    timer_ = Countdown(levels.at(level).seconds);
    RandomValue();
}

void Action15::beginRun() {
    point_ = 0;
    // A run lost on time can leave a card waiting, and it must not be matched against the new
    // deal.
    waiting_.reset();
    state_ = State::on;
    Item_true();
}

void Action15::endRun(bool won) {
    state_ = State::end;
    result = won;
    // A loss wipes what earlier levels earned: after winning 500 on the first level, losing on the
    // second leaves 0.
    loot = won ? levels.at(level_).loot : 0;
    const bool allWon = won && level_ == lastLevel;
    if (won) {
        script_.write(*text_message, allWon ? lastVictory : victory, loot);
        script_.write(*text_result, allWon ? completed : goOn);
    } else {
        script_.write(*text_message, defeat, loot);
        script_.write(*text_result, startAgain);
    }
    button_result->setEnabled(!allWon);
    button_result->lock();
    button_reward->unlock();
    slideIn(object_result, [this] { button_result->unlock(); });
    slideOut(object_timer);
}

// The player went to collect and could not (no network, say): the coins wait here, with both ways on.
void Action15::offerOwedCoins() {
    afresh_ = true;
    script_.write(*text_message, lastVictory, loot);
    script_.write(*text_result, startAgain);
    button_result->setEnabled(true);
    button_result->lock();
    button_reward->unlock();
    slideIn(object_result, [this] { button_result->unlock(); });
}

void Action15::RandomValue() {
    // Each list holds every pair value once and is shuffled on its own, so a value lies on one
    // even and one odd card. With six pairs, a 4 at indexEven_[1] and at indexOdd_[5] makes cards
    // 2 and 11 a pair.
    for (std::vector<std::size_t>* values : {&indexEven_, &indexOdd_}) {
        values->resize(levels.at(level_).pairs);
        std::iota(values->begin(), values->end(), 0);
        random_.shuffle(*values);
    }
}

std::size_t Action15::valueOf(std::size_t card) const {
    return (card % 2 == 0 ? indexEven_ : indexOdd_).at(card / 2);
}

void Action15::Item_true() const {
    // judge() also calls this right after the winning pair, when the cards must stay locked.
    if (state_ == State::on)
        unlock(item);
}

void Action15::Click_item(std::size_t card) {
    // Marked at the click, not at the end of the turn, so that Restart() also finds a card that
    // was still turning when time ran out.
    faceUp_.at(card) = true;
    Item_false();
    scene::Button& button = *item.at(card);
    // The picture changes at 90 degrees, when the card is seen edge on and the swap does not show.
    tweens_.start(button, Property::turn, edgeOn, quarterTurnTime, Ease::in, [this, card, &button] {
        button.setSprite(sprite_item.at(valueOf(card)));
        tweens_.start(button, Property::turn, faceUp, quarterTurnTime, Ease::out, [this, card] { judge(card); });
    });
}

void Action15::judge(std::size_t card) {
    if (state_ != State::on)
        return; // The clock ran out while the card turned: that run is over, and a late pair does not win it.
    // The waiting card is taken out first, so that, match or not, the next click opens a new turn.
    const std::optional<std::size_t> first = std::exchange(waiting_, std::nullopt);
    if (!first) {
        waiting_ = card;
    } else if (valueOf(*first) == valueOf(card)) {
        Click_final();
    } else {
        turnBack(card);
        turnBack(*first);
    }
    Item_true();
}

void Action15::Click_final() {
    if (++point_ == levels.at(level_).pairs)
        state_ = State::win;
}

void Action15::turnBack(std::size_t card) {
    faceUp_.at(card) = false;
    scene::Button& button = *item.at(card);
    tweens_.start(button, Property::turn, edgeOn, quarterTurnTime, Ease::in, [this, &button] {
        button.setSprite(sprite_fone);
        tweens_.start(button, Property::turn, faceDown, quarterTurnTime, Ease::out);
    });
}

void Action15::Restart() {
    for (std::size_t card = 0; card < cardCount; ++card) {
        if (faceUp_.at(card))
            turnBack(card);
    }
}

void Action15::slideLevelPanels() {
    const auto slide = [this](const Slider& panel, std::size_t fromLevel) {
        // Level 0 slides all three panels out, level 1 brings in the first and level 2 all three,
        // so a restart after a loss also clears the extra cards away.
        if (level_ >= fromLevel)
            slideIn(panel);
        else
            slideOut(panel);
    };
    slide(object_level1, 1);
    for (const Slider& panel : object_level2)
        slide(panel, 2);
}

// The cards' panels fade as they slide, because the side ones are parked on the wood beside the felt. The others
// are parked above the screen and stay opaque, so that the board never shows through their text.

void Action15::slideIn(const Slider& panel, scene::Tweens::Handler arrived) {
    panel.node->show();
    if (panel.fades)
        tweens_.start(*panel.node, Property::opacity, 1, slideTime / 4, Ease::out);
    tweens_.start(*panel.node, panel.axis, panel.shown, slideTime, Ease::out, std::move(arrived));
}

void Action15::slideOut(const Slider& panel) {
    if (panel.fades)
        tweens_.start(*panel.node, Property::opacity, 0, slideTime, Ease::in);
    // Hidden only on arrival, so that the slide itself is seen.
    tweens_.start(*panel.node, panel.axis, panel.parked, slideTime, Ease::inOut, [node = panel.node] { node->hide(); });
}

void Action15::park(const Slider& panel) {
    // The slide must stop first, or it would go on moving the panel after the jump to its parked
    // place.
    tweens_.cancel(*panel.node);
    panel.node->set(panel.axis, panel.parked);
    panel.node->set(Property::opacity, panel.fades ? 0 : 1);
    panel.node->hide();
}

} // namespace game::panel
