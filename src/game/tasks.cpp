// The hub's tasks panel: what each character has to do next.
#include "game/game.h"

namespace game {
namespace {

using enum Who;

// Serves twice: as the line of rows where a character has nothing to do, and as the fallback in
// `taskLine` when a row exists but its conditions fail.
constexpr Text noTasks{
    "За этого персонажа пока что нет заданий.\n\nСмените персонажа, чтобы продолжить игру.",
    "This character has no quests yet.\n\nChange character to continue the game.",
    "Atualmente não há missões para este personagem.\n\nMude de personagem para continuar o jogo.",
    "Actualmente no hay misiones para este personaje.\n\nCambia de personaje para continuar el juego."};
// The name in brackets repeats the last camp caption in maps.cpp, in all four languages; if one
// changes, the other must follow. Only selra at quest 2 gets this task, the same value at which
// her gate shows that button.
constexpr Text finishTutorial{
    "Завершить обучение.\n\nВыйдите из казармы и нажмите кнопку [Завершить обучение] на карте.",
    "Complete the tutorial.\n\nExit the barracks and click the [Complete the tutorial] button on the map.",
    "Complete o tutorial.\n\nSaia do quartel e clique no botão [Complete o tutorial] no mapa.",
    "Completa el tutorial.\n\nSal del cuartel y presiona el botón [Completa el tutorial] en el mapa."};
// A hint for tovan at quest 6, and for hamrik at quest 2 while dravo's own quest is still 0.
constexpr Text needsCaptain{"(Разблокируйте персонажа: Драво Дурноу)", "(Unlock character: Dravo Durnow)",
                            "(Desbloquear personagem: Dravo Durnow)", "(Desbloquear personaje: Dravo Durnow)"};
// The last resort for hamrik at quest 2, when neither of the two rows before it holds.
constexpr Text needsGrenmor{"(Разблокируйте гренморного титана)", "(Unlock the grenmor titan)",
                            "(Desbloqueie o titã grenmor)", "(Desbloquea el titán grenmor)"};

// Places are called what the maps call them, so that the player can find them.
constexpr Text toClassRoom{"Сходить в аудиторию.", "Go to the class room.", "Vá à sala de aula (Platéia).",
                           "Ve al auditorio."};
constexpr Text toField{"Сходить на тренировочное поле.", "Go to the training field.", "Vá ao campo de treinamento.",
                       "Ve al campo de entrenamiento."};
// maps.cpp has gates called `toClassRoom` and `toDiningRoom` too. Both files keep theirs in an
// unnamed namespace, so the names do not clash.
constexpr Text toDiningRoom{"Сходить в столовую.", "Go to the dining room.", "Vá à sala de jantar.", "Ve al comedor."};
constexpr Text toHeadquarters{"Отправиться в штаб.", "Go to the headquarters.", "Vá ao quartel-general.",
                              "Ve al cuartel general."};
constexpr Text toSquare{"Отправиться на площадь.", "Go to the square.", "Vá à praça.", "Ve a la plaza."};
// This line comes with the captain hint each time, since its only row has no condition.
constexpr Text escortScouts{"Проводить разведчиков за стены.", "See the scouts off beyond the walls.",
                            "Acompanhe a partida dos batedores para além das muralhas.",
                            "Acompaña la salida de los exploradores más allá de las murallas."};
constexpr Text meetOnWall{"Встретиться с остальными на стене.", "Meet the others on the wall.",
                          "Encontre os outros na muralha.", "Reúnete con los demás en la muralla."};
constexpr Text beatGrenmor{"Победить гренморного титана.", "Defeat the grenmor titan.", "Derrote o titã grenmor.",
                           "Derrota al titán grenmor."};
constexpr Text talkToSelra{"Поговорить с Сельрой на стене.", "Talk to Selra on the wall.", "Fale com Selra na muralha.",
                           "Habla con Selra en la muralla."};
// Tovan has this for both quest 10 and quest 11: a row fits one exact value, so a task that spans
// two needs two rows.
constexpr Text clearCity{"Уничтожить титанов в городе.", "Destroy the titans in the city.",
                         "Destrua os titãs na cidade.", "Destruye a los titanes de la ciudad."};
constexpr Text clearWall{"Уничтожить титанов у стены.", "Destroy the titans near the wall.",
                         "Destrua os titãs perto da muralha.", "Destruye a los titanes cerca de la muralla."};
constexpr Text clearHeadquarters{"Уничтожить титанов у штаба.", "Destroy the titans near the headquarters.",
                                 "Destrua os titãs perto do quartel-general.",
                                 "Destruye a los titanes cerca del cuartel general."};
// Shown to tovan at quest 12, the same value at which opening map 4 leads him into the scene on
// the roof.
constexpr Text meetPello{"Встретиться с Пелло на крыше.", "Meet Pello on the roof.", "Encontre Pello no telhado.",
                         "Reúnete con Pello en el techo."};
constexpr Text distractGuard{"Отвлечь охранника в столовой.", "Distract the guard in the dining room.",
                             "Distraia o guarda na sala de jantar.", "Distrae al guardia del comedor."};
// Pello at quest 4 sees this only once bretta is at 4 as well. While she is still at 3 he is told
// that he has no quests, and it is her turn.
constexpr Text meetBretta{"Встретиться с Бреттой в аудитории.", "Meet Bretta in the class room.",
                          "Encontre Bretta na sala de aula (Platéia).", "Reúnete con Bretta en el auditorio."};
constexpr Text meetAtTable{"Встретиться с остальными в столовой.", "Meet the others in the dining room.",
                           "Encontre os outros na sala de jantar.", "Reúnete con los demás en el comedor."};
// Names no place. Selra has it at quest 6, when opening map 4 starts the roof scene for her.
constexpr Text findFriends{"Найти Тована и Пелло.", "Find Tovan and Pello.", "Encontre Tovan e Pello.",
                           "Encuentra a Tovan y a Pello."};
// The other half of the exchange with `meetBretta`: bretta at 3 gets it while pello is at 4. If
// pello is still at 3, she is shown `noTasks` and he is sent to distract the guard.
constexpr Text stealMeat{"Украсть мясо в столовой.", "Steal the meat in the dining room.",
                         "Roube a carne na sala de jantar.", "Roba la carne del comedor."};
constexpr Text takeExam{"Сдать экзамен в аудитории.", "Take the exam in the class room.",
                        "Faça o exame na sala de aula (Platéia).", "Presenta el examen en el auditorio."};
// Marrek at quest 1 waits for tamsk to be at 3 and bretta at 4, the values from which his gate to
// the city opens in maps.cpp.
constexpr Text meetInLane{"Встретиться с остальными в переулке.", "Meet the others in the lane.",
                          "Encontre os outros no beco.", "Reúnete con los demás en el callejón (Carril)."};
// Dravo's task at quest 0. Leaving the film "dravo_lane" sets his quest to 1, which brings up
// `freeTerrain`.
constexpr Text leaveCity{"Покинуть город.", "Leave the city.", "Saia da cidade.", "Sal de la ciudad."};
constexpr Text freeTerrain{"Освободить местность от титанов.", "Free the terrain from the titans.",
                           "Livre o terreno dos titãs.", "Libera el terreno de los titanes."};
constexpr Text repelAttack{"Отразить атаку титанов в поле.", "Repel the titans' attack in the field.",
                           "Detenha o ataque dos titãs no campo.", "Repele el ataque de los titanes en el campo."};
// For lisset at quest 1, the value at which the roof scene of map 4 is hers.
constexpr Text meetOnRoof{"Встретиться с остальными на крыше здания.", "Meet the others on the roof of the building.",
                          "Encontre os outros no telhado do edifício.",
                          "Reúnete con los demás en el techo del edificio."};
constexpr Text meetAtHeadquarters{"Встретиться с остальными у штаба.", "Meet the others near the headquarters.",
                                  "Encontre os outros perto do quartel-general.",
                                  "Reúnete con los demás cerca del cuartel general."};
constexpr Text talkToGorrik{"Поговорить с Горриком на тренировочном поле.", "Talk to Gorrik at the training field.",
                            "Fale com Gorrik no campo de treinamento.",
                            "Habla con Gorrik en el campo de entrenamiento."};
// Hamrik has three rows for this at quest 2, and their order matters. With dravo at 0 the captain
// hint appears; with dravo further on and `grenmor_titan` unlocked there is no hint; otherwise the
// last row, which has no condition, gives the hint about the titan.
constexpr Text breakWall{"Разрушить стену.", "Destroy the wall.", "Destrua a muralha.", "Destruye la muralla."};

struct Task {
    Who who;
    // An exact quest value, not a minimum.
    int progress;
    Text line;
    // What must hold beyond the character's own progress, mostly the progress of others.
    Conditions when{};
    // Put below the line after a blank one. It does not affect which row is chosen.
    std::optional<Text> hint{};
};

/// The first row that holds is shown. A character whose rows all fail is waiting for somebody else.
constexpr Task tasks[] = {
    {tovan, 5, noTasks},
    {tovan, 6, escortScouts, {}, needsCaptain},
    {tovan, 7, meetOnWall},
    {tovan, 8, beatGrenmor},
    {tovan, 9, talkToSelra},
    {tovan, 10, clearCity},
    {tovan, 11, clearCity},
    {tovan, 12, meetPello},
    {tovan, 13, noTasks},

    {pello, 0, toClassRoom},
    {pello, 1, toField},
    {pello, 2, noTasks},
    {pello, 3, distractGuard},
    {pello, 4, meetBretta, {quest(bretta) == 4}},
    {pello, 5, meetAtTable},
    {pello, 6, noTasks},
    {pello, 7, clearCity},
    {pello, 8, noTasks},
    {pello, 9, noTasks},
    {pello, 10, toHeadquarters},

    {selra, 0, toClassRoom},
    {selra, 1, toDiningRoom, {quest(pello) == 6, quest(tovan) == 5, quest(bretta) == 4}},
    {selra, 2, finishTutorial},
    {selra, 3, noTasks},
    {selra, 4, clearCity},
    {selra, 5, noTasks},
    {selra, 6, findFriends},
    {selra, 7, toSquare},
    {selra, 8, noTasks},

    {bretta, 0, toField},
    {bretta, 1, toDiningRoom},
    {bretta, 2, toClassRoom, {quest(pello) == 2}},
    {bretta, 3, stealMeat, {quest(pello) == 4}},
    {bretta, 4, noTasks},
    {bretta, 5, clearWall},
    {bretta, 6, noTasks},

    {tamsk, 0, toDiningRoom},
    {tamsk, 1, takeExam},
    {tamsk, 2, toField},
    {tamsk, 3, noTasks},
    {tamsk, 4, clearWall},
    {tamsk, 5, noTasks},

    {marrek, 0, toField},
    {marrek, 1, meetInLane, {quest(tamsk) == 3, quest(bretta) == 4}},
    {marrek, 2, meetOnWall, {quest(tamsk) == 3, quest(bretta) == 4, quest(tovan) >= 10}},
    {marrek, 3, clearWall},
    {marrek, 4, noTasks},

    {dravo, 0, leaveCity},
    {dravo, 1, freeTerrain},
    {dravo, 2, repelAttack},
    {dravo, 3, noTasks},

    {gorrik, 0, toField},
    {gorrik, 1, toDiningRoom},
    {gorrik, 2, noTasks},
    {gorrik, 3, clearHeadquarters},
    {gorrik, 4, clearHeadquarters},
    {gorrik, 5, noTasks},

    {lisset, 0, toField},
    {lisset, 1, meetOnRoof},
    {lisset, 2, meetAtHeadquarters, {quest(gorrik) >= 2, quest(hamrik) >= 3, quest(tovan) >= 10}},
    {lisset, 3, clearHeadquarters},
    {lisset, 4, noTasks},

    {hamrik, 0, toDiningRoom},
    {hamrik, 1, talkToGorrik},
    {hamrik, 2, breakWall, {quest(dravo) == 0}, needsCaptain},
    {hamrik, 2, breakWall, {unlocked(grenmor_titan)}},
    {hamrik, 2, breakWall, {}, needsGrenmor},
    {hamrik, 3, noTasks},
    {hamrik, 4, clearHeadquarters},
    {hamrik, 5, noTasks},
};

/// Nothing for a progress that has no row.
std::optional<std::string> taskLine(const Game& game, Who who, Language language) {
    // Stays empty unless some row matches both person and progress. Tovan at quest 3 has none, so
    // the caller gets nothing, which is not the same as getting `noTasks`.
    std::optional<std::string> line;
    for (const Task& task : tasks) {
        // Progress is compared for equality, so a quest value that is skipped or added needs its
        // own row in the table.
        if (task.who != who || task.progress != game.quest[who])
            continue;
        // Returns at the first row that holds, so a row with conditions must stand before one
        // without them for the same person and progress.
        if (game.holds(task.when))
            return std::string(task.line[language]) + (task.hint ? "\n\n" + std::string((*task.hint)[language]) : "");
        // The search goes on after a failed row, because a later one may still hold, as for hamrik
        // at quest 2. This text is returned only if none does: marrek at 1 with tamsk at 2 ends up
        // here.
        line = noTasks[language];
    }
    return line;
}

} // namespace

void Game::Action1_quest() {
    // Both labels are written only when a language has been chosen and the played character is one
    // of `playable`.
    if (const auto chosen = language(); chosen && playable.contains(played())) {
        write(*ui.text_quest_action1.at(0), nameOf(played()));
        // An empty result leaves the second label as it is, while the name above has already been
        // written.
        if (const auto line = taskLine(*this, played(), *chosen))
            ui.text_quest_action1.at(1)->setText(*line);
    }
    // Outside the condition, so the panel's animation plays even when no text was written.
    play(grid::hub, "_quest");
}

} // namespace game
