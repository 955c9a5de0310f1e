// Chapter 11, the forest: Tovan's test, and how each bout with a dummy ended.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Tovan's thoughts are where the rule of the test is first told, so they come before Fight0. They
// play only with no outcome pending; after a defeat, Gorrik's lines repeat the rule instead.
constexpr Line beforeTheTest[] = {
    say(tovan, {"(Всё очень просто.)", "(It's very simple.)", "(É muito simples.)", "(Es muy sencillo.)"}).thinking(),
    say(tovan,
        {"(Надо вовремя бить по зелёным мишеням.)", "(I have to hit the green targets in time.)",
         "(Tenho que acertar os alvos verdes na hora certa.)", "(Tengo que darles a los blancos verdes a tiempo.)"})
        .thinking(),
    say(tovan, {"(Начали!)", "(Let's start!)", "(Vamos lá!)", "(¡Allá voy!)"}).thinking(),
};

// Written for Tovan alone: the Russian "справился" is masculine and has no toHer() variant, and
// the talk is about his own goal. There is no reward entry, unlike the ordinary win over a dummy;
// what Tovan gains is the step from quest 3 to 4.
constexpr Line testPassed[] = {
    say(gorrik, {"Ты хорошо справился!", "You did well!", "Você se saiu bem!", "¡Lo hiciste bien!"}),
    say(tovan, {"Спасибо...", "Thanks...", "Obrigado...", "Gracias..."}).glad(),
    say(tovan, {"Я стал ещё ближе к своей цели...", "I got even closer to my goal...",
                "Cheguei ainda mais perto do meu objetivo...", "Ya estoy más cerca de mi meta..."})
        .glad(),
    say(gorrik, {"Я слышал, что ты говорил инструктору.", "I heard you speak in front of the instructor.",
                 "Ouvi o que você disse ao instrutor.", "Oí lo que le dijiste al instructor."}),
    say(gorrik, {"Ты и правда хочешь уничтожить всех титанов?", "Do you really want to destroy all the titans?",
                 "Você quer mesmo destruir todos os titãs?", "¿De verdad quieres destruir a todos los titanes?"}),
    say(tovan, {"Да. И я это сделаю! Любой ценой!", "Yes. I will definitely do it! At any price!",
                "Quero. E vou conseguir! Custe o que custar!", "Sí. ¡Y lo voy a hacer! ¡Cueste lo que cueste!"}),
    say(gorrik,
        {"Значит, встреча с титанами тебя не сломила.", "So the meeting with the titans did not break your spirit.",
         "Então o encontro com os titãs não acabou com a sua coragem.",
         "Así que el encuentro con los titanes no te quitó el valor."}),
    say(gorrik, {"А я хочу...", "I want...", "Já eu quero...", "Yo, en cambio, quiero..."}),
    say(gorrik,
        {"Просто вернуться на родину, которой больше нет.", "Just return to the homeland, which is no longer there.",
         "Só voltar para a minha terra, que já não existe mais.", "Solo volver a mi tierra, que ya no existe."}),
};

// The closing "One more time!" has to agree with the scene's then, which is Fight0 and not Map0. A
// failed test leads straight into another try, without passing through the map or the opening
// thoughts.
constexpr Line testFailed[] = {
    say(gorrik, {"Тован! Будь внимательнее...", "Tovan! Be more attentive...", "Tovan! Preste mais atenção...",
                 "¡Tovan! Pon más atención..."}),
    say(tovan, {"Спасибо... Ты вовремя подоспел.", "Thank you... You showed up on time.",
                "Obrigado... Você chegou bem na hora.", "Gracias... Llegaste justo a tiempo."}),
    say(gorrik, {"Нужно просто сосредоточиться и бить по мишеням в нужный момент.",
                 "You just need to concentrate and hit the targets at the right time.",
                 "É só se concentrar e acertar os alvos no momento certo.",
                 "Solo tienes que concentrarte y darles a los blancos en el momento justo."}),
    say(gorrik, {"Давай, солдат! У тебя получится!", "Come on soldier! You can do it!",
                 "Vamos, soldado! Você consegue!", "¡Vamos, soldado! ¡Tú puedes!"}),
    say(tovan, {"Да! Ещё раз!", "Yes! One more time!", "Isso! Mais uma vez!", "¡Sí! ¡Una vez más!"}),
};

// The first line is spoken to whichever cadet is played. The Russian past tense shows gender, so
// toHer() supplies "справилась" for a heroine; the other three languages use wording that suits
// both. The second line needs no variant, because its Russian verb is in the future tense, which
// shows no gender. The reward also poses the instructor, who has the second place in the scene's
// cast.
constexpr Line dummyBeaten[] = {
    say(instructor, {"Ты отлично справился с манекеном...", "You did a great job with the mannequin...",
                     "Você fez um ótimo trabalho com o manequim...", "Hiciste un gran trabajo con el maniquí..."})
        .toHer("Ты отлично справилась с манекеном..."),
    say(instructor, {"Но это ещё не значит, что ты не достанешься титанам на обед!",
                     "But that doesn't guarantee that you won't become a meal for the titans!",
                     "Mas isso não garante que você não vá virar comida de titã!",
                     "¡Pero eso no garantiza que no acabes siendo comida de titanes!"}),
    reward.posing(instructor).plays("Story11_hide"),
};

// No toHer() is needed here: the Russian verbs addressed to the cadet are in the present tense,
// which has no gender. Changing them to the past tense would call for a second form.
constexpr Line dummyUnbeaten[] = {
    say(instructor, {"Как ты собираешься драться с титанами, если не можешь одолеть манекен?!",
                     "How are you going to fight the titans if you can't beat a mannequin?!",
                     "Como pretende lutar com os titãs se não vence nem um manequim?!",
                     "¡¿Cómo piensas pelear con los titanes si no puedes ni con un maniquí?!"}),
    say(instructor, {"В следующий раз жду от тебя результатов!", "Next time, I look forward to your results!",
                     "Da próxima vez, quero ver resultados!", "¡La próxima vez quiero ver resultados!"}),
};

// Tovan's test scenes must stay above the cadets ones, whose conditions are wider and would answer
// his test with the instructor's words. A typical run at quest 3: no outcome leads to Fight0, a
// loss is forgotten and leads to Fight0 again, a win sets quest 4 and leads to Map0. That win must
// also be forgotten, because quest 4 with a win still pending would match the cadets entry and
// bring its reward too. The cadets entries test for a win or a loss, so they apply only after a
// bout.
constexpr Scene scenes[] = {
    {.who = {tovan},
     .when = {quest(tovan) == 3, outcome(none)},
     .cast = {tovan},
     .lines = beforeTheTest,
     .then = &Game::Fight0},
    {.who = {tovan},
     .when = {quest(tovan) == 3, outcome(win)},
     .cast = {tovan, gorrik},
     .lines = testPassed,
     .sets = {quest(tovan, 4), forgetOutcome},
     .then = &Game::Map0},
    {.who = {tovan},
     .when = {quest(tovan) == 3, outcome(lose)},
     .cast = {tovan, gorrik},
     .lines = testFailed,
     .sets = {forgetOutcome},
     .then = &Game::Fight0},

    {.who = cadets,
     .when = {outcome(win)},
     .cast = {played, instructor},
     .lines = dummyBeaten,
     .sets = {forgetOutcome},
     .then = &Game::Map0},
    {.who = cadets,
     .when = {outcome(lose)},
     .cast = {played, instructor},
     .lines = dummyUnbeaten,
     .sets = {forgetOutcome},
     .then = &Game::Map0},
};

} // namespace

constexpr Script chapter11{scenes};

} // namespace game::story
