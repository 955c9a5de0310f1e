// What the player may see next, named while the present screen is on view so that the window can draw it beforehand.
#include "game/game.h"

namespace game {
namespace {

using Kind = ScreenId::Kind;

/// The screens that a dialog's end or a map's place opens, each always the same one.
constexpr std::pair<Operation, ScreenId> screenCalls[] = {
    {&Game::Map0, grid::map(0)},       {&Game::Map1, grid::map(1)},       {&Game::Map2, grid::map(2)},
    {&Game::Map3, grid::map(3)},       {&Game::Map4, grid::map(4)},       {&Game::Map5, grid::map(5)},
    {&Game::Map6, grid::map(6)},       {&Game::Action3, grid::action(3)}, {&Game::Action9, grid::action(9)},
    {&Game::Fight0, grid::fight(0)},   {&Game::Fight3, grid::fight(3)},   {&Game::Fight9, grid::fight(9)},
    {&Game::Fight13, grid::fight(13)},
};

constexpr std::size_t rows = ByScreen<int>{}.size();

std::optional<ScreenId> screenOpenedBy(Operation call) {
    const auto* found = std::ranges::find(screenCalls, call, &std::pair<Operation, ScreenId>::first);
    if (found == std::end(screenCalls))
        return std::nullopt;
    return found->second;
}

} // namespace

const panel::Script_fight& Game::fightOn(ScreenId screen) const {
    if (const auto target = fights.target.find(screen.number); target != fights.target.end())
        return target->second;
    return fights.counter.at(screen.number);
}

std::optional<ScreenId> Game::screenOnView() const {
    const std::optional<ScreenId> screen = ScreenId::at(ui.mainCamera->position);
    if (!screen || screen->number >= rows)
        return std::nullopt;
    return screen;
}

scene::VideoPlayer* Game::filmOfStep(ScreenId dialog) const {
    const Scene* scene = answering(dialog);
    if (!scene)
        return nullptr;
    if (const std::size_t step = stepIn(*scene); step < scene->lines.size())
        return scene->lines[step].startsVideo ? filmAt(played(), quest, action_game) : nullptr;
    if (scene->then != &Game::StartVideo)
        return nullptr;
    // The film is chosen after the scene's end has made its changes.
    Who who = played();
    ByWho<int> quests = quest;
    Outcome outcome = action_game;
    for (const Effect& effect : scene->sets) {
        if (effect.kind == Effect::Kind::quest)
            quests[effect.who] = effect.value;
        else if (effect.kind == Effect::Kind::player)
            who = effect.who;
        else if (effect.kind == Effect::Kind::forgetOutcome)
            outcome = Outcome::none;
    }
    return filmAt(who, quests, outcome);
}

void Game::lookPastMap(std::size_t number, Ahead& ahead) const {
    for (const PlaceRefs& place : ui.place_map.at(number)) {
        if (!place.node->visible())
            continue;
        if (const auto screen = screenOpenedBy(place.opens))
            ahead.screens.push_back(*screen);
        else if (const auto dialog = dialogOpenedBy(place.opens); dialog && !ahead.film)
            ahead.film = filmOfStep(*dialog); // A place whose chapter goes straight to its cutscene.
    }
    // The end of a titan-slaying mode on this map, whose hero may go straight to a cutscene.
    for (const Mode mode : modes) {
        const scene::Button* ending = ui.mode_map[mode].button;
        if (!ending || std::ranges::find(ui.object_map.at(number), ending) == ui.object_map.at(number).end() ||
            !ending->visible() || !ending->enabled())
            continue;
        if (const Handover handover = handoverOf(mode); handover.then == &Game::StartVideo && !ahead.film)
            ahead.film = filmAt(handover.hero, quest, action_game);
    }
}

Ahead Game::ahead() const {
    Ahead ahead;
    const std::optional<ScreenId> screen = screenOnView();
    if (!screen)
        return ahead;
    switch (screen->kind) {
    case Kind::Story:
    case Kind::Event:
        ahead.film = filmOfStep(*screen);
        if (const Scene* scene = answering(*screen); !ahead.film && scene && stepIn(*scene) >= scene->lines.size()) {
            // Where the last line leads: a map, a hunt, the exam or a fight.
            if (const auto opened = screenOpenedBy(scene->then))
                ahead.screens.push_back(*opened);
        }
        if (const Operation exit = shopExitOn(*screen)) {
            if (const auto map = screenOpenedBy(exit))
                ahead.screens.push_back(*map);
        }
        break;
    case Kind::Fight:
        // Once the fight is over, its verdict decides the film that its result may start.
        if (const panel::Script_fight& fight = fightOn(*screen); fight.object_close && fight.object_close->visible())
            ahead.film = filmAt(played(), quest, fight.won() ? Outcome::win : Outcome::lose);
        break;
    case Kind::Map:
        lookPastMap(screen->number, ahead);
        break;
    case Kind::Action:
        if (*screen == grid::hub) {
            if (const auto map = screenOpenedBy(wayOut()))
                ahead.screens.push_back(*map);
        }
        break;
    }
    return ahead;
}

} // namespace game
