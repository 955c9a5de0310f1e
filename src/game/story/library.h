// The chapters and events of the story, and the lines that several of them share.
#pragma once

#include "game/story/script.h"

namespace game::story {

using enum Who;
using enum Outcome;

// `extern` is needed because a const object at namespace scope is otherwise private to each source
// file. With it, every source file that includes this header refers to the same scripts.
extern const Script chapter0, chapter1, chapter2, chapter3, chapter4, chapter5, chapter6, chapter7, chapter8, chapter9,
    chapter10, chapter11, chapter12, chapter13, chapter14;
extern const Script event0, event1, event2, event3, event4, event5, event6, event7, event8, event9, event10, event11,
    event12;

// Chapter n stands at index n, so a new chapter must be added here at its own place as well as
// declared above. The list can be constexpr although it only sees declarations, because it holds
// addresses and not the scripts themselves.
inline constexpr std::array chapters{&chapter0,  &chapter1,  &chapter2,  &chapter3,  &chapter4,
                                     &chapter5,  &chapter6,  &chapter7,  &chapter8,  &chapter9,
                                     &chapter10, &chapter11, &chapter12, &chapter13, &chapter14};
// The same rule holds here: event n stands at index n, from 0 to 12.
inline constexpr std::array events{&event0, &event1, &event2, &event3,  &event4,  &event5, &event6,
                                   &event7, &event8, &event9, &event10, &event11, &event12};

inline constexpr Text silence = same("...");

// An array of one, so that it converts straight to the span that a Scene keeps in `lines`. That
// span owns nothing, and this array lives as long as the program.
inline constexpr Line nothingHere[] = {
    say(played, {"Мне здесь нечего делать...", "I have nothing to do here...", "Não tenho nada para fazer aqui...",
                 "No tengo nada que hacer aquí..."}),
};

// `thinking` returns a changed copy: the pose that `say` gave to the played character stays, and
// only the face changes.
inline constexpr Line needRest[] = {
    say(played,
        {"(Мне нужно отдохнуть перед боем с титанами.)", "(I need to rest before the fight with the titans.)",
         "(Preciso descansar antes da luta com os titãs.)", "(Necesito descansar antes de la pelea con los titanes.)"})
        .thinking(),
};

/// Only tells the sum: the fight has paid it already.
inline constexpr Line reward{.speaker = developer,
                             .text = Text{"Вы получили награду {0} монет!", "You have received a reward of {0} coins!",
                                          "Você recebeu uma recompensa de {0} moedas!",
                                          "¡Has recibido una recompensa de {0} monedas!"},
                             .tellsLoot = true,
                             .posed = played};

inline constexpr Line modeUnlocked = say(developer, {"Поздравляю, Вы открыли режим уничтожения титанов!",
                                                     "Congratulations, you have unlocked titan slaying mode!",
                                                     "Parabéns, você desbloqueou o modo de matar titãs!",
                                                     "¡Felicitaciones, has desbloqueado el modo matanza de titanes!"});
inline constexpr Line modePays =
    say(developer, {"Убивайте титанов и зарабатывайте монеты.", "Kill titans and earn coins.",
                    "Mate titãs e ganhe moedas.", "Mata titanes y gana monedas."});
// The 10 is spelled out in all four wordings, unlike the {0} in `reward`, so another minimum has
// to be written into each of them.
inline constexpr Line modeGoal = say(developer, {"Для завершения режима необходимо убить минимум 10 титанов.",
                                                 "To complete the mode, you must kill at least 10 titans.",
                                                 "Para completar o modo, você deve matar pelo menos 10 titãs.",
                                                 "Para completar el modo, debes matar al menos a 10 titanes."});

} // namespace game::story
