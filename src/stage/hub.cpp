// The hub and its five panels.
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {
namespace {

using Hub = game::panel::Action1;
using Sheet = Hub::Sheet;

/// The small panels lie exactly over the first four buttons.
constexpr Box smallSheet{236, 62, 780, 424};
constexpr Vec2 smallSheetClose{338, 160};
constexpr Box smallSheetTitle{0, 160, 560, 70};
constexpr Vec2 screenClose{-582, 314};
constexpr Vec2 sheetGlide{0, -40};

void addButtons(Stage& stage, Node& group) {
    Game& game = stage.game;
    const auto keep = [&](TextButton made) {
        game.action1.button_action1.push_back(made.button);
        game.ui.text_action[1].push_back(made.label);
    };
    const auto wide = [&](float x, float y, std::string_view iconName, Binding binding) {
        keep(textButton(group, {x, y, 372, 140}, {theme::inkButton.skin, theme::sized(theme::onInk, 32)},
                        std::move(binding), iconName));
    };
    const auto tile = [&](float x, std::string_view iconName, Binding binding, const theme::ButtonLook& look) {
        keep(tileButton(group, {x, -252, 180, 172}, look, std::move(binding), iconName));
    };
    wide(44, 76, "equipment", stage.call("Action1_equip", &Game::Action1_equip));
    wide(428, 76, "tasks", stage.call("Action1_quest", &Game::Action1_quest));
    wide(44, -78, "collections", stage.call("Action14", &Game::Action14));
    wide(428, -78, "rest", stage.call("Action1_rest", &Game::Action1_rest));
    tile(-52, "characters", stage.call("Action1_choice", &Game::Action1_choice), theme::inkButton);
    tile(140, "store", stage.call("Action1_shop", &Game::Action1_shop), theme::inkButton);
    tile(332, "gift", stage.call("Action13", &Game::Action13), theme::inkButton);
    tile(524, "leave", stage.call("HandlerLeave", &Game::HandlerLeave), theme::brassButton);
}

void addSettings(Stage& stage, const Set& set) {
    constexpr game::Text initials{"RU", "EN", "PT", "ES"};
    // The top left corner is kept free: the store, the character choice and every screen that leads back here have
    // their close or back button there, and a tap that misses it must not switch the language. So the chips stand
    // between that corner and the purse.
    constexpr float firstChip = -318;
    constexpr float pitch = 88;
    // Each is a solid plate over all the area that takes its tap, a finger wide each way, so that it reads as a
    // button and the rafters do not show through its letters.
    const auto chip = [&](float x, Binding binding) -> Node& {
        Button& made = button(set.root, {x, 316, 80, 80}, theme::inkButton, std::move(binding));
        lockDuring(set.opening, made); // Or the second half of a double tap on a way back would land on it.
        return made;
    };
    constexpr Box letters{0, 0, 64, 44};
    float x = firstChip;
    for (const game::Language language : game::languages) {
        const auto choose = [&stage, language] {
            stage.game.Setting(language);
            stage.translateCaptions();
        };
        Node& plate = chip(x, {"Setting_" + std::string(keyOf(language)), choose});
        Label& other = label(plate, letters, theme::sized(theme::onInk, 26), initials[language]);
        // The language that the game speaks is the selected plate, in brass; a tap on another reopens the hub.
        Node& chosen = plate.add();
        chosen.add<Image>({0, 0, 80, 80}, sliced(std::string(theme::brassButton.skin.normal)));
        label(chosen, letters, theme::sized(theme::onBrass, 26), initials[language]);
        set.opening.atStart([&game = stage.game, &other, &chosen, language] {
            const bool isChosen = game.language() == language;
            chosen.setVisible(isChosen);
            other.setVisible(!isChosen);
        });
        x += pitch;
    }
    // A step apart, for it opens a screen where the others only switch.
    icon(chip(x + 20, stage.call("Action5", &Game::Action5)), {}, 44, "support");
}

Node& addSmallSheet(Stage& stage, Node& root, Sheet which, Binding close) {
    Node& sheet = panel(root, smallSheet);
    stage.game.action1.object_action1[which] = &sheet;
    stage.game.action1.back_action1[which] = &iconButton(sheet, smallSheetClose, "close", std::move(close));
    return sheet;
}

void addEquipment(Stage& stage, Node& root) {
    Node& sheet = addSmallSheet(stage, root, Sheet::equipment, stage.call("Action1_equip2", &Game::Action1_equip2));
    game::EquipmentRefs& refs = stage.game.ui.equipment_action1;
    for (const Vec2 at : {Vec2{-188, 32}, {188, 32}, {-188, -122}, {188, -122}}) {
        Node& card = panel(sheet, {at.x, at.y, 366, 144}, "ui/card");
        refs.image_equip.push_back(&card.add<Image>({-122, 0, 112, 112}));
        refs.text_equip.push_back(&label(card, {58, 0, 238, 120}, theme::leftAligned(theme::small)));
    }
    icon(sheet, {-330, 160}, 68, "power");
    refs.text_equip.push_back(&label(sheet, smallSheetTitle, theme::heading));
}

void addTasks(Stage& stage, Node& root) {
    Node& sheet = addSmallSheet(stage, root, Sheet::tasks, stage.call("Action1_quest2", &Game::Action1_quest2));
    icon(sheet, {-330, 160}, 68, "tasks");
    Node& paper = panel(sheet, {0, -44, 736, 296}, "ui/parchment");
    stage.game.ui.text_quest_action1 = {&label(sheet, smallSheetTitle, theme::heading),
                                        &label(paper, {0, 0, 660, 250}, {.size = 32, .color = theme::ink})};
}

void addRest(Stage& stage, const Set& set) {
    Node& sheet = addSmallSheet(stage, set.root, Sheet::rest, stage.call("Action1_rest2", &Game::Action1_rest2));
    icon(sheet, {-330, 160}, 68, "rest");
    icon(sheet, {-260, 20}, 140, "energy");
    // From the ad to the energy: what the button does, also while its label only counts the seconds down.
    constexpr Vec2 size{520, 96};
    constexpr float iconSize = 68;
    constexpr float inset = 16 + iconSize / 2;
    Button& watch =
        button(sheet, {0, -132, size.x, size.y}, theme::brassButton, stage.call("AdShowEnergy", &Game::AdShowEnergy));
    icon(watch, {inset - size.x / 2, 0}, iconSize, "ad");
    icon(watch, {size.x / 2 - inset, 0}, iconSize, "energy");
    watch.setEnabled(false);
    lockDuring(set.clip("_rest"), watch);
    stage.game.ui.button_rest_action1 = &watch;
    stage.game.ui.text_rest_action1 = {
        &label(sheet, smallSheetTitle, theme::heading),
        &label(sheet, {90, 20, 520, 170}, theme::leftAligned(theme::sized(theme::body, 30))),
        &label(watch, {0, 0, size.x - 2 * (iconSize + 32), size.y - 14}, theme::brassButton.text)};
}

void addChoice(Stage& stage, const Set& set) {
    Game& game = stage.game;
    Node& sheet = set.root.add();
    game.action1.object_action1[Sheet::choice] = &sheet;
    Clip& opening = set.clip("_choice", 0.4F);
    scrim(sheet);
    backdrop(sheet, "parade_ground", 0.4F);
    iconButton(sheet, screenClose, "close", stage.call("HandlerClose", &Game::HandlerClose));
    for (std::size_t slot = 0; slot < game::unlockables.size(); ++slot) {
        const Who who = game::unlockables.at(slot);
        const Box box{-525 + 210 * static_cast<float>(slot % 6), slot < 6 ? 112.0F : -198.0F, 204, 302};
        Button& card =
            button(sheet, box, theme::inkButton,
                   {fmt::format("Action1_character{}", slot), [&game, slot] { game.Action1_character(slot); }});
        lockDuring(opening, card); // Or a double tap on "Change character" would buy somebody.
        card.makeIrrevocable();
        game.ui.image_choice_action1.push_back(&bust(card, {0, 67, 186, 156}));
        Node& plate = card.add<Image>({0, -20, 200, 38}, sliced("ui/name_plate"));
        stage.caption(label(plate, {0, 0, 196, 34}, {.size = theme::smallestText, .color = theme::ink}),
                      game::nameOf(who));
        game.ui.text_choice_action1.push_back(&label(card, {0, -91, 192, 104}, theme::small));
        Node& padlock = icon(card, {72, 118}, 46, "lock");
        opening.atStart([&game, &padlock, who] { padlock.setVisible(!game.open[who]); });
    }
}

void addStore(Stage& stage, Node& root) {
    Game& game = stage.game;
    Node& sheet = root.add();
    game.action1.object_action1[Sheet::store] = &sheet;
    scrim(sheet);
    backdrop(sheet, "lane", 0.35F);
    game.action1.back_action1[Sheet::store] =
        &iconButton(sheet, screenClose, "close", stage.call("Action1_shop2", &Game::Action1_shop2));
    const auto entry = [&](float x, std::string_view iconName, const theme::ButtonLook& look, Binding binding) {
        // Clear of the Store button, so that a double tap on that spends nothing.
        const TextButton made = tileButton(sheet, {x, 24, 384, 372}, look, std::move(binding), iconName);
        game.ui.text_shop_action1.push_back(made.label);
        return made.button;
    };
    Button& watch = *entry(-408, "ad", theme::brassButton, stage.call("AdShowMoney", &Game::AdShowMoney));
    watch.setEnabled(false);
    game.ui.button_shop_action1 = &watch;
    // What the ad pays, on the corner of its picture: while the cool-down runs, the label only counts seconds.
    Node& pays = watch.add<Image>({96, 10, 168, 62}, sliced("ui/pill"));
    icon(pays, {-52, 0}, 52, "coin");
    label(pays, {24, 0, 104, 48}, theme::sized(theme::onInk, 32), fmt::format("+{}", game::adCoins));
    entry(0, "code", theme::inkButton, stage.call("Action0", &Game::Action0));
    entry(408, "exchange", theme::inkButton, stage.call("Action1_exchange", &Game::Action1_exchange))
        ->makeIrrevocable();
}

void addSheetClips(const Set& set, Hub& hub) {
    using Event = void (Hub::*)() const;
    const auto opens = [&](Sheet which, std::string_view suffix, Event start, Event end) {
        Node& sheet = *hub.object_action1[which];
        enter(bracket(set.clip(suffix), hub, start, end), sheet, sheetGlide);
        restore(set.opening, sheet);
        sheet.hide();
    };
    const auto closes = [&](Sheet which, std::string_view suffix, Event start, Event end) {
        leave(bracket(set.clip(suffix), hub, start, end), *hub.object_action1[which], sheetGlide);
    };
    opens(Sheet::equipment, "_equip", &Hub::Equip_start, &Hub::Equip_end);
    closes(Sheet::equipment, "_equip2", &Hub::Equip2_start, &Hub::Equip2_end);
    opens(Sheet::tasks, "_quest", &Hub::Quest_start, &Hub::Quest_end);
    closes(Sheet::tasks, "_quest2", &Hub::Quest2_start, &Hub::Quest2_end);
    opens(Sheet::rest, "_rest", &Hub::Rest_start, &Hub::Rest_end);
    closes(Sheet::rest, "_rest2", &Hub::Rest2_start, &Hub::Rest2_end);
    opens(Sheet::choice, "_choice", &Hub::Choice_start, &Hub::Choice_end);
    opens(Sheet::store, "_shop", &Hub::Shop_start, &Hub::Shop_end);
    closes(Sheet::store, "_shop2", &Hub::Shop2_start, &Hub::Shop2_end);
}

} // namespace

void buildHub(Stage& stage) {
    game::Refs& ui = stage.game.ui;
    Hub& hub = stage.game.action1;
    const Set set = stage.addScreen(game::grid::hub);
    ui.image_action[1] = {&backdrop(set.root, "barracks")};
    ui.character_action[1] = &figure(set.root, -400, 0.95F);
    Node& buttons = set.root.add();
    addButtons(stage, buttons);
    addSettings(stage, set);

    addEquipment(stage, set.root);
    addTasks(stage, set.root);
    addRest(stage, set);
    addChoice(stage, set);
    addStore(stage, set.root);
    stage.addPurse(set.root);

    const Popup lack = lackPopup(set);
    hub.object_lack = lack.node;
    ui.text_lack_action[1] = lack.label;
    bracket(*lack.clip, hub, &Hub::Lack_start, &Hub::Lack_end);

    bracket(set.opening, hub, &Hub::Action_start, &Hub::Action_end);
    enter(set.opening, *ui.character_action[1], {-50, 0});
    enter(set.opening, buttons, {50, 0});
    addSheetClips(set, hub);
}

} // namespace stage
