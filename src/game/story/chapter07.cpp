// Chapter 7, the wall: before and after the Grenmor Titan's attack.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Used for tovan at quest 6 or below. The scene changes nothing, so he can leave for the lane
// again and again. He gets past it when scoutsDepart in chapter 4 sets him to 7.
constexpr Line offToTheLane[] = {
    say(tovan, {"Пелло, Сельра, я скоро вернусь!", "Pello, Selra, I'll be right back!", "Pello, Selra, eu já volto!",
                "¡Pello, Selra, ya vuelvo!"}),
    say(selra, {"Что? Ты куда?", "What? Where are you heading to?", "O quê? Aonde você vai?", "¿Qué? ¿Adónde vas?"}),
    say(tovan, {"Мне срочно надо в переулок!", "I urgently need to get to the lane!", "Preciso ir ao beco agora mesmo!",
                "¡Tengo que ir al callejón ahora mismo!"}),
};

// The mood is set line by line: startled for the opening cry, glad for the single word to his
// friends, thinking for the last four lines. Those four are also in brackets in all four
// languages, which marks them as thoughts in the text itself, so a new thought needs both the
// brackets and .thinking().
constexpr Line talkOnTheWall[] = {
    say(tovan, {"Что?!", "What!?", "O quê?!", "¡¿Qué?!"}).startled(),
    say(tovan, {"Ты идёшь в корпус разведки?", "Are you going to the reconnaissance corps?",
                "Você vai para o corpo de batedores?", "¿Te vas al cuerpo de exploradores?"}),
    say(tovan, {"Тамск! Ты же так рвался в военную полицию!", "Tamsk! You were eager to join the military police!",
                "Tamsk! Você estava louco para entrar na polícia militar!",
                "¡Tamsk! ¡Si te morías por entrar a la policía militar!"}),
    say(tamsk, {"Ну да, было дело...", "Yes, it was the case...", "Pois é, estava...", "Bueno, sí, eso era antes..."}),
    say(bretta, {"Тован! Похоже, твоя речь подействовала!", "Tovan! Looks like your speech worked!",
                 "Tovan! Parece que o seu discurso funcionou!", "¡Tovan! ¡Parece que tu discurso funcionó!"}),
    say(tovan, {"Что? И ты туда же?", "What? Are you there too?", "O quê? Você também vai?", "¿Qué? ¿Tú también vas?"}),
    say(tovan, {"Ребята...", "Guys...", "Pessoal...", "Chicos..."}).glad(),
    say(tovan, {"(С тех пор прошло пять лет...)", "(Five years have passed since then...)",
                "(Já se passaram cinco anos desde aquele dia...)", "(Han pasado cinco años desde entonces...)"})
        .thinking(),
    say(tovan,
        {"(Человечество наконец возвращает себе былое величие.)", "(Humanity finally returns to its former glory.)",
         "(A humanidade enfim está recuperando sua antiga glória.)",
         "(La humanidad por fin recupera su antigua gloria.)"})
        .thinking(),
    say(tovan, {"(Мы победим!)", "(We will win!)", "(Nós vamos vencer!)", "(¡Vamos a ganar!)"}).thinking(),
    say(tovan,
        {"(Совсем скоро человечество нанесёт ответный удар!)", "(Mankind's retaliatory attack is about to begin!)",
         "(A humanidade está prestes a revidar!)", "(¡La humanidad está a punto de devolver el golpe!)"})
        .thinking(),
};

