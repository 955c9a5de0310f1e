// The two kinds of fight. They only count; the fight's result handler in `Game` draws the consequences.
#pragma once

#include "game/refs.h"
#include "platform/random.h"

namespace game {

enum class Size { small, medium, large };

template <class T>
using BySize = EnumArray<Size, T, 3>;

namespace panel {

/// What every fight's script has: `Script_fight0` to `Script_fight14` are all of one of the two kinds below.
class Script_fight {
public:
    explicit Script_fight(ScreenId screen) : screen_(screen) {}
    virtual ~Script_fight() = default;

    scene::Node* object_close = nullptr;
    scene::Animator* fade_fight = nullptr;

    virtual void FightStart() = 0;
    /// The countdown has run out.
    virtual void FightStop() = 0;
    /// Meaningful once the fight has ended.
    virtual bool won() const = 0;
    /// Whether it was won. The counters are then back at 0.
    bool settle();

protected:
    virtual void resetCounters() = 0;
    std::string clip(std::string_view suffix) const { return screen_.name(suffix); }
    void end() const;

private:
    ScreenId screen_;
};

/// Hit the target before its countdown ends; each hit moves it and starts the countdown again.
class TargetFight : public Script_fight {
public:
    /// Upper bounds excluded.
    struct Area {
        int left = -440;
        int right = 440;
        int bottom = -160;
        int top = 160;
    };
    struct Rules {
        std::size_t number = 0;
        /// A hunt takes these two from the size of its titan.
        int goal = 0;
        const char* countdown = "_1";
        Area area{};
    };

    TargetFight(const Rules& rules, platform::Random& random);

    scene::Node* object_fight = nullptr;
    /// In fight 0 only.
    scene::Node* object_tutorial = nullptr;
    /// In hunts only: the winner's portrait.
    scene::Node* object_character = nullptr;
    /// In hunts only; written by the attack.
    std::optional<Size> titan;
    /// A hand-edited save can start a hunt with no size at all.
    Size size() const { return titan.value_or(Size::medium); }
    /// Of the countdown clip of a story fight.
    const char* countdownSuffix() const { return rules_.countdown; }
    /// Where the next target may land: beside the first lesson while it is up, and then anywhere in the fight's area.
    const Area& area() const;
    /// Puts the target at that place of its area, as a hit does.
    void placeTarget(scene::Vec2 place);
    /// Told where the target has gone, so that what the screen draws around it can fit the new place.
    std::function<void(scene::Vec2)> targetPlaced;

    void FightStart() override;
    void FightClick();
    void FightStop() override;
    void Tutorial() const { object_tutorial->hide(); }
    void Character() const { object_character->hide(); }
    bool won() const override { return aim_ != 0; }

private:
    void resetCounters() override { aim_ = 0; }
    bool isHunt() const { return object_character != nullptr; }
    bool teaching() const { return object_tutorial != nullptr && aim_ == 1; }
    int goal() const;
    std::string countdown() const;
    void moveTarget();

    Rules rules_;
    platform::Random& random_;
    int aim_ = 0;
};

/// Tap each button often enough before the one countdown ends. The first tap starts it.
class CounterFight : public Script_fight {
public:
    struct Counter {
        scene::Node* object_fight = nullptr;
        scene::Label* text_aim = nullptr;
        int aim = 0;
    };

    using Script_fight::Script_fight;

    std::vector<Counter> counters;

    void FrameUpdate() const;
    void FightStart() override;
    void FightClick(std::size_t button);
    void FightStop() override;
    bool won() const override;

private:
    void resetCounters() override;
};

/// All fifteen, by their numbers.
struct Fights {
    explicit Fights(platform::Random& random);

    std::map<std::size_t, TargetFight> target;
    std::map<std::size_t, CounterFight> counter;

    Script_fight& operator[](std::size_t number);
};

} // namespace panel
} // namespace game
