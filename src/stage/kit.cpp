/*
 * Builds the parts that screens share, from a whole screen with its curtain down to single labels,
 * and the clips that move them. A builder starts with Stage::addScreen, hangs its nodes under the
 * returned root and adds tracks to the returned opening clip. Boxes hold a middle and a size,
 * measured from the middle of the parent, with y pointing up. Sizes of icons and labels are worked
 * out from the box of the button around them. The clip helpers read a node's position when they
 * are called, so a node must already stand in its final place.
 */
#include "stage/kit.h"

#include <cmath>

namespace stage {
namespace {

constexpr Vec2 figureSize{480, 680};
// Only the ratio of the two counts: titanBox scales the width to the height it is given.
constexpr Vec2 titanSize{640, 900};

} // namespace

Set Stage::addScreen(game::ScreenId id) {
    Node& screen = scene.addScreen(id.name(), id.place());
    Node& root = screen.add();
    // Added after root, so it covers whatever a builder puts into root later.
    Node& curtain = screen.add<scene::Fill>(wholeScreen, theme::ink);
    scene::Animator& fade = scene.addAnimator();
    game.ui.fades[id.kind].at(id.number) = &fade;
    // At rest the curtain is clear; only the opening clip makes it opaque, at its first frame, and
    // then lifts it.
    curtain.set(Property::opacity, 0);
    return {id, root, fade, fade.define(id.name(), theme::screenTime).move(curtain, Property::opacity, 1, 0)};
}

Binding Stage::call(std::string name, game::Operation operation) const {
    return {std::move(name), event(game, operation)};
}

void Stage::addPurse(Node& parent) const {
    // With a width of 204 the icon spans -101 to -51 and the label -49 to 89, inside edges at -102
    // and 102.
    const auto counter = [&](float x, float width, std::string_view iconName, game::Labels& labels) {
        Node& pill = parent.add<Image>({x, 320, width, 54}, sliced("ui/pill"));
        icon(pill, {26 - width / 2, 0}, 50, iconName);
        // Appends, so each screen with a purse adds its own label to the same list.
        labels.push_back(&label(pill, {20, 0, width - 66, 44}, theme::onInk));
    };
    counter(228, 204, "coin", game.ui.text_money);
    counter(405, 130, "energy", game.ui.text_energy);
    counter(552, 144, "diamond", game.ui.text_crystal);
}

Label& Stage::caption(Label& label, const game::Text& text) {
    // Keeps the pointer and a copy of the text, and writes nothing yet. The label must live as
    // long as captions are translated, and keeps its old text until translateCaptions runs.
    captions_.emplace_back(&label, text);
    return label;
}

// Has to run after the game has taken the new language, as the language buttons do by calling Lang
// first.
void Stage::translateCaptions() const {
    for (const auto& [label, text] : captions_)
        game.write(*label, text);
}

scene::Sprite sliced(std::string name) {
    return {.name = std::move(name), .sliced = true};
}

Image& picture(Node& parent, Box box, std::string name) {
    return parent.add<Image>(box, scene::Sprite{std::move(name)});
}

Image& icon(Node& parent, Vec2 at, float size, std::string_view name) {
    return picture(parent, {at.x, at.y, size, size}, "icons/" + std::string(name));
}

Image& backdrop(Node& parent, std::string_view place, float shade) {
    return parent.add<Image>(wholeScreen, scene::Sprite{"places/" + std::string(place), theme::ink.at(shade)});
}

void slide(Image& backdrop, Vec2 by) {
    constexpr Vec2 half{wholeScreen.width / 2, wholeScreen.height / 2};
    backdrop.moveTo(by);
    // Assumes a picture as large as the screen. Moved sideways by a tenth of the half width, it is
    // scaled to max(1.1, 1) = 1.1, so the trailing edge still just reaches the screen's edge.
    backdrop.set(Property::scale, std::max((half.x + std::abs(by.x)) / half.x, (half.y + std::abs(by.y)) / half.y));
}

Image& figure(Node& parent, float x, float scale) {
    const Vec2 size = figureSize * scale;
    // At scale 0.5 the figure is 340 high, so its middle lies 170 above the bottom edge of the
    // canvas.
    return parent.add<Image>({x, (size.y - scene::canvasSize.y) / 2, size.x, size.y});
}

Image& bust(Node& parent, Box box) {
    constexpr float top = 20;
    // The crop has the box's proportions, so nothing is stretched, and is at least 360 wide and
    // 330 high. A box of 104 by 104 shows 360 by 360 of the drawing; a wide box is held at a
    // height of 330.
    const float height = std::max(330.0F, 360 * box.height / box.width);
    Image& image = parent.add<Image>(box);
    image.setCrop({figureSize.x / 2, top + height / 2, height * box.width / box.height, height});
    return image;
}

Box titanBox(Vec2 feet, float height) {
    return {feet.x, feet.y + height / 2, height * titanSize.x / titanSize.y, height};
}

Node& panel(Node& parent, Box box, std::string skin) {
    return parent.add<scene::Panel>(box, sliced(std::move(skin)));
}

Node& scrim(Node& parent) {
    // Taller than the screen, so that it still covers it while its sheet glides.
    constexpr Box cover{0, 0, wholeScreen.width, 2 * wholeScreen.height};
    Node& shield = parent.add<scene::Panel>(cover);
    shield.add<scene::Fill>(cover, theme::ink.at(0.84F));
    return shield;
}

Label& label(Node& parent, Box box, scene::TextStyle style, std::string_view text) {
    return parent.add<Label>(box, style, text);
}

Button& button(Node& parent, Box box, const theme::ButtonLook& look, Binding binding) {
    auto& made = parent.add<Button>(box, std::move(binding.name), look.skin);
    made.onTap(std::move(binding.handler));
    return made;
}

Button& iconButton(Node& parent, Vec2 at, std::string_view iconName, Binding binding, const theme::ButtonLook& look) {
    Button& made = button(parent, {at.x, at.y, tapSize, tapSize}, look, std::move(binding));
    icon(made, {}, 54, iconName);
    return made;
}

TextButton textButton(Node& parent, Box box, const theme::ButtonLook& look, Binding binding,
                      std::string_view iconName) {
    Button& made = button(parent, box, look, std::move(binding));
    // A button of 400 by 88 gets an icon of 60, spanning -184 to -124. The label then runs from
    // -124 to 184, which leaves 16 free at both ends. Without an icon the size is 0 and the label
    // is centred.
    const float iconSize = iconName.empty() ? 0 : std::min(box.height - 28, 104.0F);
    if (!iconName.empty())
        icon(made, {16 + (iconSize - box.width) / 2, 0}, iconSize, iconName);
    return {&made, &label(made, {iconSize / 2, 0, box.width - iconSize - 32, box.height - 14}, look.text)};
}

TextButton tileButton(Node& parent, Box box, const theme::ButtonLook& look, Binding binding,
                      std::string_view iconName) {
    Button& made = button(parent, box, look, std::move(binding));
    // For a tile of 300 by 200 the text is 72 high, from -90 to -18, and the icon is 102 high,
    // from -17 to 85.
    const float textHeight = box.height * 0.36F;
    icon(made, {0, textHeight / 2 - 2}, std::min(box.height - textHeight - 26, 180.0F), iconName);
    return {&made, &label(made, {0, 10 + (textHeight - box.height) / 2, box.width - 20, textHeight},
                          box.width < 240 ? theme::sized(look.text, 24) : look.text)};
}

Box discFace(float diameter) {
    // The drawing's red face, inside the rim, is two thirds of it across; a label of one line needs about a quarter of
    // the disc in height.
    const float radius = diameter / 3;
    const float height = diameter / 4;
    // Half the width is the other leg of a right triangle with the radius as its longest side. A
    // diameter of 240 gives radius 80, height 60 and a width of about 148.
    return {0, 0, 2 * std::sqrt(radius * radius - height * height / 4), height};
}

Node& addTimer(Node& parent, Vec2 at, Label*& seconds) {
    Node& timer = parent.add<Image>({at.x, at.y, 180, 80}, sliced("ui/panel"));
    icon(timer, {-44, 0}, 56, "hourglass");
    seconds = &label(timer, {30, 0, 80, 64}, theme::sized(theme::onInk, 46));
    return timer;
}

Popup lackPopup(const Set& set) {
    Node& popup = panel(set.root, {0, 0, 620, 130}, "ui/popup");
    // The clip below has tracks for scale and opacity only, so showing the node is left to the
    // operations that the caller binds.
    popup.hide();
    // The text stays fully seen until second 1 and then fades, so popupTime must be longer than
    // that.
    Clip& clip = set.clip("_lack", theme::popupTime)
                     .move(popup, Property::scale, {{0, 0.7F}, {0.22F, 1, Ease::overshoot}})
                     .move(popup, Property::opacity, {{0, 0.3F}, {0.1F, 1}, {1, 1}, {theme::popupTime, 0}});
    return {&popup, &label(popup, {0, 0, 560, 90}, theme::sized(theme::onInk, 36)), &clip};
}

void enter(Clip& clip, Node& node, Vec2 from) {
    const Vec2 home = node.position();
    clip.move(node, Property::x, home.x + from.x, home.x)
        .move(node, Property::y, home.y + from.y, home.y)
        .move(node, Property::opacity, 0, 1);
}

void leave(Clip& clip, Node& node, Vec2 to) {
    const Vec2 home = node.position();
    clip.move(node, Property::x, home.x, home.x + to.x, Ease::inOut)
        .move(node, Property::y, home.y, home.y + to.y, Ease::inOut)
        .move(node, Property::opacity, 1, 0, Ease::inOut);
}

void restore(Clip& clip, Node& node) {
    // Holds the position that the node has now, so call it while the node still stands where it
    // was built, not after a clip has moved it.
    clip.hold(node, Property::x, node.position().x)
        .hold(node, Property::y, node.position().y)
        .hold(node, Property::opacity, 1);
}

} // namespace stage