// The cast changes during the talk. guard2 is not in the scene's cast and enters through
// .with({tovan, selra, guard2}) on the line that also plays Story7_show. Story7_hide plays on
// selra's protest, and the next line puts the cast back to tovan and selra. The two animations and
// the two cast changes belong together, so moving one means moving its partner. The last three
// entries announce a mode to the player, with .with({}) emptying the cast, and fit the
// opens(Mode::city) in this scene's row.
constexpr Line rearguardOrder[] = {
    say(selra, {"Ты с ума сошёл?!", "You are crazy!?", "Você ficou louco?!", "¡¿Estás loco?!"}).startled(),
    say(selra, {"Зачем ты полез туда один?", "Why did you go alone?", "Por que foi sozinho?", "¿Por qué fuiste solo?"}),
    say(tovan, {"Я почти его достал.", "I almost made it.", "Eu quase consegui.", "Casi lo logro."}),
    say(tovan, {"Куда он делся?", "Where has he gone?", "Para onde ele foi?", "¿Dónde se metió?"}),
    say(selra, {"Не знаю.", "Don't know.", "Não sei.", "No lo sé."}),
    say(guard2, {"Сельра Дурноу!", "Selra Durnow!", "Selra Durnow!", "¡Selra Durnow!"})
        .with({tovan, selra, guard2})
        .plays("Story7_show"),
    say(guard2, {"По особому приказу ты переходишь в арьергард.", "You are going to the rearguard on special orders.",
                 "Por ordem especial, você vai para a retaguarda.", "Por orden especial, pasas a la retaguardia."}),
    say(selra, {"Но... я буду вам только обузой.", "But... I will only be a burden to you.",
                "Mas... eu só vou atrapalhar.", "Pero... solo seré una carga."}),
    say(guard2, {"Твоего мнения я не спрашивал.", "I didn't ask for your opinion.", "Não pedi a sua opinião.",
                 "No pedí tu opinión."}),
    say(guard2, {"Эвакуация затягивается. Для защиты жителей нужны все лучшие бойцы.",
                 "The evacuation is delayed. All the best soldiers are needed to protect civilians.",
                 "A evacuação está atrasada. Precisamos dos melhores soldados para proteger os civis.",
                 "La evacuación va con retraso. Necesitamos a los mejores soldados para proteger a los civiles."}),
    say(selra, {"Я для этого не гожусь!", "I'm not fit for this!", "Eu não sirvo para isso!", "¡No sirvo para eso!"})
        .plays("Story7_hide"),
    say(tovan, {"Сельра! Возьми себя в руки!", "Selra! Pull yourself together!", "Selra! Controle-se!",
                "¡Selra! ¡Contrólate!"})
        .with({tovan, selra}),
    say(tovan, {"Всё человечество на краю гибели!", "All mankind is on the verge of extinction!",
                "A humanidade inteira está à beira da extinção!", "¡Toda la humanidad está al borde de la extinción!"}),
    say(tovan, {"А ты думаешь о том, чего хочется тебе?!", "Why do you think about what you want?!",
                "E você só pensa no que você quer?!", "¡¿Y tú solo piensas en lo que quieres?!"}),
    say(selra, {"Прости... Я потеряла голову.", "I'm sorry... I lost my head.", "Desculpe... Perdi a cabeça.",
                "Lo siento... Perdí la cabeza."}),
    say(selra,
        {"У меня к тебе одна просьба.", "I have one request to you.", "Só peço uma coisa.", "Solo te pido una cosa."}),
    say(selra,
        {"Пожалуйста... Не умирай.", "Please... Don't die.", "Por favor... Não morra.", "Por favor... No mueras."}),
    say(tovan, {"Не умру.", "I will not die.", "Não vou morrer.", "No voy a morir."}),
    modeUnlocked.posing(tovan).plays("Story7_develop"),
    modePays.with({}),
    modeGoal,
};

// Heard while quest(dravo) is 0 or less, the same test that holds tovan back in chapter 4. Both
// stories therefore wait for the captain and are released by the same change.
constexpr Line waitingForScouts[] = {
    say(hamrik, {"(Разведчики всё ещё в городе...)", "(The scouts are still in the city...)",
                 "(Os batedores ainda estão na cidade...)", "(Los exploradores siguen en la ciudad...)"})
        .thinking(),
    say(hamrik,
        {"(Надо дождаться, когда они выйдут за стены.)", "(I have to wait for them to step outside the walls.)",
         "(Tenho que esperar que eles saiam das muralhas.)", "(Tengo que esperar a que salgan de las murallas.)"})
        .thinking(),
};

