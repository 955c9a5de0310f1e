// The fights that only decide how the story goes on. They cost nothing and pay nothing.
#include "game/game.h"

namespace game {
namespace {

// Entries are paired with the labels of ui.text_fight[0] by position: the title goes to label 0
// and the instructions to label 1, so reordering them here swaps them on screen.
constexpr Text tutorial[] = {
    {"Обучение", "Instruction", "Instrução", "Instrucción"},
    {"Видишь зелёный прицел слева?\n\nТебе нужно успеть нажать на него, прежде чем он исчезнет.\n\nЗатем появятся остальные, так что будь внимательнее.\n\nИгра начнётся, когда ты нажмёшь на первый прицел.\n\nКогда ты победишь/проиграешь внизу появится меч. Нажми на него, чтобы увидеть кат-сцену.",
     "See the green scope on the left side?\n\nYou need to have time to click on him before he disappears.\n\nThen the rest will appear, so be careful.\n\nThe game will start when you click on the first scope.\n\nWhen you win/lose, a sword will appear at the bottom. Click on it to see the cut-scene.",
     "Veja o escopo verde no lado esquerdo?\n\nVocê precisa ter tempo para clicar nele antes que desapareça.\n\nEntão o resto aparecerá, então tome cuidado.\n\nO jogo começará quando você clicar na primeira escopo.\n\nQuando você ganha/perde, uma espada aparecerá na parte inferior. Clique nele para ver um cutscene.",
     "¿Ves el alcance verde en el lado izquierdo?\n\nNecesitas tener tiempo para hacer clic en él antes de que desaparezca.\n\nLuego aparecerá el resto, así que ten cuidado.\n\nEl juego comenzará cuando haga clic en la primera alcance.\n\nCuando ganes o pierdas, aparecerá una espada en la parte inferior. Haga clic en él para ver una escena de corte."},
};
constexpr Text tapPrompt{"Нажимай!", "Click!", "Imprensa!", "¡Prensa!"};

} // namespace

void Game::Fight0() {
    write(ui.text_fight[0], tutorial);
    openScreen(grid::fight(0));
}

// Writes the same prompt on each label listed for this fight, so the number of labels can differ
// between fights without a change here.
void Game::openCounterFight(std::size_t number) {
    for (scene::Label* label : ui.text_fight.at(number))
        write(*label, tapPrompt);
    openScreen(grid::fight(number));
}

// The switch back comes before winOrRetreat because that call already moves on to the map, which
// must find tovan as the played character. After a win the player is left unchanged for the
// cutscene.
void Game::Fight8Result() {
    // The story has switched to pello for this fight, but only tovan can start it again.
    if (!fights[8].won())
        mirror(&Save::player, Who::tovan);
    winOrRetreat(8, &Game::Map4);
}

// Both results lead to the same operation, so action_game is the only thing set here that tells a
// win from a loss. Conditions read it through the outcome gauge.
void Game::winOrLose(std::size_t fight, Operation then) {
    action_game = fights[fight].settle() ? Outcome::win : Outcome::lose;
    goOn(then);
}

// A loss is recorded as none, not lose, so conditions that ask for a lost fight do not match. For
// fight 2, a win gives Outcome::win and StartVideo, and a loss gives Outcome::none and Map3.
void Game::winOrRetreat(std::size_t fight, Operation map) {
    const bool won = fights[fight].settle();
    // Set before goOn, which checks whether the next screen has anything to show, and that can
    // depend on the outcome.
    action_game = won ? Outcome::win : Outcome::none;
    goOn(won ? &Game::StartVideo : map);
}

} // namespace game
