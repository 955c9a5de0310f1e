// Chapter 13, the wall hunt: how each fight ended, and the end of the mode.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Bretta's and Tamsk's win scenes share this talk. Each puts its own character first in cast and
// the partner third, with nobody between, so both speakers are present either way. Tamsk speaks
// first even when Bretta is played, and a change to the words shows in both scenes.
constexpr Line huntWon[] = {
    say(tamsk,
        {"Фоббин, у нас получилось!", "Fobbin, we did it!", "Fobbin, a gente conseguiu!", "¡Fobbin, lo logramos!"}),
    say(bretta, {"Не называй меня так!", "Do not call me that!", "Não me chama assim!", "¡No me llames así!"}),
    reward.plays("Story13_hide"),
};

// Unlike the win, a defeat has separate words for each hunter, because the scene's cast holds only
// the one being played. A reply from the partner would need a place in that cast as well.
constexpr Line brettaLost[] = {
    say(bretta, {"Титан сейчас сожрёт Маррека...", "The titan is about to devour Marrek...",
                 "O titã vai devorar o Marrek...", "El titán está a punto de devorar a Marrek..."})
        .anguished(),
    say(bretta, {"Да что же это такое?!", "What the heck?!", "Mas que droga é essa?!", "¡¿Pero qué rayos?!"})
        .anguished(),
};

// Marrek is named here but is not in the cast, so he can't answer. The scene forgets the outcome
// and counts no kill, which means a defeat brings the end of the mode no closer.
constexpr Line tamskLost[] = {
    say(tamsk,
        {"Маррек! Не может быть...", "Marrek! Can't be...", "Marrek! Não pode ser...", "¡Marrek! No puede ser..."}),
};

// This talk explains why the wall hunt stops: the retreat has been signaled, but there is too
// little gas to reach the inner walls, and the supply is in a headquarters full of titans. It
// therefore belongs with closes(Mode::wall) in the scene that plays it. The Russian "сам"
// addresses Tamsk as a man, so his lines can't pass to Bretta unchanged.
constexpr Line outOfGas[] = {
    say(tamsk, {"Эй, Маррек!", "Hey Marrek!", "Ei, Marrek!", "¡Oye, Marrek!"}),
    say(tamsk, {"Ну и что теперь?!", "So what's now??", "E agora, o que a gente faz?!", "¡¿Y ahora qué hacemos?!"})
        .startled(),
    say(marrek, {"А сам как думаешь?", "And yourself, what do you think?", "O que você acha?", "¿Tú qué crees?"}),
    say(marrek, {"Нам наконец дали сигнал к отступлению.", "At last they signaled a retreat.",
                 "Finalmente deram o sinal de retirada.", "Por fin dieron la señal de retirada."}),
    say(marrek,
        {"Вот только газа до внутренних стен нам не хватит.", "But we don't have enough gas to reach the inner walls.",
         "Só que não temos gás para chegar às muralhas internas.",
         "Pero no nos alcanza el gas para llegar a las murallas interiores."}),
    say(marrek, {"Мы все здесь умрём...", "We're all going to die here...", "Vamos todos morrer aqui...",
                 "Todos vamos a morir aquí..."}),
    say(marrek, {"И всё из-за этих проклятых трусов!", "And all because of those damned cowards!",
                 "E tudo por causa daqueles malditos covardes!", "¡Y todo por culpa de esos malditos cobardes!"}),
    say(tamsk, {"Ты про снабженцев?", "Are you talking about suppliers?", "Está falando do pessoal dos suprimentos?",
                "¿Hablas de los de suministros?"}),
    say(tamsk, {"А что с ними?", "What happened to them?", "O que aconteceu com eles?", "¿Qué les pasó?"}),
    say(tamsk, {"Они все погибли?", "Are they all dead?", "Morreram todos?", "¿Están todos muertos?"}),
    say(marrek, {"Они пали духом.", "They have lost their fighting spirit.", "Perderam a vontade de lutar.",
                 "Perdieron las ganas de pelear."}),
    say(marrek,
        {"И я могу их понять...", "I understand their feelings...", "Eu até entendo...", "Y hasta los entiendo..."}),
    say(marrek, {"Не просто же так они бросили нас без снабжения и заперлись в штабе.",
                 "They did not just abandon their task to supply us and locked themselves in the headquarters.",
                 "Não foi à toa que nos deixaram sem suprimentos e se trancaram no quartel-general.",
                 "Por algo nos dejaron sin suministros y se encerraron en el cuartel general."}),
    say(marrek, {"Там полно титанов...", "It's full of titans...", "Aquilo lá está cheio de titãs...",
                 "Ese lugar está lleno de titanes..."}),
    say(marrek, {"Вынести оттуда газ им не под силу.", "They can't get out of there with a supply of gas.",
                 "Eles não têm como sair de lá com o gás.", "No tienen cómo salir de ahí con el gas."}),
    say(tamsk, {"Значит, надо рискнуть и самим пробиться сквозь титанов!",
                "So we ourselves must take the risk and break through the titans!",
                "Então a gente é que tem que arriscar e abrir caminho entre os titãs!",
                "¡Entonces nos toca arriesgarnos y abrirnos paso entre los titanes!"}),
    say(tamsk, {"Что толку тут сидеть? Титаны и сюда сбегутся!",
                "It's like something will change if we sit here! The titans will gather here, too!",
                "De que adianta ficar parado? Os titãs vão se juntar aqui também!",
                "¿De qué sirve quedarnos sentados? ¡Los titanes también van a llegar aquí!"}),
    say(tamsk, {"Будем от них бегать — только потратим остатки газа!",
                "If we run away from them, we will simply use up the rest of the gas!",
                "Se a gente ficar fugindo, só vai gastar o resto do gás!",
                "¡Si nos la pasamos huyendo, solo gastaremos el gas que nos queda!"}),
    say(tamsk,
        {"А если не сможем двигаться, нам точно конец!", "And if we lose mobility, we are definitely finished!",
         "E, sem poder se mover, aí é que a gente já era!", "¡Y si no podemos movernos, ahí sí que estamos perdidos!"}),
    say(marrek, {"Надо же, Тамск, ты наконец пошевелил мозгами...", "You've finally moved your brains, Tamsk...",
                 "Até que enfim você usou a cabeça, Tamsk...", "Hasta que por fin usaste la cabeza, Tamsk..."}),
};

