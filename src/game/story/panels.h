// The panel classes of the chapters that have more than a dialog box.
#pragma once

#include "game/countdown.h"
#include "game/refs.h"

namespace game {
class Game;
}

namespace game::panel {

/// Where a chapter's dialog box rests, and where its menu waits below the screen.
inline constexpr scene::Vec2 dialogBoxPlace{0, -240};
inline constexpr scene::Vec2 shopMenuParked{0, -550};
inline constexpr scene::Vec2 freeTimeMenuParked{0, -500};

/// A chapter with a menu and an equipment shop.
struct ShopChapter {
    Buttons buttons_menu;
    Buttons buttons_shop;
    scene::Node* dialog = nullptr;
    scene::Node* menu = nullptr;
    scene::Node* shop = nullptr;
    scene::Node* lack = nullptr;
    scene::Node* characters = nullptr;
    scene::Button* next = nullptr;

    void Story_start() const;
    void Show_start() const;
    void Show_end() const;
    void Hide_start() const;
    void Hide_end() const;
    void Show2_start() const;
    void Show2_end() const;
    void Lack_start() const;
    void Lack_end() const;
    void Hide2_start() const;
    void Hide2_end() const;
};

using Story0 = ShopChapter;
using Story6 = ShopChapter;

/// The dining room, with the answers that pello can give the guard.
struct Story1 {
    scene::Node* object_menu = nullptr;
    Buttons button_menu;
    scene::Button* next = nullptr;

    void Menu_start() const;
    void Menu_end() const;
    void Menu2_start() const;
    void Menu2_end() const;
};

/// The class room, with the free-time menu.
struct Story2 {
    scene::Node* dialog = nullptr;
    scene::Node* menu = nullptr;
    Buttons buttons;
    scene::Button* next = nullptr;

    void Story_start() const;
    void Menu_start() const;
    void Menu_end() const;
};

/// Bretta's search for the meat, against the clock.
class Story12_game {
public:
    explicit Story12_game(Game& script) : script_(script) {}

    Outcome result = Outcome::none;
    scene::Node* bretta = nullptr;
    scene::Node* guard = nullptr;
    scene::Node* object_timer = nullptr;
    scene::Label* text_timer = nullptr;
    scene::Button* next = nullptr;
    scene::Button* meat = nullptr;

    void FrameUpdate(float frameTime);
    void Game_win() { finish(Outcome::win); }
    void Game_lose() { finish(Outcome::lose); }

    void Timer_start();
    void Timer_end() const;
    void TextboxHide_start() const { lock(std::array{next, meat}); }
    void TextboxHide_end() const { meat->unlock(); }
    void Result_start() const { lock(std::array{next, meat}); }
    void Result_end() const;

private:
    static constexpr Countdown searchTime{10};

    void finish(Outcome outcome);

    Game& script_;
    bool searching_ = false;
    Countdown timer_ = searchTime;
};

} // namespace game::panel
