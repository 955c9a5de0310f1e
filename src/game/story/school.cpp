// What the class room leads to: tamsk's gear exam, and the card game.
#include "game/captions.h"
#include "game/game.h"

namespace game {
namespace {

// The position is the answer's number: `answerKey` refers to these indices, so reordering the
// options means changing the key too. Index 0 is only the prompt and appears nowhere in the key.
constexpr Text examOptions[] = {
    {"Выбери ответ", "Pick an answer", "Escolha uma resposta", "Elige una respuesta"},
    {"Рукоять меча", "Sword hilt", "Punho da espada", "Empuñadura de espada"},
    {"Поршневой захват", "Piston gripper", "Aperto de pistão", "Mango de pistón"},
    {"Кейс", "Case", "Caso", "Caso"},
    {"Газовый механизм", "Gas mechanism", "Mecanismo de gás", "Mecanismo de gas"},
    {"Сменное лезвие", "Replacement blade", "Lâmina de reposição", "Cuchilla de repuesto"},
    {"Баллон", "Balloon", "Balão", "Globo"},
};
/// The right option for each numbered part of the diagram.
constexpr std::array<std::size_t, 6> answerKey{4, 3, 6, 1, 2, 5};

constexpr Text cardGameRules[] = {
    {"Начать игру", "Start game", "Comece o jogo", "Comenzar el juego"},
    caption::leave,
    {"Найди пару из двух\nстикеров.\n\nНаграда: 500 монет.", "Find a pair of\ntwo stickers.\n\nReward: 500 coins.",
     "Encontre um par de\ndois adesivos.\n\nRecompensa: 500 moedas.",
     "Encuentra un par de\ndos pegatinas.\n\nRecompensa: 500 monedas."},
};

} // namespace

void Game::Action9() {
    const auto chosen = language();
    for (scene::Dropdown* dropdown : ui.drop_action9) {
        // With no language chosen the options keep their texts, but the dropdowns are still reset
        // and the screen still opens.
        for (std::size_t option = 0; chosen && option < std::size(examOptions); ++option)
            dropdown->setOption(option, examOptions[option][*chosen]);
        dropdown->choose(0);
    }
    openScreen(grid::action(9));
}

void Game::Action9_check() {
    // Dropdown n is compared with key entry n, and the number of dropdowns must match too. The
    // choices 4, 3, 6, 1, 2, 5 pass; one part left on the prompt gives 0 and fails.
    const bool passed = std::ranges::equal(ui.drop_action9, answerKey, {}, &scene::Dropdown::value);
    // Set before `Story2` is called, so that the chapter can go by the outcome.
    action_game = passed ? Outcome::win : Outcome::lose;
    Story2();
}

void Game::Action15() {
    write(ui.text_action[15], cardGameRules);
    openScreen(grid::action(15));
}

} // namespace game
