// The scene objects that the rules fill, move, show and hide. The scene owns them and fills in these references.
#pragma once

#include "game/grid.h"
#include "game/save.h"
#include "game/story/script.h"
#include "scene/scene.h"
#include "scene/video_player.h"

namespace game {

using Objects = std::vector<scene::Node*>;
using Labels = std::vector<scene::Label*>;
using Images = std::vector<scene::Image*>;
using Buttons = std::vector<scene::Button*>;
using Sprites = std::vector<scene::Sprite>;

/// One for each screen of a kind, by the screen's number.
template <class T>
using ByScreen = std::array<T, 16>;

struct EquipmentRefs {
    /// A line for each slot, then the power line.
    Labels text_equip;
    Images image_equip;
};

struct ShopRefs {
    /// The dialog box and the menu.
    Objects object_story;
    Objects object_shop;
    /// The twelve offers' names, then their prices.
    Labels text_shop;
    scene::Label* text_back = nullptr;
    scene::Label* text_lack = nullptr;
    EquipmentRefs equipment;
};

/// A building on a map, and the screen that it opens.
struct PlaceRefs {
    scene::Node* node = nullptr;
    Operation opens = nullptr;
};

/// The button that ends a titan-slaying mode, and the kill counter on it.
struct ModeRefs {
    scene::Button* button = nullptr;
    scene::Label* text = nullptr;
};

struct Refs {
    scene::Camera* mainCamera = nullptr;
    EnumArray<ScreenId::Kind, ByScreen<scene::Animator*>, 5> fades;
    scene::Animator& fade(ScreenId screen) const { return *fades[screen.kind].at(screen.number); }

    /// Each person's pictures, by `Pose`: an empty sprite where they have no such picture.
    ByWho<Sprites, portrayedCount> poses;
    const scene::Sprite& sprite(Who who, Pose pose) const {
        const Sprites& set = poses[who];
        const scene::Sprite& picture = set.at(static_cast<std::size_t>(pose));
        return picture.name.empty() ? set.at(static_cast<std::size_t>(Pose::speaking)) : picture;
    }

    Labels text_money, text_energy, text_crystal;

    // The activity screens.
    ByScreen<Labels> text_action;
    ByScreen<Images> image_action;
    ByScreen<scene::Image*> character_action{};
    /// The one button of a screen that the rules switch on and off.
    ByScreen<scene::Button*> button_action{};
    ByScreen<scene::Label*> text_lack_action{};
    Sprites sprite_action1, sprite_action7, sprite_collection, sprite_titan;
    scene::InputField* input_action0 = nullptr;
    std::vector<scene::Dropdown*> drop_action9;

    // The hub's panels.
    EquipmentRefs equipment_action1;
    Labels text_quest_action1, text_rest_action1, text_choice_action1;
    /// The coin ad, the gift-code entry and the exchange.
    Labels text_shop_action1;
    Images image_choice_action1;
    scene::Button* button_rest_action1 = nullptr;
    scene::Button* button_shop_action1 = nullptr;
    std::array<Sprites, 4> sprite_equip;

    // Chapters and events.
    ByScreen<scene::Label*> nameStory{}, dialogStory{}, nameEvent{}, dialogEvent{};
    ByScreen<Images> character_story;
    ByScreen<Labels> text_story;
    ShopRefs shop_story0, shop_story6;
    std::map<std::string, scene::VideoPlayer*, std::less<>> videos;

    // Maps.
    ByScreen<Labels> text_map;
    ByScreen<Objects> object_map;
    /// Every place of each map, whether or not the rules above show and hide it.
    ByScreen<std::vector<PlaceRefs>> place_map;
    ByScreen<scene::Image*> character_map{};
    scene::Image* image_map4 = nullptr;
    Sprites sprite_map_titan;
    ByMode<ModeRefs> mode_map;

    // Fights.
    ByScreen<Labels> text_fight;
    ByScreen<scene::Image*> image_fight_character{}, image_fight_titan{};
    ByWho<scene::Sprite> sprite_character;
};

// What the panel classes do to several objects at once.

void show(const auto& objects) {
    for (scene::Node* object : objects)
        object->show();
}
void hide(const auto& objects) {
    for (scene::Node* object : objects)
        object->hide();
}
void lock(const auto& buttons) {
    for (scene::Button* button : buttons)
        button->lock();
}
void unlock(const auto& buttons) {
    for (scene::Button* button : buttons)
        button->unlock();
}

/// Fills a label from a format such as "{0} sec.". It allocates nothing unless the label's text grows.
void print(scene::Label& label, std::string_view format, int number);

} // namespace game
