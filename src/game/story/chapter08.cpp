// Chapter 8, the city: scenes on the roofs, and how each city hunt ended.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Every say() with words takes them in a fixed order: Russian, English, Portuguese, Spanish. Only
// the position tells them apart, so two swapped strings still compile and show up in the wrong
// language. A mood such as glad() is chained to a single say(), so each line that needs it asks
// for it again.
constexpr Line tovanOnTheRoof[] = {
    say(tovan, {"Пелло, пора с этим кончать!", "Pello, it's time to finish!", "Pello, está na hora de acabar com isso!",
                "¡Pello, es hora de acabar con esto!"}),
    say(tovan, {"Докажем Сельре, что мы тоже отличные солдаты!", "Let's prove to Selra that we're great soldiers too!",
                "Vamos provar para a Selra que também somos ótimos soldados!",
                "¡Demostrémosle a Selra que también somos grandes soldados!"})
        .glad(),
    say(pello, {"Да!", "Yes!", "Vamos!", "¡Sí!"}),
};

// silence stands where the four texts would go, and it can still carry a mood. Selra's last two
// lines have no anguished(), unlike the lines she speaks before them, which fits her telling Pello
// to calm down.
constexpr Line selraOnTheRoof[] = {
    say(selra, {"Пелло, ты ранен?", "Pello, are you hurt?", "Pello, você está ferido?", "Pello, ¿estás herido?"})
        .anguished(),
    say(selra, {"Идти можешь?", "Can you walk?", "Consegue andar?", "¿Puedes caminar?"}).anguished(),
    say(pello, silence).anguished(),
    say(selra, {"Где Тован?", "Where is Tovan?", "Onde está o Tovan?", "¿Dónde está Tovan?"}).anguished(),
    say(pello, {"Он...", "He...", "Ele...", "Él..."}).anguished(),
    say(pello, {"И зачем только я выжил...", "I just stayed alive for nothing...", "Eu sobrevivi à toa...",
                "Sobreviví para nada..."})
        .anguished(),
    say(pello, {"Раз уж так вышло...", "If that happened...", "Se era para ser assim...", "Si tenía que ser así..."})
        .anguished(),
    say(pello, {"Лучше бы я погиб вместе с ним!", "I wish I had died with him then!",
                "Eu preferia ter morrido com ele!", "¡Ojalá hubiera muerto con él!"})
        .anguished(),
    say(selra, {"(Тован...)", "(Tovan...)", "(Tovan...)", "(Tovan...)"}).thinking(),
    say(pello, {"Прости, Сельра!", "Sorry Selra!", "Me perdoe, Selra!", "¡Perdóname, Selra!"}).anguished(),
    say(pello, {"Он погиб вместо меня!", "He died instead of me!", "Ele morreu no meu lugar!", "¡Murió en mi lugar!"})
        .anguished(),
    say(pello,
        {"Я ничего не смог сделать!", "I couldn't do anything!", "Eu não consegui fazer nada!", "¡No pude hacer nada!"})
        .anguished(),
    say(selra, {"Пелло, успокойся.", "Pello, calm down.", "Pello, acalme-se.", "Pello, cálmate."}),
    say(selra, {"Сейчас не время давать волю чувствам.", "Now is not the time to give in to feelings.",
                "Não é hora de se deixar levar pela emoção.", "No es momento de dejarse llevar por los sentimientos."}),
};

// Played for Lisset at quest 1. The Portuguese "morta" is feminine because Gorrik is answering
// her, so giving that line to another listener means checking the gender again.
constexpr Line keepingCover[] = {
    say(lisset, {"Чисто сработано, Хамрик.", "Hamrik, good work!", "Bom trabalho, Hamrik.", "Buen trabajo, Hamrik."}),
    say(hamrik, {"Спасибо, Лиссет...", "Thanks Lisset...", "Obrigado, Lisset...", "Gracias, Lisset..."}),
    say(lisset, {"Что делаем дальше?", "What do we do next?", "O que fazemos agora?", "¿Qué hacemos ahora?"}),
    say(gorrik, {"Нам нельзя себя выдавать.", "We can't be exposed.", "Não podemos ser descobertos.",
                 "No podemos dejar que nos descubran."}),
    say(gorrik, {"Продолжаем притворяться кадетами.", "We keep pretending to be Cadets.",
                 "Vamos continuar fingindo que somos cadetes.", "Seguiremos haciéndonos pasar por cadetes."}),
    say(gorrik,
        {"Идём к штабу и помогаем отбиваться от титанов.", "We head to the headquarters, help fight off the titans.",
         "Seguimos para o quartel-general e ajudamos a conter os titãs.",
         "Iremos al cuartel general y ayudaremos a repeler a los titanes."}),
    say(lisset, {"Почему бы не напасть сейчас?", "Why can't we attack now?", "Por que não atacamos agora?",
                 "¿Por qué no atacamos ya?"}),
    say(gorrik, {"Здесь слишком много солдат.", "There are too many soldiers here.", "Tem soldados demais aqui.",
                 "Aquí hay demasiados soldados."}),
    say(gorrik,
        {"Хочешь, чтобы тебя убили?", "Do you want to be killed?", "Quer acabar morta?", "¿Quieres que te maten?"}),
    say(lisset, silence),
};

