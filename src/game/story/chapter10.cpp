// Chapter 10, the headquarters: the supply squad is found.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// The scene that plays this has no sets, so Pello's quest is still 10 when StartVideo takes over.
// Until something else moves it, another visit brings the same talk.
constexpr Line supplySquad[] = {
    say(pello, {"Маррек! Что здесь происходит?", "Marrek! What's going on here?",
                "Marrek! O que está acontecendo aqui?", "¡Marrek! ¿Qué está pasando aquí?"})
        .anguished(),
    say(marrek, {"Здесь люди из отряда снабжения.", "The men from the supply squad are here.",
                 "O pessoal do esquadrão de suprimentos está aqui.", "Aquí están los del escuadrón de suministros."}),
    say(marrek, {"Это всё из-за них. Они нас бросили!", "It's all their fault. They abandoned us!",
                 "A culpa é toda deles. Eles nos abandonaram!", "Ellos causaron todo esto. ¡Nos abandonaron!"}),
    say(marrek, {"Столько людей погибло зря по их вине!", "Because of them, so many people died in vain!",
                 "Por causa deles, tanta gente morreu em vão!", "¡Por su culpa murió tanta gente en vano!"}),
    say(pello, {"На базу снабжения проникли титаны.", "Vuveda have infiltrated the supply base.",
                "Os titãs invadiram a base de suprimentos.", "Los titanes se metieron en la base de suministros."})
        .anguished(),
    say(pello, {"Снабженцы ничего не могли поделать...", "They couldn't do anything...",
                "O esquadrão não pôde fazer nada...", "El escuadrón no podía hacer nada..."})
        .anguished(),
    say(marrek, {"Они обязаны были сделать хоть что-нибудь!", "Their duty was to do at least something!",
                 "Era dever deles fazer alguma coisa!", "¡Su deber era hacer algo, lo que fuera!"}),
};

// Scenes without lines go straight to their then. The group video is Lisset's alone, and all four
// conditions must hold: with Lisset 2, Gorrik 2 and Hamrik 3, Tovan at 9 blocks it, while 10 or 12
// lets it through. The hunt entries wait for values one higher, 3, 3 and 4, so the two stages
// can't both match Lisset. Nothing here raises those quests. The cadets entry has no condition and
// must stay last, or it would hide the scenes meant for single characters.
constexpr Scene scenes[] = {
    {.who = {pello},
     .when = {quest(pello) == 10},
     .cast = {pello, marrek},
     .lines = supplySquad,
     .then = &Game::StartVideo},

    // While their hunt lasts, the headquarters is the way to it.
    {.who = {gorrik}, .when = {quest(gorrik) == 3}, .then = &Game::Map6},
    {.who = {lisset}, .when = {quest(lisset) == 3}, .then = &Game::Map6},
    {.who = {hamrik}, .when = {quest(hamrik) == 4}, .then = &Game::Map6},

    {.who = {lisset},
     .when = {quest(lisset) == 2, quest(gorrik) == 2, quest(hamrik) == 3, quest(tovan) >= 10},
     .then = &Game::StartVideo},

    {.who = cadets, .cast = {played}, .lines = nothingHere, .then = &Game::Map4},
};

} // namespace

constexpr Script chapter10{scenes};

} // namespace game::story
