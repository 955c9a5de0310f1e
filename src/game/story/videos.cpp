// Which cutscene belongs to each moment of the story, and what follows it.
#include "game/game.h"

namespace game {
namespace {

using enum Who;
using enum Outcome;

// One moment of the story: `who` and `when` must both fit, `video` is the key into `ui.videos`,
// and `SkipVideo` applies `sets` and then goes on to `then`.
struct Route {
    Who who;
    Conditions when;
    const char* video;
    Operation then;
    Effect sets{};
};

// The first fitting row wins. A lost fight at tovan's quest 8 or 10 forgets the outcome, since the
// quest has not moved on: at 8, a remembered loss would keep choosing the defeat film instead of
// the "tovan_wall" row, which asks for no outcome.
constexpr Route routes[] = {
    {tovan, {quest(tovan) == 3, outcome(win)}, "tovan_forest_win", &Game::Story11},
    {tovan, {quest(tovan) == 3, outcome(lose)}, "tovan_forest_lose", &Game::Story11},
    {tovan, {quest(tovan) == 6}, "tovan_lane", &Game::Story4},
    {tovan, {quest(tovan) == 8, outcome(none)}, "tovan_wall", &Game::Event0},
    {tovan, {quest(tovan) == 8, outcome(win)}, "tovan_win_grenmor", &Game::Event2},
    {tovan, {quest(tovan) == 8, outcome(lose)}, "tovan_lose_grenmor", &Game::Map2, forgetOutcome},
    {tovan, {quest(tovan) == 10, outcome(win)}, "tovan_win_titan", &Game::Event1},
    {tovan, {quest(tovan) == 10, outcome(lose)}, "tovan_lose_titan", &Game::Map4, forgetOutcome},
    {tovan, {quest(tovan) == 12, outcome(none)}, "tovan_roof", &Game::Event5},
    {pello, {quest(pello) == 10, outcome(none)}, "pello_head", &Game::Fight10},
    {pello, {quest(pello) == 10, outcome(win)}, "pello_head2", &Game::Event10},
    {pello, {quest(pello) == 8, outcome(none)}, "tovan_fight_roof", &Game::Fight8},
    {pello, {quest(pello) == 8, outcome(win)}, "tovan_win_roof", &Game::Event6},
    {selra, {quest(selra) == 0}, "selra_scarf", &Game::Story2},
    {selra, {quest(selra) == 2}, "selra_end", &Game::Story3},
    {selra, {quest(selra) == 4, outcome(none)}, "selra_titan", &Game::Fight6},
    {selra, {quest(selra) == 4, outcome(win)}, "selra_titan2", &Game::Event3},
    {selra, {quest(selra) == 6}, "selra_roof", &Game::Event7},
    {selra, {quest(selra) == 7, outcome(none)}, "selra_square", &Game::Event8},
    {selra, {quest(selra) == 7, outcome(win)}, "selra_win_square", &Game::Event9},
    {marrek, {quest(marrek) == 2}, "marrek_wall", &Game::Event11},
    {dravo, {quest(dravo) == 0}, "dravo_lane", &Game::Map3, quest(dravo, 1)},
    {dravo, {quest(dravo) == 1, outcome(none)}, "dravo_terrain", &Game::Fight2},
    {dravo, {quest(dravo) == 1, outcome(win)}, "dravo_terrain2", &Game::Story6},
    {dravo, {quest(dravo) != 1, outcome(win)}, "dravo_win_field", &Game::Story5},
    {dravo, {quest(dravo) != 1, outcome(lose)}, "dravo_lose_field", &Game::Story5},
    {hamrik, {quest(hamrik) == 2, outcome(none)}, "grenmor_wall", &Game::Fight7},
    {hamrik, {quest(hamrik) == 2, outcome(win)}, "grenmor_wall2", &Game::Event4},
    {lisset, {quest(lisset) == 2}, "lisset_head", &Game::Event12},
};

/// The route of a moment that may not have come yet: routes ask only who is played, the quests and the outcome.
const Route* routeAt(const Game& game, Who who, const ByWho<int>& quests, Outcome outcome) {
    // Quest and outcome conditions are tested against the arguments, not against the game's
    // present state. Any other kind of condition is still put to the game itself.
    const auto holds = [&](const Condition& condition) {
        switch (condition.gauge.kind) {
        case Gauge::Kind::quest:
            return condition.admits(quests[condition.gauge.who]);
        case Gauge::Kind::outcome:
            return condition.admits(static_cast<int>(outcome));
        default:
            return game.holds({condition});
        }
    };
    const Route* found = std::ranges::find_if(
        routes, [&](const Route& route) { return route.who == who && std::ranges::all_of(route.when, holds); });
    // The result points into the constant table, so it stays valid; it is null when no row fits.
    return found == std::end(routes) ? nullptr : found;
}

const Route* currentRoute(const Game& game) {
    return routeAt(game, game.played(), game.quest, game.action_game);
}

} // namespace

bool Game::hasVideo() const {
    return currentRoute(*this) != nullptr;
}

// Takes quests and outcome from the caller, so it can name the film of a moment still to come.
// Null means that moment has none.
scene::VideoPlayer* Game::filmAt(Who who, const ByWho<int>& quests, Outcome outcome) const {
    const Route* route = routeAt(*this, who, quests, outcome);
    return route ? ui.videos.at(route->video) : nullptr;
}

void Game::StartVideo() {
    // Without a route neither the camera nor any film is touched.
    if (const Route* route = currentRoute(*this)) {
        ui.mainCamera->position = grid::videoPlace;
        ui.videos.at(route->video)->play();
    }
}

void Game::SkipVideo() {
    // The route is looked up once and kept, because `apply` may change what the lookup depends on.
    // For dravo at quest 0 the effect sets the quest to 1, and a second lookup would no longer
    // find the row that leads to `Map3`.
    if (const Route* route = currentRoute(*this)) {
        ui.videos.at(route->video)->stop();
        apply(route->sets);
        goOn(route->then);
    }
}

} // namespace game
