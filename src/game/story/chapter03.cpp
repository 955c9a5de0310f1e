// Chapter 3, the parade ground: the cadets graduate.
#include "game/game.h"
#include "game/story/library.h"

namespace game::story {
namespace {

// Each say() gives its text four times in a fixed order: Russian, English, Portuguese, Spanish. A
// new or edited line has to keep that order, since nothing but position tells the languages apart.
// The scene opens with selra and instructor as its cast, so the first line after the video has to
// bring tovan in through .with({selra, tovan}) before he speaks. The line after it names no cast
// of its own.
constexpr Line graduation[] = {
    say(instructor, {"Кадеты! Поздравляю вас!", "Cadets! I congratulate you!", "Cadetes! Meus parabéns!",
                     "¡Cadetes! ¡Los felicito!"}),
    say(instructor, {"Вы завершили обучение, и теперь перед вами три пути.",
                     "You have completed the training and now you have a choice of three options.",
                     "Vocês concluíram o treinamento e agora têm três caminhos a escolher.",
                     "Han completado el entrenamiento y ahora tienen tres caminos para elegir."}),
    say(instructor, {"Можете вступить в гарнизон, охранять стены и защищать города.",
                     "You can join the garrison, defend walls and defend cities.",
                     "Podem entrar para a guarnição, guardar as muralhas e defender as cidades.",
                     "Pueden unirse a la guarnición, custodiar las murallas y defender las ciudades."}),
    say(instructor,
        {"Можете пойти в корпус разведки, рисковать жизнью и совершать вылазки в земли титанов.",
         "You can join the reconnaissance corps, risk your life and make forays into the lands of the titans.",
         "Podem entrar para o corpo de batedores, arriscar a vida e fazer incursões nas terras dos titãs.",
         "Pueden unirse al cuerpo de exploradores, arriesgar la vida y adentrarse en las tierras de los titanes."}),
    say(instructor, {"Или вступить в военную полицию, служить королю и следить за порядком.",
                     "Or join the military police, serve under the king and maintain order.",
                     "Ou entrar para a polícia militar, servir ao rei e manter a ordem.",
                     "O unirse a la policía militar, servir al rey y mantener el orden."}),
    say(instructor, {"Разумеется, в военную полицию попадут лишь десять кадетов.",
                     "Of course, only ten cadets can join the military police.",
                     "É claro que só dez cadetes podem entrar para a polícia militar.",
                     "Por supuesto, solo diez cadetes pueden entrar a la policía militar."}),
    say(instructor, {"Их имена я сейчас и назову.", "Whose names will be called now.", "Vou chamar os nomes agora.",
                     "Ahora voy a leer sus nombres."}),
    video,
    say(tovan, {"Наконец-то я добился своего!", "Finally I reached my goal!", "Finalmente alcancei meu objetivo!",
                "¡Por fin alcancé mi meta!"})
        .glad()
        .with({selra, tovan}),
    say(tovan, {"Теперь наш черёд... Мы сами сожрём этих титанов!", "This time we will... Eat these titans!",
                "Desta vez somos nós que vamos... devorar esses titãs!",
                "Esta vez nos toca a nosotros... ¡devorar a esos titanes!"}),
};

// The scene is for selra at quest 2 and writes fixed values, not increments, to two characters:
// selra goes to 3 and tovan to 6. Moving selra to 3 makes the condition false, so the ceremony
// does not repeat for her. The 6 is the value that tovan's two scenes in chapter 4 test for, so
// changing it here means changing it there as well.
constexpr Scene scenes[] = {
    {.who = {selra},
     .when = {quest(selra) == 2},
     .cast = {selra, instructor},
     .lines = graduation,
     .sets = {quest(selra, 3), quest(tovan, 6)},
     .then = &Game::Map0},
};

} // namespace

// Only this object stands outside the unnamed namespace. The tables above stay private to the
// file, which lets each chapter reuse a name such as scenes without a clash.
constexpr Script chapter3{scenes};

} // namespace game::story
