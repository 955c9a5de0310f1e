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

constexpr float rows = ByScreen<int>{}.size();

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
    const scene::Vec2 at = ui.mainCamera->position;
    const float row = std::round(-at.y / 1000);
    if (row < 0 || row >= rows)
        return std::nullopt;
    for (const Kind kind : {Kind::Fight, Kind::Action, Kind::Story, Kind::Map, Kind::Event}) {
        if (const ScreenId screen{kind, static_cast<std::size_t>(row)}; screen.place() == at)
            return screen;
    }
    return std::nullopt;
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
    // The end of the city's titan-slaying is selra's to see.
    const scene::Button* mode = ui.mode_map[Mode::city].button;
    if (number == 4 && !ahead.film && mode && mode->visible() && mode->enabled())
        ahead.film = filmAt(Who::selra, quest, action_game);
}

void Game::lookPastShop(ScreenId screen, Ahead& ahead) const {
    // The camp's and the outfitter's menus and shelves have a way out to their map.
    const auto door = [&](const ShopRefs& shop, ScreenId map) {
        if (!shop.object_story.empty() && !shop.object_story.front()->visible())
            ahead.screens.push_back(map);
    };
    if (screen == grid::story(0))
        door(ui.shop_story0, grid::map(0));
    else if (screen == grid::story(6))
        door(ui.shop_story6, grid::map(3));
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
        lookPastShop(*screen, ahead);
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
        if (screen->number == grid::hub.number) // Where the way out leads.
            ahead.screens.push_back(grid::map(played() == Who::dravo ? 3 : 0));
        break;
    }
    return ahead;
}

} // namespace game