// Fennick's last line is a thought, and its parentheses are typed into all four strings in
// addition to the chained thinking(); a new thought needs both to match the others. Fennick opens
// the talk although Hamrik is first in the scene's cast, so the order of speech doesn't have to
// follow the order of the cast.
constexpr Line overheard[] = {
    say(fennick, {"Ребята, вы это видели?", "Guys, have you seen this?", "Pessoal, vocês viram aquilo?",
                  "Chicos, ¿vieron eso?"}),
    say(fennick, {"Титаны пробили стену!", "The titans have breached the wall!", "Os titãs romperam a muralha!",
                  "¡Los titanes atravesaron la muralla!"}),
    say(gorrik, {"Да, видели...", "Yes, we saw...", "É, nós vimos...", "Sí, lo vimos..."}),
    say(hamrik, {"Горрик, что дальше?", "Gorrik, what's next?", "Gorrik, e agora?", "Gorrik, ¿y ahora qué?"}),
    say(gorrik, {"Пока ничего. Дождёмся, когда все соберутся...", "Nothing yet, let's wait until everyone gathers...",
                 "Por enquanto, nada. Vamos esperar todos se reunirem...",
                 "Por ahora, nada. Esperemos a que se reúnan todos..."}),
    say(hamrik, {"Понял.", "I understand.", "Entendi.", "Entiendo."}),
    say(fennick,
        {"(О чём это они?)", "(What do they say?)", "(Do que eles estão falando?)", "(¿De qué están hablando?)"})
        .thinking(),
};

// The reward is an element of the same array, so its place at the end puts it after the words. Its
// clip is named by a plain string that Pello's and Selra's wins repeat: the compiler can't catch a
// misspelling, and a renamed clip has to be changed in all three.
constexpr Line tovanWon[] = {
    say(tovan, {"Я... уничтожу их всех!", "I will... Destroy them all!", "Eu vou... destruir todos eles!",
                "Voy a... ¡destruirlos a todos!"})
        .glad(),
    reward.plays("Story8_hide"),
};

// There is no reward entry, in step with the scene for this defeat, which forgets the outcome but
// counts no kill.
constexpr Line tovanLost[] = {
    say(tovan, {"Не вышло... Я должен стать сильнее!", "Failed... I need to get stronger!",
                "Falhei... Preciso ficar mais forte!", "Fallé... ¡Tengo que hacerme más fuerte!"}),
};

constexpr Line pelloWon[] = {
    say(pello, {"У меня получилось!", "I did it!", "Eu consegui!", "¡Lo logré!"}),
    reward.plays("Story8_hide"),
};

constexpr Line pelloLost[] = {
    say(pello, {"По крайней мере, меня не съели...", "At least they didn't eat me...", "Pelo menos não me devoraram...",
                "Al menos no me comieron..."}),
};

constexpr Line selraWon[] = {
    say(selra, {"Ещё один.", "One more.", "Mais um.", "Uno más."}),
    reward.plays("Story8_hide"),
};

// Selra has nothing to say, yet the defeat still needs a scene, because the scene is what forgets
// the outcome.
constexpr Line selraLost[] = {say(selra, silence).anguished()};

// Order matters: quest scenes stand above the outcome ones and don't test the outcome, so Tovan at
// quest 12 gets the roof talk even with a win pending. Win and loss scenes forget the outcome;
// otherwise the next visit would match again, and a win would count a second kill. With nothing
// pending, the three hunters get needRest. In cast, nobody fills the second place and keeps Pello
// third. Lisset moves from quest 1 to 2 and Hamrik from 2 to 3, the values chapter 10 tests before
// its group video.
constexpr Scene scenes[] = {
    {.who = {tovan},
     .when = {quest(tovan) == 12},
     .cast = {tovan, nobody, pello},
     .lines = tovanOnTheRoof,
     .then = &Game::StartVideo},
    {.who = {selra},
     .when = {quest(selra) == 6},
     .cast = {selra, nobody, pello},
     .lines = selraOnTheRoof,
     .then = &Game::StartVideo},
    {.who = {lisset},
     .when = {quest(lisset) == 1},
     .cast = {lisset, gorrik, hamrik},
     .lines = keepingCover,
     .sets = {quest(lisset, 2)},
     .then = &Game::Map4},
    {.who = {hamrik},
     .when = {quest(hamrik) == 2},
     .cast = {hamrik, gorrik, fennick},
     .lines = overheard,
     .sets = {quest(hamrik, 3)},
     .then = &Game::Map2},

    {.who = {tovan},
     .when = {outcome(win)},
     .cast = {tovan},
     .lines = tovanWon,
     .sets = {forgetOutcome, countsKill(Mode::city)},
     .then = &Game::Map4},
    {.who = {tovan},
     .when = {outcome(lose)},
     .cast = {tovan},
     .lines = tovanLost,
     .sets = {forgetOutcome},
     .then = &Game::Map4},
    {.who = {pello},
     .when = {outcome(win)},
     .cast = {pello},
     .lines = pelloWon,
     .sets = {forgetOutcome, countsKill(Mode::city)},
     .then = &Game::Map4},
    {.who = {pello},
     .when = {outcome(lose)},
     .cast = {pello},
     .lines = pelloLost,
     .sets = {forgetOutcome},
     .then = &Game::Map4},
    {.who = {selra},
     .when = {outcome(win)},
     .cast = {selra},
     .lines = selraWon,
     .sets = {forgetOutcome, countsKill(Mode::city)},
     .then = &Game::Map4},
    {.who = {selra},
     .when = {outcome(lose)},
     .cast = {selra},
     .lines = selraLost,
     .sets = {forgetOutcome},
     .then = &Game::Map4},
    {.who = {tovan, pello, selra}, .when = {outcome(none)}, .cast = {played}, .lines = needRest, .then = &Game::Map4},
};

} // namespace

// This stands outside the unnamed namespace so that other files can reach it. A constexpr object
// has internal linkage unless an earlier declaration makes it extern, so such a declaration has to
// come in through the headers above.
constexpr Script chapter8{scenes};

} // namespace game::story
