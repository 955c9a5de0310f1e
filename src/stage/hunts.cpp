// The five hunt screens, and the picture that follows a hunt in the city.
#include "stage/screens.h"

namespace stage {
namespace {

using game::Hunt;
using game::panel::HuntScreen;

// One row describes one hunt screen. The screen number serves both as the id for addScreen and as
// the index into the ui lists, so it must be a slot those lists have. leaveName must name the
// operation in leave, since buttons are called after what they run.
struct Ground {
    Hunt hunt;
    std::size_t screen;
    const char* place;
    const char* titan;
    const char* leaveName;
    game::Operation leave;
};

constexpr Ground grounds[] = {
    {Hunt::training, 2, "forest", "titans/dummy", "HandlerLeave", &Game::HandlerLeave},
    {Hunt::captain, 3, "open_field", "titans/field", "HandlerLeave", &Game::HandlerLeave},
    {Hunt::city, 4, "street", "titans/city0", "Map4", &Game::Map4},
    {Hunt::wall, 10, "breach", "titans/wall", "Map5", &Game::Map5},
    {Hunt::headquarters, 11, "headquarters", "titans/headquarters", "Map6", &Game::Map6},
};

// The tap handlers run long after this returns, so they copy the hunt and refer to the game, which
// must outlive the scene.
void addHunt(Stage& stage, const Ground& ground) {
    Game& game = stage.game;
    game::Refs& ui = game.ui;
    const Hunt hunt = ground.hunt;
    HuntScreen& panelClass = game.huntScreen[hunt];
    const Set set = stage.addScreen(game::grid::action(ground.screen));
    backdrop(set.root, ground.place, 0.15F);
    Image& titan = picture(set.root, titanBox({-90, -330}, 660), ground.titan);
    // Mirrors the titan. The entrance below moves only position and opacity, so the flip survives
    // it.
    titan.set(Property::scaleX, -1);
    Image& hunter = figure(set.root, -460, 0.74F);

    // Children are placed from this node's middle. Change spans -238 to 70 and exit 78 to 238, so
    // the pair is as wide as the 476 of attack, with a gap of 8.
    Node& orders = set.root.add({386, 0});
    Node& sheet = panel(orders, {0, 62, 476, 432}, "ui/parchment");
    const TextButton attack =
        textButton(orders, {0, -206, 476, 88}, theme::brassButton,
                   {set.id.name("_attack"), [&game, hunt] { game.Action_attack(hunt); }}, "power");
    const TextButton change =
        textButton(orders, {-84, -302, 308, 88}, {theme::inkButton.skin, theme::sized(theme::onInk, 24)},
                   {set.id.name("_refresh"), [&game, hunt] { game.Action_refresh(hunt); }});
    const TextButton exit =
        textButton(orders, {158, -302, 160, 88}, theme::inkButton, stage.call(ground.leaveName, ground.leave));
    change.button->makeIrrevocable();
    // Nothing in this function enables it again; the game reaches the button through
    // button_action.
    attack.button->setEnabled(false);
    stage.addPurse(set.root);
    const Popup lack = lackPopup(set);

    ui.image_action.at(ground.screen) = {&titan};
    ui.character_action.at(ground.screen) = &hunter;
    ui.button_action.at(ground.screen) = attack.button;
    // Only the position tells these labels apart: 0 attack, 1 change, 2 the sheet's text, 3 exit.
    ui.text_action.at(ground.screen) = {attack.label, change.label,
                                        &label(sheet, {0, 0, 420, 384}, {.size = 28, .color = theme::ink}), exit.label};
    ui.text_lack_action.at(ground.screen) = lack.label;
    panelClass.button_action = {change.button, exit.button};
    panelClass.lack = lack.node;

    bracket(*lack.clip, panelClass, &HuntScreen::Lack_start, &HuntScreen::Lack_end);
    bracket(set.opening, panelClass, &HuntScreen::Action_start, &HuntScreen::Action_end);
    // The two close in on each other: the titan glides from x -30 to -90, the hunter from -500 to
    // -460.
    enter(set.opening, titan, {60, 0});
    enter(set.opening, hunter, {-40, 0});
}

void addResultPicture(Stage& stage) {
    const Set set = stage.addScreen(game::grid::action(7));
    backdrop(set.root, "roofs", 0.7F);
    // Picture and frame share this node, so that the opening scales them as one.
    Node& mount = set.root.add({0, 56});
    stage.game.ui.image_action[7] = {&mount.add<Image>({0, 0, 1120, 560})};
    mount.add<Image>({0, 0, 1132, 572}, sliced("ui/frame"));
    icon(button(set.root, {0, -294, 300, 92}, theme::brassButton, stage.call("HandlerResult", &Game::HandlerResult)),
         {}, 60, "next");
    set.opening.move(mount, Property::scale, 0.9F, 1, Ease::overshoot);
}

} // namespace

void buildHunts(Stage& stage) {
    for (const Ground& ground : grounds)
        addHunt(stage, ground);
    addResultPicture(stage);
}

} // namespace stage
