// Chapter 6, the terrain: the captain's first mission, and his outfitter.
#include "game/captions.h"
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Runs before the fight, while no outcome is recorded. Its scene leaves quest(dravo) at 1, because
// only the debriefing after a win may advance it.
constexpr Line briefing[] = {
    say(strovan, {"Разделиться!", "Ungroup!", "Dispersar!", "¡Sepárense!"}),
    say(strovan, {"Отряд Квессы — налево.", "Quessa's squad to the left.", "Esquadrão da Quessa, à esquerda.",
                  "Escuadrón de Quessa, a la izquierda."}),
    say(strovan, {"Отряд Гавро — направо.", "Gavro's squad to the right.", "Esquadrão do Gavro, à direita.",
                  "Escuadrón de Gavro, a la derecha."}),
    say(strovan, {"Драво, твой титан в центре.", "Dravo, your titan is in the center.",
                  "Dravo, o seu titã é o do meio.", "Dravo, tu titán es el del centro."}),
    say(dravo, {"Принято.", "Has accepted.", "Entendido.", "Entendido."}),
};

constexpr Line debriefing[] = {
    say(strovan, {"Отличная работа!", "Well done!", "Bom trabalho!", "¡Bien hecho!"}),
    say(strovan, {"Теперь зачистим город!", "Let's clean up the city!", "Agora vamos limpar a cidade!",
                  "¡Ahora, a limpiar la ciudad!"}),
    say(dravo, {"(Придётся испачкаться...)", "(I'll have to get dirty...)", "(Vou ter que me sujar...)",
                "(Tendré que ensuciarme...)"})
        .thinking(),
};

// The last entry is a wordless turn for dravo that plays Story6_show. The scene has no .then, so
// this talk leads to a choice and not straight to a map.
constexpr Line outfitter[] = {
    say(ulvo, {"Капитан Драво!", "Captain Dravo!", "Capitão Dravo!", "¡Capitán Dravo!"}),
    say(ulvo, {"Вам нужно новое снаряжение?", "Are you in need of new equipment?",
               "O senhor precisa de equipamento novo?", "¿Necesita equipo nuevo?"}),
    ponder(dravo).plays("Story6_show").rewinding(),
};

// The order of the captions is the order of the choices: buying first, leaving second.
constexpr Text menu[] = {caption::buyEquipment, caption::leave};

// At quest 1 the recorded outcome picks the scene: none gives the briefing, win the debriefing.
// The debriefing sets quest 2 and also clears the win, since chapter 5 tests the same outcome for
// its hunts and must not meet this one there. Any other quest value, such as 0 or 2, leads to the
// outfitter.
constexpr Scene scenes[] = {
    {.who = {dravo},
     .when = {quest(dravo) == 1, outcome(none)},
     .cast = {dravo, strovan},
     .lines = briefing,
     .then = &Game::StartVideo},
    {.who = {dravo},
     .when = {quest(dravo) == 1, outcome(win)},
     .cast = {dravo, strovan},
     .lines = debriefing,
     .sets = {forgetOutcome, quest(dravo, 2)},
     .then = &Game::Map3},
    {.who = {dravo}, .when = {quest(dravo) != 1}, .cast = {dravo, ulvo}, .lines = outfitter},
};

} // namespace

// The menu is passed for the whole script, not for one scene, though only the outfitter's scene
// lacks a .then.
constexpr Script chapter6{scenes, menu};

} // namespace game::story
