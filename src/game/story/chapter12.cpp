// Chapter 12, the pantry: Bretta searches for the meat.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

constexpr Line searchBegins[] = {
    say(bretta, {"(Надо скорее найти мясо, пока не вернулся охранник!)",
                 "(I need to find the meat quickly before the guard returns!)",
                 "(Preciso achar a carne rápido, antes que o guarda volte!)",
                 "(¡Tengo que encontrar la carne rápido, antes de que vuelva el guardia!)"})
        .thinking()
        .rewinding(),
};

constexpr Line meatFound[] = {
    say(bretta,
        {"(Ура! Я нашла мясо!)", "(Hooray! I found meat!)", "(Viva! Achei carne!)", "(¡Hurra! ¡Encontré la carne!)"})
        .thinking()
        .plays("Story12_show"),
};

// The Russian "попала" and the Portuguese "expulsa" are feminine, so these lines fit Bretta only.
// The clip hangs on the guard's first line, so it belongs to the moment he appears.
constexpr Line caught[] = {
    say(guard, {"Эй! Ты как сюда попала?!", "Hey! How did you get here?!", "Ei! Como você entrou aqui?!",
                "¡Oye! ¡¿Cómo entraste aquí?!"})
        .startled()
        .plays("Story12_show"),
    say(bretta, {"Я... Простите...", "I... I'm sorry...", "Eu... Desculpe...", "Yo... Lo siento..."}),
    say(guard, {"Ещё раз сюда сунешься — вылетишь из школы!",
                "If you show up here again, you will be expelled from the school!",
                "Se aparecer aqui de novo, vai ser expulsa da escola!",
                "¡Si vuelves a aparecer por aquí, te expulsan de la escuela!"}),
};

// No scene names a who, so the state of the search decides alone. The Russian win must stand above
// the general one, which would match Russian readers as well and give her the ham. Apart from the
// ham the two are equal, so a change to the quest step or the next map belongs in both. Being
// caught forgets the search but leaves the quest alone, so the next visit finds search(none) and
// begins again.
constexpr Scene scenes[] = {
    {.when = {search(none)}, .cast = {bretta}, .lines = searchBegins},
    // In Russian she cheers without the ham in her hands.
    {.when = {search(win), readingIn(Language::rus)},
     .cast = {bretta},
     .lines = meatFound,
     .sets = {forgetSearch, quest(bretta, 4)},
     .then = &Game::Map0},
    {.when = {search(win)},
     .cast = {bretta},
     .ham = true,
     .lines = meatFound,
     .sets = {forgetSearch, quest(bretta, 4)},
     .then = &Game::Map0},
    {.when = {search(lose)}, .cast = {bretta, guard}, .lines = caught, .sets = {forgetSearch}, .then = &Game::Map0},
};

} // namespace

constexpr Script chapter12{scenes};

} // namespace game::story
