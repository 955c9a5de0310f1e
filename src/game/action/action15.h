// The memorial card game: find the pairs before the time runs out, over three levels.
#pragma once

#include "game/countdown.h"
#include "game/refs.h"
#include "platform/random.h"

namespace game {
class Game;
}

namespace game::panel {

class Action15 {
public:
    static constexpr std::size_t cardCount = 24;

    /// A panel that slides along one axis between its place and a spot off the board.
    struct Slider {
        scene::Property axis;
        float shown;
        float parked;
        /// Also fades, for a panel whose parked place can be on the screen.
        bool fades = false;
        scene::Node* node = nullptr;
    };

    Action15(Game& script, scene::Tweens& tweens, platform::Random& random)
        : script_(script), tweens_(tweens), random_(random) {}

    Slider object_info{scene::Property::y, 0, 640};
    Slider object_timer{scene::Property::y, 280, 440};
    Slider object_result{scene::Property::y, 0, 640};
    /// Cards 12 to 15, and cards 16 to 23.
    Slider object_level1{scene::Property::y, -250, -450, true};
    std::array<Slider, 2> object_level2{{{scene::Property::x, -500, -750, true}, {scene::Property::x, 500, 750, true}}};
    scene::Label* text_timer = nullptr;
    scene::Label* text_message = nullptr;
    scene::Label* text_result = nullptr;
    Buttons item;
    Buttons button_info;
    scene::Button* button_result = nullptr;
    scene::Button* button_reward = nullptr;
    Sprites sprite_item;
    scene::Sprite sprite_fone;

    /// Coins won and not yet paid.
    int loot = 0;
    /// The last finished run was won.
    bool result = false;

    /// Clears the table: level 0, a new deal, nothing moving. Unpaid coins stay.
    void StartUp();
    /// Coins were won and are not paid yet; a later visit offers them first.
    bool owes() const { return result && loot > 0; }
    void FrameUpdate(float frameTime);

    void ShowInfo();
    void HideInfo();
    void ExitGame();
    void Click_item(std::size_t card);
    void Result();
    void Reward();

private:
    enum class State { end, on, win, lose };

    void RandomValue();
    void Restart();
    void Click_final();
    void Item_false() const { lock(item); }
    void Item_true() const;

    std::size_t valueOf(std::size_t card) const;
    void judge(std::size_t card);
    void turnBack(std::size_t card);
    void setLevel(std::size_t level);
    void beginRun();
    void endRun(bool won);
    void offerOwedCoins();

    void slideIn(const Slider& panel, scene::Tweens::Handler arrived = {});
    void slideOut(const Slider& panel);
    void park(const Slider& panel);
    void slideLevelPanels();

    Game& script_;
    scene::Tweens& tweens_;
    platform::Random& random_;

    State state_ = State::end;
    std::size_t level_ = 0;
    std::size_t point_ = 0;
    Countdown timer_;
    /// The result panel offers the coins of an earlier visit: its button starts afresh and gives them up.
    bool afresh_ = false;
    /// The first card of a turn, waiting face up for the second.
    std::optional<std::size_t> waiting_;
    std::array<bool, cardCount> faceUp_{};
    /// Every pair is one even card and one odd card.
    std::vector<std::size_t> indexEven_, indexOdd_;
};

} // namespace game::panel
