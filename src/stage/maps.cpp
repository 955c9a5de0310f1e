// The seven maps: each place is a building to tap, with its name on a ribbon.
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {
namespace {

using game::Mode;

// One row gives one button on a map. The order of rows is kept in the map's buttons, its labels
// and place_map, so moving a row moves its index in all three.
struct Place {
    /// The building's group in the map's drawing, and its middle there.
    const char* group;
    // Counted in the drawing from its top left corner, with y pointing down; addPlace turns it
    // into scene coordinates.
    Vec2 inDrawing;
    const char* name;
    // Run by a tap, and also stored beside the button in place_map.
    game::Operation opens;
};

constexpr Place camp[] = {
    {"class_room", {520, 170}, "Story2", &Game::Story2},
    {"barracks", {900, 150}, "Action1", &Game::Action1},
    {"training_field", {680, 470}, "Story0", &Game::Story0},
    {"dining_room", {1280, 180}, "Story1", &Game::Story1},
    {"city", {1310, 480}, "Map2", &Game::Map2},
    {"parade_ground", {990, 490}, "Story3", &Game::Story3},
};
constexpr Place yard[] = {
    {"barracks", {720, 260}, "Action1", &Game::Action1},
    {"training_field", {1160, 400}, "Story0", &Game::Story0},
};
// The roof must stay third: buildMaps picks it out by index 2.
constexpr Place town[] = {
    {"training_camp", {520, 170}, "Map0", &Game::Map0},
    {"wall", {1290, 190}, "Story7", &Game::Story7},
    {"roof", {900, 230}, "Map4", &Game::Map4},
    {"lane", {1020, 500}, "Story4", &Game::Story4},
};
constexpr Place captainsLands[] = {
    {"room", {560, 190}, "Action1", &Game::Action1},
    {"terrain", {1240, 210}, "Story6", &Game::Story6},
    {"field", {920, 460}, "Story5", &Game::Story5},
};
constexpr Place breachedCity[] = {
    {"city", {480, 170}, "Map2", &Game::Map2},
    {"square", {740, 460}, "Story9", &Game::Story9},
    {"headquarters", {900, 160}, "Story10", &Game::Story10},
};
// Shared by maps 5 and 6, which differ in mode, titan and handlers.
constexpr Place battlefield[] = {
    {"city", {520, 180}, "Map2", &Game::Map2},
    {"roof", {780, 440}, "Map4", &Game::Map4},
};

constexpr Box modeButton{400, -298, 400, 84};
// Ends at y -240, 16 above the top of modeButton at -256, with the same middle across.
constexpr Box titanPlace{400, -40, 284, 400};

struct Map {
    Set set;
    game::Objects places;
};

// Adds the button, its lit building and its ribbon. The lit picture is as large as the whole map,
// so it is shifted back by the button's own position to lie exactly over the shaded one.
Button& addPlace(Stage& stage, Node& land, const std::string& drawing, const Place& place, game::Labels& labels) {
    constexpr float ribbonDrop = 105;
    // Moves the origin to the middle and turns y over: a building in the middle of the drawing
    // comes out at {0, 0}.
    const Vec2 building{place.inDrawing.x - wholeScreen.width / 2, wholeScreen.height / 2 - place.inDrawing.y};
    // Set 26 below the building's middle, so that the tap area reaches from 86 above that middle
    // to 138 below it and takes in most of the ribbon.
    const Box box{building.x, building.y - 26, 296, 224};
    Button& made = button(land, box, theme::bareButton, stage.call(place.name, place.opens));
    // The map lies in shade, and an open place is drawn over it again in full light.
    picture(made, {-box.x, -box.y, wholeScreen.width, wholeScreen.height}, drawing + "#" + place.group);
    // The offset is counted from the button, not from the land: 26 - 105 = -79 for every place.
    Node& ribbon = made.add<Image>({0, building.y - ribbonDrop - box.y, 304, 78}, sliced("ui/ribbon"));
    labels.push_back(&label(ribbon, {0, 3, 256, 54}, theme::sized(theme::onBrass, 26)));
    return made;
}

Map addMap(Stage& stage, std::size_t number, std::span<const Place> places) {
    game::Refs& ui = stage.game.ui;
    Map map{stage.addScreen(game::grid::map(number)), {}};
    const std::string drawing = fmt::format("maps/map{}", number);
    // Drawing and buttons hang on one node, so the buildings stay in register with the map while
    // the opening scales it.
    Node& land = map.set.root.add();
    land.add<Image>(wholeScreen, scene::Sprite{drawing, theme::ink.at(0.2F)});
    for (const Place& place : places) {
        // Button and label are added in the same step, which keeps their indices equal.
        map.places.push_back(&addPlace(stage, land, drawing, place, ui.text_map.at(number)));
        ui.place_map.at(number).push_back({map.places.back(), place.opens});
    }
    // Hangs on root instead of land, so the zoom leaves it alone and it can glide in by itself.
    ui.character_map.at(number) = &figure(map.set.root, -500, 0.56F);
    map.set.opening.move(land, Property::scale, 1.04F, 1);
    enter(map.set.opening, *ui.character_map.at(number), {-40, 0});
    return map;
}

Button& addModeButton(Stage& stage, Node& parent, Mode mode, Binding binding) {
    // A copy, because the change to the skin must not reach other brass buttons.
    theme::ButtonLook look = theme::brassButton;
    look.skin.pressedScale = 1; // On two of the maps it carries the titan.
    const TextButton made = textButton(parent, modeButton, look, std::move(binding));
    // Starts disabled; mode_map hands the button and its label to the game by mode.
    made.button->setEnabled(false);
    stage.game.ui.mode_map[mode] = {made.button, made.label};
    return *made.button;
}

void addTargetMark(Node& marker) {
    picture(marker, {-10, 40, 104, 104}, "fights/target");
}

void addBreachedCity(Stage& stage) {
    game::Refs& ui = stage.game.ui;
    const Map map = addMap(stage, 4, breachedCity);
    ui.image_map4 = &map.set.root.add<Image>(titanPlace);
    ui.image_map4->set(Property::scaleX, -1);
    // Three markers lie on the same spot with the same handler and differ only in the face on the
    // badge. They take indices 0 to 2 of object_map[4] in this order.
    for (const Who hunter : {Who::tovan, Who::pello, Who::selra}) {
        Button& marker =
            button(map.set.root, titanPlace, theme::bareButton, stage.call("HandlerTitan", &Game::HandlerTitan));
        addTargetMark(marker);
        Node& badge = marker.add<Image>({150, 150, 116, 116}, sliced("ui/panel"));
        bust(badge, {0, 0, 104, 104}).setSprite(ui.sprite(hunter, game::Pose::speaking));
        ui.object_map[4].push_back(&marker);
    }
    // Comes after the markers, at index 3.
    ui.object_map[4].push_back(
        &addModeButton(stage, map.set.root, Mode::city, stage.call("HandlerMode", &Game::HandlerMode)));
}

void addBattlefield(Stage& stage, std::size_t number, Mode mode, std::string titan, Binding hunt, Binding end) {
    const Map map = addMap(stage, number, battlefield);
    // Made first because the marker is its child. The marker's box is therefore the difference of
    // the two places: {400 - 400, -40 + 298} = {0, 258}.
    Button& ending = addModeButton(stage, map.set.root, mode, std::move(end));
    // As the button's child the titan comes and goes with the mode, but does not share the button's lock.
    Button& marker =
        button(ending, {titanPlace.x - modeButton.x, titanPlace.y - modeButton.y, titanPlace.width, titanPlace.height},
               theme::bareButton, std::move(hunt));
    picture(marker, {0, 30, 520, 520}, "fx/glow"); // Parts it from the dark streets.
    picture(marker, {0, 0, titanPlace.width, titanPlace.height}, std::move(titan)).set(Property::scaleX, -1);
    addTargetMark(marker);
    // The mode button alone is listed, since hiding it hides the marker with it.
    stage.game.ui.object_map.at(number) = {&ending};
}

} // namespace

// What object_map receives differs by map: all six buttons for map 0, the roof alone for map 2,
// and nothing for maps 1 and 3. The remaining maps fill their own entries.
void buildMaps(Stage& stage) {
    game::Refs& ui = stage.game.ui;
    ui.object_map[0] = addMap(stage, 0, camp).places;
    addMap(stage, 1, yard);
    ui.object_map[2] = {addMap(stage, 2, town).places.at(2)};
    addMap(stage, 3, captainsLands);
    addBreachedCity(stage);
    addBattlefield(stage, 5, Mode::wall, "titans/wall", stage.call("HandlerTitan2", &Game::HandlerTitan2),
                   stage.call("HandlerMode2", &Game::HandlerMode2));
    addBattlefield(stage, 6, Mode::headquarters, "titans/headquarters",
                   stage.call("HandlerTitan3", &Game::HandlerTitan3), stage.call("HandlerMode3", &Game::HandlerMode3));
}

} // namespace stage