// Bretta and Tamsk add to one count kept for the mode, but only Marrek's scene ends it. If
// Bretta's win brings the count to killsToEndMode, she still gets huntWon and Map5; the end comes
// when Marrek enters, and leads to Map2. The test is >= so that further wins before his visit
// don't shut the scene out. The quests of all three are set to fixed values, not raised by one, so
// they line up at 4, 6 and 5 wherever each stood before.
constexpr Scene scenes[] = {
    {.who = {marrek},
     .when = {kills(Mode::wall) >= killsToEndMode},
     .cast = {marrek, nobody, tamsk},
     .lines = outOfGas,
     .sets = {closes(Mode::wall), quest(marrek, 4), quest(bretta, 6), quest(tamsk, 5)},
     .then = &Game::Map2},
    // The titan button also sends him here when he is tired, and that must not end the mode early.
    {.who = {marrek}, .cast = {marrek}, .lines = needRest, .then = &Game::Map5},

    {.who = {bretta},
     .when = {outcome(win)},
     .cast = {bretta, nobody, tamsk},
     .lines = huntWon,
     .sets = {forgetOutcome, countsKill(Mode::wall)},
     .then = &Game::Map5},
    {.who = {bretta},
     .when = {outcome(lose)},
     .cast = {bretta},
     .lines = brettaLost,
     .sets = {forgetOutcome},
     .then = &Game::Map5},
    {.who = {tamsk},
     .when = {outcome(win)},
     .cast = {tamsk, nobody, bretta},
     .lines = huntWon,
     .sets = {forgetOutcome, countsKill(Mode::wall)},
     .then = &Game::Map5},
    {.who = {tamsk},
     .when = {outcome(lose)},
     .cast = {tamsk},
     .lines = tamskLost,
     .sets = {forgetOutcome},
     .then = &Game::Map5},
    {.who = {bretta, tamsk}, .when = {outcome(none)}, .cast = {played}, .lines = needRest, .then = &Game::Map5},
};

} // namespace

// The name scenes is used again in every chapter, and the unnamed namespace keeps those arrays
// apart at link time. The script lies outside it, so its own name has to stay unique within
// game::story.
constexpr Script chapter13{scenes};

} // namespace game::story
