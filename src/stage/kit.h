// The pieces that screens are built from.
#pragma once

#include "game/game.h"
#include "stage/theme.h"

namespace stage {

using game::Game;
using game::Who;
using scene::Box;
using scene::Button;
using scene::Clip;
using scene::Ease;
using scene::Image;
using scene::Label;
using scene::Node;
using scene::Property;
using scene::Vec2;

inline constexpr Box wholeScreen{0, 0, scene::wideCanvasSize.x, scene::wideCanvasSize.y};

/// What a button does. It is named after the operation that it calls.
struct Binding {
    std::string name;
    Button::Handler handler;
};

/// A screen under construction.
struct Set {
    game::ScreenId id;
    Node& root;
    scene::Animator& fade;
    /// Already lifts the curtain. It must also pose whatever the screen's other clips move.
    Clip& opening;

    Clip& clip(std::string_view suffix, float length = theme::panelTime) const {
        return fade.define(id.name(suffix), length);
    }
};

class Stage {
public:
    Stage(scene::Scene& canvas, Game& rules) : scene(canvas), game(rules) {}

    scene::Scene& scene;
    Game& game;

    Set addScreen(game::ScreenId id);
    Binding call(std::string name, game::Operation operation) const;

    /// Coins, energy and diamonds, in the top right corner.
    void addPurse(Node& parent) const;

    /// A label that no rule writes, but that follows the chosen language all the same.
    Label& caption(Label& label, const game::Text& text);
    void translateCaptions() const;

private:
    std::vector<std::pair<Label*, game::Text>> captions_;
};

/// A clip event that calls an operation of a panel class.
template <class Panel, class Operation>
Clip::Handler event(Panel& panel, Operation operation) {
    return [&panel, operation] { (panel.*operation)(); };
}

/// Binds a pair of operations to a clip's first and last frame.
template <class Panel, class Start, class End>
Clip& bracket(Clip& clip, Panel& panel, Start start, End end) {
    return clip.atStart(event(panel, start)).atEnd(event(panel, end));
}

inline Clip& lockDuring(Clip& clip, Button& button) {
    return bracket(clip, button, &Button::lock, &Button::unlock);
}

scene::Sprite sliced(std::string name);

Image& picture(Node& parent, Box box, std::string name);
Image& icon(Node& parent, Vec2 at, float size, std::string_view name);
/// `shade` darkens it, for screens whose panels matter more than their place.
Image& backdrop(Node& parent, std::string_view place, float shade = 0);
/// Moves a backdrop, or one layer of it, that far, so that a landmark of it stands beside a head and not behind one.
/// It is enlarged just enough that the widest screen still shows none of its edge.
void slide(Image& backdrop, Vec2 by);
/// A half figure standing on the bottom edge of the screen.
Image& figure(Node& parent, float x, float scale = 1);
/// Head and shoulders of whichever half figure is put into it.
Image& bust(Node& parent, Box box);
/// A titan of that height, by the middle of its feet.
Box titanBox(Vec2 feet, float height);

Node& panel(Node& parent, Box box, std::string skin = "ui/panel");
/// Darkens the whole screen and shields it from taps.
Node& scrim(Node& parent);
Label& label(Node& parent, Box box, scene::TextStyle style, std::string_view text = {});

Button& button(Node& parent, Box box, const theme::ButtonLook& look, Binding binding);
/// A square button for an icon: a finger's width and a little more.
inline constexpr float tapSize = 84;
Button& iconButton(Node& parent, Vec2 at, std::string_view iconName, Binding binding,
                   const theme::ButtonLook& look = theme::inkButton);

struct TextButton {
    Button* button;
    Label* label;
};
/// The icon, if there is one, stands to the left of the text.
TextButton textButton(Node& parent, Box box, const theme::ButtonLook& look, Binding binding,
                      std::string_view iconName = {});
/// The icon stands above the text.
TextButton tileButton(Node& parent, Box box, const theme::ButtonLook& look, Binding binding, std::string_view iconName);

/// The round tap button of the counter fights.
inline constexpr std::string_view discDrawing = "fights/strike";
/// What the label of a disc that wide may fill: the widest box of its height that keeps inside the gold rim.
Box discFace(float diameter);

/// An hourglass and its seconds. `seconds` is set to their label.
Node& addTimer(Node& parent, Vec2 at, Label*& seconds);

/// The not-enough popup with its "_lack" clip, whose events the caller binds.
struct Popup {
    Node* node;
    Label* label;
    Clip* clip;
};
Popup lackPopup(const Set& set);

/// Fades the node in while it glides to its place from that far away; `leave` is the reverse.
void enter(Clip& clip, Node& node, Vec2 from);
void leave(Clip& clip, Node& node, Vec2 to);
/// Puts the node back where it was built, fully seen.
void restore(Clip& clip, Node& node);

} // namespace stage
