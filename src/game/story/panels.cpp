/*
 * Panels change in two halves: a `_start` method shows what is coming and locks the buttons, and
 * its `_end` hides what has gone and unlocks those that may be used next. The halves must
 * therefore run in pairs and in order, or buttons stay locked. The meat search adds a clock:
 * `Timer_start` sets it going, `FrameUpdate` runs it down, and a win or a loss both end in
 * `finish`, which hands control back to the script.
 */
#include "game/story/panels.h"

#include "game/game.h"

namespace game::panel {
namespace {

/// While a menu and the dialog box change places, neither takes a tap.
void slideIn(scene::Node& coming, const Buttons& menuButtons, scene::Button& next) {
    coming.show();
    lock(menuButtons);
    next.lock();
}

void slidOut(scene::Node& gone, const Buttons& menuButtons, scene::Button& next) {
    gone.hide();
    unlock(menuButtons);
    next.unlock();
}

} // namespace

void ShopChapter::Story_start() const {
    show(std::array{characters, dialog});
    hide(std::array{menu, shop, lack});
}

void ShopChapter::Show_start() const {
    slideIn(*menu, buttons_menu, *next);
}

void ShopChapter::Show_end() const {
    slidOut(*dialog, buttons_menu, *next);
}

void ShopChapter::Hide_start() const {
    slideIn(*dialog, buttons_menu, *next);
}

void ShopChapter::Hide_end() const {
    slidOut(*menu, buttons_menu, *next);
}

void ShopChapter::Show2_start() const {
    shop->show();
    lock(buttons_shop);
}

void ShopChapter::Show2_end() const {
    hide(std::array{characters, menu});
    unlock(buttons_shop);
}

void ShopChapter::Lack_start() const {
    lack->show();
    lock(buttons_shop);
}

void ShopChapter::Lack_end() const {
    lack->hide();
    unlock(buttons_shop);
}

void ShopChapter::Hide2_start() const {
    characters->show();
    // The shop is locked too: the second half of a double tap must not buy whatever slides under the finger.
    slideIn(*dialog, buttons_shop, *next);
}

void ShopChapter::Hide2_end() const {
    slidOut(*shop, buttons_shop, *next);
}

void Story1::Menu_start() const {
    slideIn(*object_menu, button_menu, *next);
}

void Story1::Menu_end() const {
    // `next` stays locked while the answers are open; `Menu2_end` releases it.
    unlock(button_menu);
}

void Story1::Menu2_start() const {
    lock(button_menu);
    next->lock();
}

void Story1::Menu2_end() const {
    object_menu->hide();
    next->unlock();
}

void Story2::Story_start() const {
    dialog->show();
    menu->hide();
    dialog->moveTo(dialogBoxPlace);
    menu->moveTo(freeTimeMenuParked);
}

void Story2::Menu_start() const {
    slideIn(*menu, buttons, *next);
}

void Story2::Menu_end() const {
    slidOut(*dialog, buttons, *next);
}

void Story12_game::FrameUpdate(float frameTime) {
    print(*text_timer, "{0}", timer_.whole());
    if (!searching_)
        return;
    // Checked before the clock is moved on, so the loss comes on the frame after the time has run
    // out.
    if (timer_.over())
        Game_lose();
    else
        timer_.run(frameTime);
}

void Story12_game::finish(Outcome outcome) {
    // Cleared first, so that later frames neither run the clock nor report a second loss.
    searching_ = false;
    // Stored before `Story12` is called, so the outcome is already in place when the script
    // continues.
    result = outcome;
    bretta->show();
    guard->setVisible(outcome == Outcome::lose);
    script_.Story12();
}

void Story12_game::Timer_start() {
    timer_ = searchTime;
    searching_ = true;
    print(*text_timer, "{0}", timer_.whole()); // Or a second search would open on the last one's 0.
    lock(std::array{next, meat});
    show(std::array{bretta, object_timer});
    guard->hide();
}

void Story12_game::Timer_end() const {
    unlock(std::array{next, meat});
    hide(std::array{bretta, guard});
}

void Story12_game::Result_end() const {
    next->unlock();
    // After the result only `next` leads on, so the meat stays locked.
    meat->lock();
    object_timer->hide();
}

} // namespace game::panel
