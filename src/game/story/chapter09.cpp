// Chapter 9, the square: Selra grieves.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

constexpr Line grief[] = {
    say(selra, {"Я снова потеряла семью...", "I lost my family again...", "Perdi minha família outra vez...",
                "Otra vez perdí a mi familia..."})
        .anguished(),
    say(selra, {"Снова та же боль.", "Again, the same pain.", "Outra vez, a mesma dor.", "Otra vez, el mismo dolor."})
        .anguished(),
    say(selra, {"Снова начинать с нуля.", "Again, start from scratch.", "Outra vez, começar do zero.",
                "Otra vez, empezar de cero."})
        .anguished(),
};

// The grief scene stands first because the cadets entry has no condition and would take any cadet
// it lists. Selra's quest must be exactly 7: at 6 or 8 this scene is passed over. It has no sets,
// so it leaves the quest at 7.
constexpr Scene scenes[] = {
    {.who = {selra}, .when = {quest(selra) == 7}, .cast = {selra}, .lines = grief, .then = &Game::StartVideo},
    {.who = cadets, .cast = {played}, .lines = nothingHere, .then = &Game::Map4},
};

} // namespace

constexpr Script chapter9{scenes};

} // namespace game::story
