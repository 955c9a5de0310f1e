// Chapter 4, the lane: the scouts ride out, and the cadets see the city.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Plays while quest(dravo) is 0 or less. Its scene sets nothing, so tovan stays at 6 and hears the
// same talk on each return until the captain's own story has moved on. Chapter 7 has an array of
// the same name for hamrik, with the same test on dravo. The two are separate objects, each
// private to its file.
constexpr Line waitingForScouts[] = {
    say(pello, {"Тован, нам пора возвращаться!", "Tovan, it's time for us to go back!",
                "Tovan, está na hora de voltar!", "¡Tovan, ya tenemos que volver!"}),
    say(selra, {"Инструктор приказал нам осмотреть пушки на стене.",
                "The instructor ordered us to examine the cannons on the wall.",
                "O instrutor mandou a gente inspecionar os canhões da muralha.",
                "El instructor nos ordenó revisar los cañones de la muralla."}),
    say(selra,
        {"Что ты здесь делаешь?", "What are you doing here?", "O que você está fazendo aqui?", "¿Qué haces aquí?"}),
    say(tovan, {"Ребята, ну подождите немного!", "Guys, please, wait a little!",
                "Pessoal, por favor, esperem um pouco!", "¡Chicos, por favor, esperen un poco!"}),
    say(tovan, {"Разведчики вот-вот выступят в земли титанов!",
                "The scouts should soon set out on the territory of the titans!",
                "Os batedores já vão partir para as terras dos titãs!",
                "¡Los exploradores están por salir a las tierras de los titanes!"}),
};

// The same three characters as in waitingForScouts, but reached once quest(dravo) is above 0. The
// video entry stands last, so the departure is shown after the whole talk and nothing is said
// between it and the move to Map2. The scene then puts tovan at 7, which ends both of his scenes
// here and starts the range that his talk on the wall in chapter 7 accepts.
constexpr Line scoutsDepart[] = {
    say(tovan, {"Пелло, смотри! Разведчики выходят за стены!", "Pello, look! The scouts are coming out of the walls!",
                "Pello, olha! Os batedores estão saindo das muralhas!",
                "¡Pello, mira! ¡Los exploradores van a salir de las murallas!"})
        .glad(),
    say(pello, {"Капитан Драво! Говорят, он один стоит целой бригады!",
                "Captain Dravo! They say that he is strong, like a whole brigade!",
                "O capitão Dravo! Dizem que ele sozinho vale por uma brigada inteira!",
                "¡El capitán Dravo! ¡Dicen que él solo vale por toda una brigada!"}),
    say(tovan, {"Всё совсем не так, как пять лет назад.", "Nothing is the same as it was five years ago.",
                "Nada mais é como há cinco anos.", "Ya nada es como hace cinco años."}),
    say(tovan, {"Вот какие надёжные люди теперь в корпусе разведки!",
                "Such reliable people appeared in the intelligence corps!",
                "Agora o corpo de batedores tem gente em quem dá para confiar!",
                "¡Ahora el cuerpo de exploradores tiene gente en la que se puede confiar!"})
        .glad(),
    say(selra, {"Похоже, и народ приободрился.", "It seems that the mood of the people has improved.",
                "Parece que o povo está mais animado.", "Parece que la gente está más animada."}),
    say(selra, {"Вот уже пять лет всё спокойно.", "No threats for five years now.", "Já são cinco anos sem ameaças.",
                "Ya van cinco años sin amenazas."}),
    video,
};

// Played for marrek, though tamsk and bretta carry most of the talk, so all three must be in the
// scene's cast. The silence entry is tamsk's wordless turn, a pause between marrek's boast and
// bretta's call to the wall.
constexpr Line cityWalk[] = {
    say(tamsk, {"Как же тут здорово!", "How cool here!", "Que lugar incrível!", "¡Qué lugar tan genial!"}),
    say(tamsk, {"Наконец-то нас выпустили в город!", "Finally, we were let out into the city!",
                "Até que enfim deixaram a gente vir à cidade!", "¡Por fin nos dejaron salir a la ciudad!"}),
    say(bretta, {"Тут, наверное, столько вкусного!", "There must be a lot of goodies here!",
                 "Deve ter tanta coisa gostosa por aqui!", "¡Seguro que aquí hay un montón de cosas ricas!"}),
    say(marrek, {"Вступайте в гарнизон и живите тут хоть до старости.",
                 "If you join the city guard, you can live here for the rest of your life.",
                 "Entrem para a guarnição e vão poder morar aqui pelo resto da vida.",
                 "Únanse a la guarnición y podrán vivir aquí el resto de su vida."}),
    say(marrek, {"А я буду наведываться к вам из военной полиции. С проверкой!",
                 "And I, as a military policeman, will visit you with a check!",
                 "E eu, da polícia militar, venho visitar vocês. Para fazer inspeção!",
                 "Y yo, como policía militar, vendré a visitarlos. ¡De inspección!"}),
    say(tamsk, silence),
    say(bretta, {"Тамск, нам пора на стену, ребята уже ждут!",
                 "Tamsk, it's time for us to the wall, the guys are already waiting for us!",
                 "Tamsk, temos que ir para a muralha, o pessoal já está esperando!",
                 "¡Tamsk, tenemos que ir a la muralla, los demás ya nos esperan!"}),
    say(tamsk, {"Точно! Маррек, догоняй!", "Yes! Marrek, catch up!", "É mesmo! Marrek, vê se alcança a gente!",
                "¡Cierto! ¡Marrek, alcánzanos!"}),
};