// Shared by the two arrays below, so hamrik says the same thing whether or not the titan is
// unlocked. What differs is only what comes after it.
constexpr Line timeToStart =
    say(hamrik, {"(Пора начинать, Горрик на меня рассчитывает!)", "(Time to get started, Gorrik is counting on me!)",
                 "(Hora de começar, o Gorrik está contando comigo!)", "(Es hora de empezar, ¡Gorrik cuenta conmigo!)"})
        .thinking();

// An array of one entry, because a scene's .lines takes a list. The attack itself follows as the
// video named in the scene's .then.
constexpr Line grenmorAttacks[] = {timeToStart};

// Ends with a message to the player, not a line of the story: developer is the speaker and hamrik,
// the only one in the cast, is given the pose. The scene returns to Map2 and leaves quest(hamrik)
// at 2, so after unlocking the titan the player comes back to the same point and gets
// grenmorAttacks.
constexpr Line grenmorLocked[] = {
    timeToStart,
    say(developer, {"Для продолжения сюжета Вам нужно разблокировать Гренморного Титана!",
                    "To continue the story, you need to unlock the Grenmor Titan!",
                    "Para continuar a história, você precisa desbloquear o Grenmor Titan!",
                    "¡Para continuar la historia, debes desbloquear el Grenmor Titan!"})
        .posing(hamrik)
        .plays("Story7_develop2"),
};

// Tovan's rows split his quest into 6 or less, 7 to 8, and 9. The talk writes 8, which is still
// inside its own range, so it cannot lead to 9 by itself. The three hunt rows have no lines and go
// straight to Map5; their values, bretta 5, tamsk 4 and marrek 3, are each one above those in
// marrek's video row. Hamrik's three rows run from narrow to wide: with dravo at 0 he waits even
// if the titan is unlocked, with dravo at 1 the unlock decides, and the last row takes the rest.
// The cadets row has no condition and must stay last.
constexpr Scene scenes[] = {
    {.who = {tovan},
     .when = {quest(tovan) <= 6},
     .cast = {tovan, selra, pello},
     .lines = offToTheLane,
     .then = &Game::Map2},
    // The talk is repeated on every visit until he has beaten the Grenmor Titan.
    {.who = {tovan},
     .when = {between(quest(tovan), 7, 8)},
     .cast = {tovan, tamsk, bretta},
     .lines = talkOnTheWall,
     .sets = {quest(tovan, 8)},
     .then = &Game::StartVideo},
    {.who = {tovan},
     .when = {quest(tovan) == 9},
     .cast = {tovan, selra},
     .lines = rearguardOrder,
     .sets = {quest(tovan, 10), opens(Mode::city)},
     .then = &Game::Map2},

    // While their hunt lasts, the wall is the way to it.
    {.who = {bretta}, .when = {quest(bretta) == 5}, .then = &Game::Map5},
    {.who = {tamsk}, .when = {quest(tamsk) == 4}, .then = &Game::Map5},
    {.who = {marrek}, .when = {quest(marrek) == 3}, .then = &Game::Map5},

    {.who = {marrek},
     .when = {quest(marrek) == 2, quest(tamsk) == 3, quest(bretta) == 4, quest(tovan) >= 10},
     .then = &Game::StartVideo},

    {.who = {hamrik},
     .when = {quest(hamrik) == 2, quest(dravo) <= 0},
     .cast = {hamrik},
     .lines = waitingForScouts,
     .then = &Game::Map2},
    {.who = {hamrik},
     .when = {quest(hamrik) == 2, unlocked(grenmor_titan)},
     .cast = {hamrik},
     .lines = grenmorAttacks,
     .then = &Game::StartVideo},
    {.who = {hamrik}, .when = {quest(hamrik) == 2}, .cast = {hamrik}, .lines = grenmorLocked, .then = &Game::Map2},

    {.who = cadets, .cast = {played}, .lines = nothingHere, .then = &Game::Map2},
};

} // namespace

// Built from the scene table alone, with no menu. Progress is not kept here: the script is
// constexpr, and what changes between visits is the quest values that its scenes test and set.
constexpr Script chapter7{scenes};

} // namespace game::story
