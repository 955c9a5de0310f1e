// Chapter 14, the headquarters hunt: how each fight ended, and the end of the mode.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// The result is told one call at a time. With next at 0 and 1, perform shows these two lines. With
// next at 2, conclude applies the scene's sets, so the kill is counted only on the third call,
// after the reward line.
constexpr Line gorrikWon[] = {
    say(gorrik, {"Не зря я тренировался!", "My training didn't go in vain!", "Meu treino não foi em vão!",
                 "¡Mi entrenamiento no fue en vano!"}),
    reward.plays("Story14_hide"),
};

// A loss also takes three calls, but its scene only clears the outcome: no reward line, no counted
// kill.
constexpr Line gorrikLost[] = {
    say(gorrik, {"Солдат не может просто так отступить...", "A soldier can't just retreat...",
                 "Um soldado não pode simplesmente recuar...", "Un soldado no puede retirarse así como así..."}),
    say(gorrik, {"Ещё раз!", "Again!", "De novo!", "¡Otra vez!"}),
};

constexpr Line lissetWon[] = {
    say(lisset, {"Слишком просто...", "It was too easy...", "Foi fácil demais...", "Fue demasiado fácil..."}),
    reward.plays("Story14_hide"),
};

constexpr Line lissetLost[] = {
    say(lisset, {"Хм...", "Hm...", "Hum...", "Mmm..."}),
    say(lisset, {"В другой раз получится.", "It should work another time.", "Da próxima vez deve dar certo.",
                 "La próxima vez saldrá bien."}),
};

// Three lines here, so the closing step comes with next at 3. The length of the array alone
// decides that, and no count has to be kept up elsewhere.
constexpr Line hamrikWon[] = {
    say(hamrik, {"Я...", "I...", "Eu...", "Yo..."}),
    say(hamrik, {"Я справился!", "I did it!", "Eu consegui!", "¡Lo logré!"}),
    reward.plays("Story14_hide"),
};

constexpr Line hamrikLost[] = {
    say(hamrik, {"Мне нужно стать сильнее...", "I need to get stronger...", "Preciso ficar mais forte...",
                 "Tengo que hacerme más fuerte..."}),
    say(hamrik, {"Чтобы защитить друзей и вернуться домой!", "To protect your friends and return home!",
                 "Para proteger meus amigos e voltar para casa!", "¡Para proteger a mis amigos y volver a casa!"}),
};

// Six lines, so the seventh call closes the mode and moves the quests. Until then nothing is
// changed but next.
constexpr Line titansLured[] = {
    say(gorrik, {"Отличная работа!", "Great job!", "Ótimo trabalho!", "¡Buen trabajo!"}),
    say(gorrik, {"Мы заманили к штабу большую часть титанов.", "We've lured most of the titans to headquarters.",
                 "Atraímos a maioria dos titãs para o quartel-general.",
                 "Atrajimos a la mayoría de los titanes al cuartel general."}),
    say(lisset, {"Наша цель — найти прародителя титанов.", "Our goal is to find the titan progenitor.",
                 "Nosso objetivo é encontrar o progenitor dos titãs.",
                 "Nuestro objetivo es encontrar al progenitor de los titanes."}),
    say(lisset, {"Думаете, он появится?", "Do you think he will show up?", "Acham que ele vai aparecer?",
                 "¿Creen que aparecerá?"}),
    say(hamrik, {"На этот раз должен...", "This time it should show up...", "Desta vez ele tem que aparecer...",
                 "Esta vez tiene que aparecer..."}),
    say(hamrik,
        {"Не может быть, чтобы мы всё это сделали зря!", "I do not believe that everything we have done was in vain!",
         "Eu me recuso a acreditar que tudo o que fizemos foi em vão!",
         "¡Me niego a creer que todo lo que hicimos fue en vano!"}),
};

// The first matching scene wins, so the quest scene must stay on top: Gorrik at quest 4 with a win
// pending hears titansLured, not gorrikWon. The other scenes exclude one another by character or
// outcome. After a win or loss, forgetOutcome makes the next visit match outcome(none) and end in
// needRest; without it the same win would be told and counted again. needRest has no sets, so it
// can repeat.
constexpr Scene scenes[] = {
    {.who = {gorrik},
     .when = {quest(gorrik) == 4},
     .cast = {gorrik, lisset, hamrik},
     .lines = titansLured,
     .sets = {closes(Mode::headquarters), quest(gorrik, 5), quest(lisset, 4), quest(hamrik, 5)},
     .then = &Game::Map4},

    {.who = {gorrik},
     .when = {outcome(win)},
     .cast = {gorrik},
     .lines = gorrikWon,
     .sets = {forgetOutcome, countsKill(Mode::headquarters)},
     .then = &Game::Map6},
    {.who = {gorrik},
     .when = {outcome(lose)},
     .cast = {gorrik},
     .lines = gorrikLost,
     .sets = {forgetOutcome},
     .then = &Game::Map6},
    {.who = {lisset},
     .when = {outcome(win)},
     .cast = {lisset},
     .lines = lissetWon,
     .sets = {forgetOutcome, countsKill(Mode::headquarters)},
     .then = &Game::Map6},
    {.who = {lisset},
     .when = {outcome(lose)},
     .cast = {lisset},
     .lines = lissetLost,
     .sets = {forgetOutcome},
     .then = &Game::Map6},
    {.who = {hamrik},
     .when = {outcome(win)},
     .cast = {hamrik},
     .lines = hamrikWon,
     .sets = {forgetOutcome, countsKill(Mode::headquarters)},
     .then = &Game::Map6},
    {.who = {hamrik},
     .when = {outcome(lose)},
     .cast = {hamrik},
     .lines = hamrikLost,
     .sets = {forgetOutcome},
     .then = &Game::Map6},
    {.who = {gorrik, lisset, hamrik},
     .when = {outcome(none)},
     .cast = {played},
     .lines = needRest,
     .then = &Game::Map6},
};

} // namespace

// Game::scriptOf finds a chapter by its position in story::chapters, and dialogOpenedBy takes that
// number from the place of &Game::Story14, which is 14. The two orders have to agree.
constexpr Script chapter14{scenes};

} // namespace game::story