// The cast of this scene is {dravo, nobody, quessa}: nobody fills the second place, so that quessa
// keeps the third. There is no video entry among the lines. The scene's .then starts the video
// instead, once the last line is done, and no map follows from this table.
constexpr Line captainAndQuessa[] = {
    say(quessa, {"Ох и расстроятся твои поклонники, если узнают, как ты помешан на чистоте.",
                 "Oh, and your admirers will be disappointed if they find out what a maniacal clean-up you are.",
                 "Ah, que decepção para os seus fãs se descobrirem essa sua mania de limpeza.",
                 "Ay, qué decepción se llevarán tus admiradores si descubren que eres un maniático de la limpieza."}),
    say(dravo, {"Хм...", "Hm...", "Hum...", "Mmm..."}),
    say(quessa, {"Скоро мы встретим титанов!", "Soon we will meet the titans!", "Logo, logo vamos encontrar os titãs!",
                 "¡Pronto nos encontraremos con los titanes!"}),
    say(quessa, {"Интересно, какие попадутся на этот раз?", "What will we meet this time?",
                 "Que tipo será que vem desta vez?", "¿Cómo serán los de esta vez?"}),
    say(quessa, {"Вот бы среди них был аномальный!", "It would be great if there was a deviant there!",
                 "Seria ótimo se aparecesse um anômalo!", "¡Ojalá aparezca un anómalo!"}),
    say(dravo, {"Один аномальный у нас уже есть...", "We have one deviant here...", "Já temos um anômalo bem aqui...",
                "Ya tenemos un anómalo aquí mismo..."}),
    say(quessa, {"Что? Где?!", "That? Where!?", "O quê? Onde?!", "¿Qué? ¡¿Dónde?!"}).startled(),
    say(dravo, {"Это ты.", "It's you.", "É você.", "Eres tú."}),
};

// Conditions overlap, so order decides. With tovan at 6 and dravo at 0, both of tovan's scenes
// fit, and the one that also tests dravo has to come first. With dravo at 1 only the departure
// fits. Marrek's walk needs marrek 1, tamsk 3 and bretta 4, and raises marrek alone to 2; chapter
// 7 looks for exactly 2, 3 and 4, so the other two must be left as they are. The captain's scene
// changes no quest value. The last row has no .when and would hide any cadet's scene placed below
// it.
constexpr Scene scenes[] = {
    {.who = {tovan},
     .when = {quest(tovan) == 6, quest(dravo) <= 0},
     .cast = {tovan, selra, pello},
     .lines = waitingForScouts,
     .then = &Game::Map2},
    {.who = {tovan},
     .when = {quest(tovan) == 6},
     .cast = {tovan, selra, pello},
     .lines = scoutsDepart,
     .sets = {quest(tovan, 7)},
     .then = &Game::Map2},
    {.who = {marrek},
     .when = {quest(marrek) == 1, quest(tamsk) == 3, quest(bretta) == 4},
     .cast = {marrek, tamsk, bretta},
     .lines = cityWalk,
     .sets = {quest(marrek, 2)},
     .then = &Game::Map2},
    {.who = {dravo},
     .when = {quest(dravo) == 0},
     .cast = {dravo, nobody, quessa},
     .lines = captainAndQuessa,
     .then = &Game::StartVideo},
    {.who = cadets, .cast = {played}, .lines = nothingHere, .then = &Game::Map2},
};

} // namespace

// Takes the scene table alone. Unlike chapter 6, this chapter passes no menu, so each of its
// scenes names its next step in .then.
constexpr Script chapter4{scenes};

} // namespace game::story
