// The seven maps, and which of their places are open to whom.
#include "game/game.h"

namespace game {
namespace {

using enum Who;

// These four captions are named because more than one map uses them; the others are written where
// they stand.
constexpr Text barracks{"Казарма", "Barracks", "Quartéis", "Cuartel"};
constexpr Text trainingField{"Тренировочное поле", "Training field", "Campo de treinamento", "Campo de entrenamiento"};
constexpr Text city{"Город", "City", "Cidade", "Ciudad"};
constexpr Text roof{"Крыша здания", "Building roof", "Telhado do edifício", "Techo del edificio"};

// Same order as `campGates` below: index 0 is the class room, index 5 the button that ends the
// tutorial.
constexpr Text campPlaces[] = {
    {"Аудитория", "Class room", "Platéia", "Auditorio"},
    barracks,
    trainingField,
    {"Столовая", "Dining room", "Sala de jantar", "Comedor"},
    city,
    {"Завершить обучение", "Complete the tutorial", "Complete o tutorial", "Completa el tutorial"},
};
constexpr Text yardPlaces[] = {barracks, trainingField};
constexpr Text townPlaces[] = {
    {"Тренировочный лагерь", "Training camp", "Campo de treinamento", "Campo de formación"},
    {"Стена", "Wall", "Parede", "Pared"},
    roof,
    {"Переулок", "Lane", "Beco", "Carril"},
};
constexpr Text captainPlaces[] = {
    {"Комната", "Room", "Sala", "Sala"},
    {"Местность", "Terrain", "Terreno", "Terreno"},
    {"Поле", "Field", "Campo", "Campo"},
};
constexpr Text cityPlaces[] = {
    city,
    {"Площадь", "Square", "Praça", "Plaza"},
    {"Штаб", "Headquarters", "Quartel general", "Cuartel general"},
};
constexpr Text battlePlaces[] = {city, roof};

// `places` only views one of the caption arrays above, which is why those are constants that
// outlive it.
struct Map {
    std::span<const Text> places;
    People portrayed;
};

// Indexed by the number given to `openMap`. Maps 5 and 6 share their captions and differ only in
// the people portrayed.
constexpr std::array<Map, 7> maps{{
    {campPlaces, cadets},
    {yardPlaces, {selra}},
    {townPlaces, cadets},
    {captainPlaces, {dravo}},
    {cityPlaces, cadets},
    {battlePlaces, wallSquad},
    {battlePlaces, headquartersSquad},
}};

/// A place is open if one of its gates lets the played character through.
struct Gate {
    People who;
    // Left out where being one of `who` is enough.
    Conditions when{};
};

// For these eight the class room, the barracks and the training field have no quest condition.
// Tovan opens them one by one.
constexpr People afterTutorial{pello, selra, bretta, tamsk, marrek, gorrik, lisset, hamrik};

// Tovan's thresholds are 2 here, 5 for the barracks and 3 for the training field. At quest 3 he
// can enter the class room and the field, but not yet the barracks.
constexpr Gate toClassRoom[] = {{afterTutorial}, {{tovan}, {quest(tovan) >= 2}}};
constexpr Gate toBarracks[] = {{afterTutorial}, {{tovan}, {quest(tovan) >= 5}}};
constexpr Gate toTrainingField[] = {{afterTutorial}, {{tovan}, {quest(tovan) >= 3}}};
constexpr Gate toDiningRoom[] = {{cadets}};
// Marrek and lisset also depend on the progress of others. Marrek at quest 1 still finds the city
// closed while tamsk is at 2, even if bretta has reached 4.
constexpr Gate toCity[] = {
    {{tovan}, {quest(tovan) >= 6}},   {{pello}, {quest(pello) >= 7}},
    {{selra}, {quest(selra) >= 4}},   {{bretta}, {quest(bretta) >= 5}},
    {{tamsk}, {quest(tamsk) >= 4}},   {{marrek}, {quest(marrek) >= 1, quest(tamsk) >= 3, quest(bretta) >= 4}},
    {{gorrik}, {quest(gorrik) >= 3}}, {{lisset}, {quest(lisset) >= 1, quest(gorrik) >= 2, quest(hamrik) >= 3}},
    {{hamrik}, {quest(hamrik) >= 2}},
};
// An exact match, unlike the other camp gates: the button is there while selra is at 2 and goes
// away once she is at 3.
constexpr Gate toGraduation[] = {{{selra}, {quest(selra) == 2}}};
// `Map0` applies entry n to object n of map 0, so the order here must follow that list.
constexpr std::array<std::span<const Gate>, 6> campGates{toClassRoom,  toBarracks, toTrainingField,
                                                         toDiningRoom, toCity,     toGraduation};

constexpr Gate toRoof[] = {
    {{pello, selra, gorrik, lisset}}, {{tovan}, {quest(tovan) >= 10}},  {{bretta}, {quest(bretta) >= 5}},
    {{tamsk}, {quest(tamsk) >= 4}},   {{marrek}, {quest(marrek) >= 3}}, {{hamrik}, {quest(hamrik) >= 4}},
};

/// These three find somebody waiting for them on the roof.
constexpr Gate toRoofScene[] = {
    {{tovan}, {quest(tovan) == 12}},
    {{selra}, {quest(selra) == 6}},
    {{lisset}, {quest(lisset) == 1}},
};

// One fitting gate is enough, but its person and its conditions must both fit. An empty list of
// gates lets nobody through.
bool passes(const Game& game, std::span<const Gate> gates) {
    return std::ranges::any_of(
        gates, [&](const Gate& gate) { return gate.who.contains(game.played()) && game.holds(gate.when); });
}

} // namespace

// Callers set the visibility of the objects in `object_map` first, since this only hides those and
// never shows them again.
void Game::openMap(std::size_t number) {
    write(ui.text_map.at(number), maps.at(number).places);
    portray(*ui.character_map.at(number), maps.at(number).portrayed);
    // A place whose chapter has nothing to tell would be a button that does nothing, so it is not shown.
    const Objects& ruled = ui.object_map.at(number);
    // A place that has something to tell is shown only if it is not in `ruled`. Showing a ruled
    // one would undo the gate: a camp place that `Map0` has just hidden would come back because
    // its chapter has an answer.
    for (const PlaceRefs& place : ui.place_map.at(number)) {
        if (!answers(place.opens))
            place.node->hide();
        else if (std::ranges::find(ruled, place.node) == ruled.end())
            place.node->show();
    }
    openScreen(grid::map(number));
}

void Game::Map0() {
    // Tovan counts as arrived only after quest 0. Until then, and for a played character who is no
    // cadet, the loop does not run and the objects keep the visibility they had.
    const bool arrived = played() == tovan ? quest[tovan] > 0 : cadets.contains(played());
    for (std::size_t place = 0; arrived && place < campGates.size(); ++place)
        ui.object_map[0].at(place)->setVisible(passes(*this, campGates.at(place)));
    openMap(0);
}

void Game::Map2() {
    // Only object 0 is ruled by the roof gates; for anyone but a cadet it is left as it was.
    if (cadets.contains(played()))
        ui.object_map[2].at(0)->setVisible(passes(*this, toRoof));
    openMap(2);
}

void Game::Map4() {
    // A marker for each of the three who may have to fight the titan, then the button that ends the mode.
    constexpr std::size_t markerCount = 3;
    const Objects& objects = ui.object_map[4];
    const bool hunting = mode_vuveda[Mode::city];
    // Outside the hunt this is 3, which equals no marker index, so the loop below hides all three
    // markers and the picture takes sprite 3.
    const auto required = hunting ? static_cast<std::size_t>(randTitan[Hunt::city]) : markerCount;
    objects.at(markerCount)->setVisible(hunting);
    // In a hunt with `randTitan` at 1, sprite 1 is set, marker 1 shown and markers 0 and 2 hidden.
    // A value of 3 or more during a hunt leaves picture and markers unchanged.
    if (!hunting || required < markerCount) {
        ui.image_map4->setSprite(ui.sprite_map_titan.at(required));
        for (std::size_t marker = 0; marker < markerCount; ++marker)
            objects.at(marker)->setVisible(marker == required);
    }
    openMap(4);
    // This comes after `openMap`, so that the map's own `openScreen` does not come after the
    // scene's.
    if (passes(*this, toRoofScene))
        Story8();
}

void Game::Map5() {
    ui.object_map[5].at(0)->setVisible(mode_vuveda[Mode::wall]);
    openMap(5);
}

void Game::Map6() {
    ui.object_map[6].at(0)->setVisible(mode_vuveda[Mode::headquarters]);
    openMap(6);
}

} // namespace game
