// The panel classes of the activity screens. Their operations are clip events, which lock buttons while things move.
#pragma once

#include "game/countdown.h"
#include "game/refs.h"
#include "platform/device.h"

namespace game::panel {

/// The hub.
class Action1 {
public:
    enum class Sheet { equipment, tasks, rest, choice, store };

    Buttons button_action1;
    EnumArray<Sheet, scene::Node*, 5> object_action1;
    /// The character choice has none: it is left by opening the hub anew.
    EnumArray<Sheet, scene::Button*, 5> back_action1;
    scene::Node* object_lack = nullptr;

    void Action_start() const;
    void Action_end() const { unlock(button_action1); }

    void Equip_start() const { opening(Sheet::equipment); }
    void Equip_end() const { opened(Sheet::equipment); }
    void Equip2_start() const { closing(Sheet::equipment); }
    void Equip2_end() const { closed(Sheet::equipment); }

    void Quest_start() const { opening(Sheet::tasks); }
    void Quest_end() const { opened(Sheet::tasks); }
    void Quest2_start() const { closing(Sheet::tasks); }
    void Quest2_end() const { closed(Sheet::tasks); }

    void Rest_start() const { opening(Sheet::rest); }
    void Rest_end() const { opened(Sheet::rest); }
    void Rest2_start() const { closing(Sheet::rest); }
    void Rest2_end() const { closed(Sheet::rest); }

    void Choice_start() const { opening(Sheet::choice); }
    void Choice_end() const { opened(Sheet::choice); }

    void Shop_start() const { opening(Sheet::store); }
    void Shop_end() const { opened(Sheet::store); }
    void Shop2_start() const { closing(Sheet::store); }
    void Shop2_end() const { closed(Sheet::store); }

    void Lack_start() const { object_lack->show(); }
    void Lack_end() const { object_lack->hide(); }

private:
    void opening(Sheet sheet) const;
    void opened(Sheet sheet) const;
    void closing(Sheet sheet) const;
    void closed(Sheet sheet) const;
};

/// A notice with two buttons.
struct Choice {
    scene::Button* left = nullptr;
    scene::Button* right = nullptr;

    void ButtonTrue() const { unlock(std::array{left, right}); }
    void ButtonFalse() const { lock(std::array{left, right}); }
};

/// The screen that stands in when there is no ad to show: a short wait earns the reward.
class Action8 {
public:
    explicit Action8(platform::Network& network) : network_(network) {}

    scene::Button* skip = nullptr;
    scene::Label* text_skip = nullptr;

    void FrameUpdate(float frameTime);
    void Ads_start();
    void Button_ads();

private:
    platform::Network& network_;
    Countdown timer_;
};

/// The captain's unlock screen.
struct Action12 {
    Buttons button_action12;
    scene::Node* object_lack = nullptr;

    void Action_start() const { lock(button_action12); }
    void Action_end() const { unlock(button_action12); }
    void Lack_start() const { object_lack->show(); }
    void Lack_end() const { object_lack->hide(); }
};

/// Any of the five hunt screens: `Action2`, `Action3`, `Action4`, `Action10` and `Action11`.
struct HuntScreen {
    /// Change enemy and leave. The attack button is the rules' alone.
    Buttons button_action;
    scene::Node* lack = nullptr;

    void Action_start() const { lock(button_action); }
    void Action_end() const { unlock(button_action); }
    void Lack_start() const;
    void Lack_end() const;
};

} // namespace game::panel
