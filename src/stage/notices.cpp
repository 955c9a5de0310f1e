// The small screens around the hub: gift codes, the other games, the captain, collections and the three notices.
#include "game/captions.h"
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {
namespace {

namespace grid = game::grid;

// Shared by the screens with a back button, so that it stays in one spot from screen to screen.
constexpr Box backPlace{-514, 308, 216, 84};
constexpr float shade = 0.45F;

// The languages stand in the same order as in the names on the language screen: Russian, English,
// Portuguese, Spanish. A text in another order would show up under the wrong language.
constexpr game::Text noAdExplanation{
    "Сейчас рекламы нет.\nПодождите пару секунд, и награда всё равно будет вашей!",
    "There is no ad to show right now.\nWait a few seconds and the reward is yours anyway!",
    "Não há anúncios no momento.\nEspere alguns segundos e a recompensa será sua mesmo assim!",
    "No hay anuncios por ahora.\n¡Espera unos segundos y la recompensa será tuya de todos modos!"};

Binding toHub(const Stage& stage) {
    return stage.call("Action1", &Game::Action1);
}

// The label is left empty. Callers put it into their screen's text_action list, where the game can
// write it.
TextButton backButton(const Stage& stage, Node& parent) {
    return textButton(parent, backPlace, theme::inkButton, toHub(stage));
}

/// A panel that rises into a shaded place, with an emblem on its top edge.
Node& addNotice(const Set& set, std::string_view place, Vec2 size, std::string_view emblem) {
    backdrop(set.root, place, shade);
    Node& sheet = panel(set.root, {0, -36, size.x, size.y});
    // Half the sheet's height up from its middle is its top edge, so half of the emblem stands out
    // above the sheet.
    icon(sheet, {0, size.y / 2}, 140, emblem);
    // The sheet starts at y -76 and rises to -36; the emblem is its child and comes along.
    enter(set.opening, sheet, {0, -40});
    return sheet;
}

void buildGiftCodes(Stage& stage) {
    const Set set = stage.addScreen(grid::action(0));
    Node& sheet = addNotice(set, "lane", {880, 540}, "code");
    // The field is at the top, where a phone's keyboard does not cover it.
    auto& field = sheet.add<scene::InputField>({-150, 140, 500, 92}, sliced("ui/field"),
                                               theme::leftAligned(theme::sized(theme::onBrass, 36)));
    // A child of the field, built before the label list below because that list needs its address.
    Label& placeholder = label(field, {0, 0, 452, 70}, theme::leftAligned({.size = 30, .color = theme::slate}));
    field.setPlaceholder(placeholder);
    stage.game.ui.input_action0 = &field;
    // The positions are fixed: 0 back, 1 check, 2 the sheet's text, 3 placeholder, 4 support.
    // Items in braces are evaluated from left to right, so the buttons are also created in this
    // order.
    stage.game.ui.text_action[0] = {
        backButton(stage, set.root).label,
        textButton(sheet, {260, 140, 280, 92}, theme::brassButton, stage.call("Action0_check", &Game::Action0_check))
            .label,
        &label(sheet, {0, -26, 800, 200}, theme::body),
        &placeholder,
        textButton(sheet, {0, -194, 400, 88}, theme::inkButton, stage.call("OpenSite", &Game::OpenSite), "support")
            .label,
    };
}

void buildOtherGames(Stage& stage) {
    Game& game = stage.game;
    const Set set = stage.addScreen(grid::action(13));
    backdrop(set.root, "lane", shade);
    // Filled step by step: 0 to 2 are the posters, 3 the code button, 4 back, 5 the text. Changing
    // the order of the calls below changes these indices.
    game::Labels& labels = game.ui.text_action[13];
    Node& row = set.root.add();
    constexpr std::array posters{"posters/morvane", "posters/quelthar", "posters/tessorin"};
    for (std::size_t number = 0; number < posters.size(); ++number) {
        // The cards stand at x -412, 0 and 412; with a width of 396 that leaves 16 between them.
        // The handler copies the number, because the loop's variable is gone by the time of a tap.
        Button& card = button(row, {412 * static_cast<float>(number) - 412, 76, 396, 344}, theme::inkButton,
                              {fmt::format("OpenGame{}", number), [&game, number] { game.OpenGame(number); }});
        picture(card, {0, 44, 368, 230}, posters.at(number));
        icon(card, {-140, -118}, 64, "download");
        labels.push_back(&label(card, {20, -118, 260, 80}, theme::onInk));
    }
    Node& sheet = panel(set.root, {0, -226, 1220, 228});
    labels.push_back(
        textButton(sheet, {420, 0, 330, 100}, theme::brassButton, stage.call("Action0", &Game::Action0), "code").label);
    labels.push_back(backButton(stage, set.root).label);
    labels.push_back(&label(sheet, {-170, 0, 800, 196}, theme::leftAligned(theme::body)));
    // The row comes down from 40 above its place while the sheet rises from 40 below.
    enter(set.opening, row, {0, 40});
    enter(set.opening, sheet, {0, -40});
}

void buildSupportNotice(Stage& stage) {
    const Set set = stage.addScreen(grid::action(5));
    Node& sheet = addNotice(set, "title", {860, 360}, "support");
    const TextButton open =
        textButton(sheet, {56, -100, 440, 92}, theme::brassButton, stage.call("OpenSite", &Game::OpenSite));
    // Both buttons must be set before the opening first plays, as its events run on this object.
    // Left closes the notice and goes to the hub, right opens the site.
    game::panel::Choice& choice = stage.game.action5;
    choice.left = &iconButton(sheet, {-234, -100}, "close", toHub(stage));
    choice.right = open.button;
    stage.game.ui.text_action[5] = {&label(sheet, {0, 30, 780, 130}, theme::sized(theme::body, 34)), open.label};
    // ButtonFalse runs on the first frame of the opening and ButtonTrue on the last.
    bracket(set.opening, choice, &game::panel::Choice::ButtonFalse, &game::panel::Choice::ButtonTrue);
}

void buildOfflineNotice(Stage& stage) {
    const Set set = stage.addScreen(grid::action(6));
    Node& sheet = addNotice(set, "ruined_terrain", {760, 340}, "offline");
    // Back where the other screens around the hub have it: the middle of the hub is full of buttons.
    stage.game.ui.text_action[6] = {&label(sheet, {0, -10, 660, 230}, theme::sized(theme::body, 32)),
                                    backButton(stage, set.root).label};
}

void buildNoAdNotice(Stage& stage) {
    using game::panel::Action8;
    Action8& panelClass = stage.game.action8;
    const Set set = stage.addScreen(grid::action(8));
    Node& sheet = addNotice(set, "open_field", {960, 400}, "hourglass");
    // Explanation and support button have fixed texts, so they are registered as captions and
    // follow the language, while the skip label is handed to the panel class.
    stage.caption(label(sheet, {0, 36, 860, 160}, theme::sized(theme::body, 32)), noAdExplanation);
    // Bound through event because the operation belongs to Action8, and Stage::call takes
    // operations of the game only.
    stage.caption(*textButton(sheet, {240, -120, 420, 92}, theme::inkButton,
                              {"Button_ads", event(panelClass, &Action8::Button_ads)}, "support")
                       .label,
                  game::caption::openVarnook);
    // Skipping leads to the hub, so it stands at the left, where the hub has no button for a second tap to hit.
    const TextButton skip =
        textButton(sheet, {-310, -120, 280, 92}, theme::brassButton, stage.call("RewardAdRus", &Game::RewardAdRus));
    panelClass.skip = skip.button;
    panelClass.text_skip = skip.label;
    // Only the start is bound here, not a pair as on the other screens. It runs each time the
    // opening plays, and skip and text_skip are in place by then.
    set.opening.atStart(event(panelClass, &Action8::Ads_start));
}

void buildCaptainUnlock(Stage& stage) {
    using game::panel::Action12;
    game::Refs& ui = stage.game.ui;
    Action12& panelClass = stage.game.action12;
    const Set set = stage.addScreen(grid::action(12));
    backdrop(set.root, "open_field");
    Image& captain = figure(set.root, 0);
    // The sprite is looked up now, while building, so the game's sprites have to be there before
    // this screen is made.
    captain.setSprite(ui.sprite(Who::dravo, game::Pose::speaking));
    Node& free = panel(set.root, {-424, -48, 396, 588});
    Node& paid = panel(set.root, {424, -48, 396, 588});
    icon(paid, {0, 160}, 150, "coin");
    const TextButton buy = textButton(paid, {0, -220, 348, 104}, theme::brassButton,
                                      stage.call("Action12_character", &Game::Action12_character));
    buy.button->makeIrrevocable();
    // Buttons and labels are pushed together, so index 0 to 3 means the same in both lists:
    // support, code, buy, back. The list is evaluated in this order, which is also the order of
    // creation for all but buy, made above.
    for (const TextButton made : {
             textButton(free, {0, -130, 348, 88}, theme::inkButton, stage.call("OpenSite", &Game::OpenSite), "support"),
             textButton(free, {0, -228, 348, 88}, theme::inkButton, stage.call("Action0", &Game::Action0), "code"),
             buy,
             backButton(stage, set.root),
         }) {
        panelClass.button_action12.push_back(made.button);
        ui.text_action[12].push_back(made.label);
    }
    // These two have no button, so they follow the four shared indices: 4 is the free side's text,
    // 5 the paid side's.
    ui.text_action[12].push_back(&label(free, {0, 100, 344, 340}, theme::body));
    ui.text_action[12].push_back(&label(paid, {0, -40, 344, 200}, theme::sized(theme::body, 32)));
    stage.addPurse(set.root);

    // Made after the panels and the purse, so that the popup lies over them.
    const Popup lack = lackPopup(set);
    panelClass.object_lack = lack.node;
    ui.text_lack_action[12] = lack.label;
    // The popup's clip drives the Lack pair and the screen's opening the Action pair. Both work on
    // the same object, whose lists and popup node are filled in above.
    bracket(*lack.clip, panelClass, &Action12::Lack_start, &Action12::Lack_end);
    bracket(set.opening, panelClass, &Action12::Action_start, &Action12::Action_end);
    enter(set.opening, captain, {0, -40});
    // The panels come in from the outer sides, from x -464 to -424 and from 464 to 424, while the
    // captain rises between them.
    enter(set.opening, free, {-40, 0});
    enter(set.opening, paid, {40, 0});
}

void buildCollections(Stage& stage) {
    game::Refs& ui = stage.game.ui;
    const Set set = stage.addScreen(grid::action(14));
    backdrop(set.root, "dining_room", shade);
    Node& frames = set.root.add();
    // With a width of 332 the mounts leave 24 between them. Their busts enter image_action[14]
    // from left to right, without a sprite as yet.
    for (const float x : {-356.0F, 0.0F, 356.0F}) {
        Node& mount = panel(frames, {x, 54, 332, 396}, "ui/parchment");
        ui.image_action[14].push_back(&bust(mount, {0, 0, 316, 380}));
        // Added after the bust, so the frame covers its edges; it is 4 larger than the mount each
        // way and hides that rim too.
        mount.add<Image>({0, 0, 336, 400}, sliced("ui/frame"));
    }
    Node& sheet = panel(set.root, {0, -252, 1044, 176});
    icon(sheet, {-436, 0}, 112, "diamond");
    const TextButton reward = textButton(sheet, {296, 0, 400, 104}, theme::brassButton,
                                         stage.call("Action14_reward", &Game::Action14_reward));
    // Disabled from the start; button_action[14] is the game's way to it.
    reward.button->setEnabled(false);
    ui.button_action[14] = reward.button;
    // Position 0 is the reward, 1 back, 2 the text about it.
    ui.text_action[14] = {reward.label, backButton(stage, set.root).label,
                          &label(sheet, {-140, 0, 440, 140}, theme::leftAligned(theme::body))};
    // The frames hang on one node and glide in together from 80 to the right; the sheet below
    // stays still.
    enter(set.opening, frames, {80, 0});
}

} // namespace

void buildNotices(Stage& stage) {
    buildGiftCodes(stage);
    buildOtherGames(stage);
    buildSupportNotice(stage);
    buildOfflineNotice(stage);
    buildNoAdNotice(stage);
    buildCaptainUnlock(stage);
    buildCollections(stage);
}

} // namespace stage
