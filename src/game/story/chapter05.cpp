// Chapter 5, the field: the alarm in the captain's camp, and his hunts.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Kept apart from the arrays because alarm and alarmWhileTired both open with it. An edit here
// changes both versions of the report.
constexpr Line titansApproach =
    say(strovan, {"Драво, к нашему лагерю приближаются титаны.", "Dravo, the titans are approaching our camp.",
                  "Dravo, os titãs estão se aproximando do nosso acampamento.",
                  "Dravo, los titanes se acercan a nuestro campamento."});
constexpr Line aboutADozen = say(
    strovan, {"Их около дюжины, идут поодиночке.", "There are about a dozen of them, moving one by one.",
              "São mais ou menos uma dúzia, e vêm um de cada vez.", "Son cerca de una docena y vienen de uno en uno."});

constexpr Line alarm[] = {
    titansApproach,
    aboutADozen,
    say(dravo, {"Ладно, разберусь.", "Okay, I'll figure it out.", "Certo, eu cuido disso.", "Bien, yo me encargo."}),
};

// Starts with the same two lines as alarm, but ends with dravo sent off to rest instead of taking
// the fight. Its scene leaves quest(dravo) at 2, so the alarm is raised again on the next visit.
constexpr Line alarmWhileTired[] = {
    titansApproach,
    aboutADozen,
    say(strovan, {"Иди к себе и отдохни, скоро у нас будет много работы.",
                  "Come home and rest, we'll have a lot of work to do soon.",
                  "Volte para casa e descanse, logo teremos muito trabalho.",
                  "Vuelve a casa y descansa, pronto tendremos mucho trabajo."}),
    say(dravo, {"Ладно.", "Okay.", "Certo.", "Bien."}),
};

constexpr Line huntBegins[] = {
    say(dravo, {"(Пора немного прибраться...)", "(Time to tidy up a bit...)", "(Hora de arrumar um pouco...)",
                "(Es hora de matar a los titanes...)"})
        .thinking(),
};

// The closing reward entry also plays Story5_hide. huntLost has no such entry, so a defeat shows
// no reward.
constexpr Line huntWon[] = {
    say(dravo, {"Ну и тупые же у них... рожи.", "What do they have... Stupid faces.",
                "Mas que cara... de idiota eles têm.", "Pero qué cara... de idiotas tienen."}),
    reward.plays("Story5_hide"),
};

constexpr Line huntLost[] = {
    say(dravo, {"Не в этот раз...", "Not this time...", "Não foi desta vez...", "Esta vez no..."}),
};

// Rows that test rested must stand above their twins without it, or the tired version would also
// catch a rested captain. The outcome rows carry no quest test and rely on the rows for quest 2
// and below coming first. Traced: at 2 and rested, the alarm sets 3 and starts Action3; a win then
// plays huntWon and forgetOutcome clears it, so the next visit finds outcome(none) and can begin
// another hunt. Without that clearing, the same result would be told again.
constexpr Scene scenes[] = {
    {.who = {dravo}, .when = {quest(dravo) <= 1}, .cast = {dravo}, .lines = nothingHere, .then = &Game::Map3},

    {.who = {dravo},
     .when = {quest(dravo) == 2, rested},
     .cast = {dravo, strovan},
     .lines = alarm,
     .sets = {quest(dravo, 3)},
     .then = &Game::Action3},
    {.who = {dravo},
     .when = {quest(dravo) == 2},
     .cast = {dravo, strovan},
     .lines = alarmWhileTired,
     .then = &Game::Map3},

    {.who = {dravo}, .when = {outcome(none), rested}, .cast = {dravo}, .lines = huntBegins, .then = &Game::Action3},
    {.who = {dravo}, .when = {outcome(none)}, .cast = {dravo}, .lines = needRest, .then = &Game::Map3},
    {.who = {dravo},
     .when = {outcome(win)},
     .cast = {dravo},
     .lines = huntWon,
     .sets = {forgetOutcome},
     .then = &Game::Map3},
    {.who = {dravo},
     .when = {outcome(lose)},
     .cast = {dravo},
     .lines = huntLost,
     .sets = {forgetOutcome},
     .then = &Game::Map3},
};

} // namespace

constexpr Script chapter5{scenes};

} // namespace game::story
