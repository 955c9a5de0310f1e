// Gift codes, the other games' screen, the notices and the links out of the game.
#include "game/captions.h"
#include "game/config.h"
#include "game/game.h"

namespace game {
namespace {

// Index of the hint label in giftScreen and in ui.text_action[0]: 0 is the way back, 1 the verify
// button, 2 the instructions, 3 "Enter code...". Action0_check writes its error message over that
// label, so the number has to follow if the rows above the hint change.
constexpr std::size_t placeholder = 3;

constexpr Text giftScreen[] = {
    caption::backFromNotice,
    {"Проверить", "Verify", "Verificar", "Verificar"},
    {"1) Откройте мой канал на Varnook \n\n 2) Получите наградной код \n\n 3) Введите код и заберите награду",
     "1) Open my Varnook channel \n\n 2) Get a reward code \n\n 3) Enter the code and get a reward",
     "1) Abra meu canal no Varnook \n\n 2) Pegue um código de recompensa \n\n 3) Digite o código e receba a recompensa",
     "1) Abre mi canal de Varnook \n\n 2) Consigue un código de recompensa \n\n 3) Ingresa el código y recibe la recompensa"},
    {"Ввести код...", "Enter code...", "Digite o código...", "Ingresa el código..."},
    caption::openVarnook,
};
constexpr Text codeUsed{"Код уже использован", "Code already used", "Código já usado", "Código ya usado"};
constexpr Text codeInvalid{"Неверный код...", "Invalid code...", "Código incorreto...", "Código incorrecto..."};

// The first three rows go with the numbers that OpenGame takes: 0 Morvane, 1 Quelthar, 2 Tessorin.
// The 2000 coins in the last text are typed in and not taken from Action0_check, which pays them,
// so the two have to be changed together.
constexpr Text otherGamesScreen[] = {
    {"Скачать игру\nMorvane", "Download game\nMorvane", "Baixar jogo\nMorvane", "Descargar juego\nMorvane"},
    {"Скачать игру\nQuelthar", "Download game\nQuelthar", "Baixar jogo\nQuelthar", "Descargar juego\nQuelthar"},
    {"Скачать игру\nTessorin", "Download game\nTessorin", "Baixar jogo\nTessorin", "Descargar juego\nTessorin"},
    caption::enterCode,
    caption::back,
    {"Хотите получить монеты бесплатно?\nВ настройках каждой игры вы найдёте код.\n\nВведите его в этой игре и получите 2000 монет!\n2000 монет за каждую игру, не упустите свой шанс!",
     "Do you want to get coins for free?\nIn each game in the settings you will find the code.\n\nEnter it in this game and get 2000 coins!\n2000 coins for each game, don't miss your chance!",
     "Quer ganhar moedas de graça?\nNas configurações de cada jogo você encontra um código.\n\nDigite-o neste jogo e ganhe 2000 moedas!\nSão 2000 moedas por jogo, não perca a chance!",
     "¿Quieres conseguir monedas gratis?\nEn los ajustes de cada juego encontrarás un código.\n\n¡Ingrésalo en este juego y recibe 2000 monedas!\nSon 2000 monedas por juego, ¡no pierdas la oportunidad!"},
};

constexpr Text supportNotice[] = {
    {"Следите за обновлениями игры на Varnook:", "Follow the game updates on the Varnook:",
     "Siga as atualizações do jogo no Varnook:", "Siga las actualizaciones del juego en el Varnook:"},
    caption::openVarnook,
};

constexpr Text offlineNotice[] = {
    {"Нет подключения к интернету! \n\n Чтобы посмотреть рекламу, включите интернет и перезапустите игру!",
     "No internet connection! \n\n To view ads, turn on the Internet and restart the game!",
     "Sem conexão com a internet! \n\n Para ver anúncios, ative a internet e reinicie o jogo!",
     "¡No hay conexión a internet! \n\n Para ver anuncios, ¡activa internet y reinicia el juego!"},
    caption::backFromNotice,
};

} // namespace

void Game::Action0() {
    write(ui.text_action[0], giftScreen);
    openScreen(grid::action(0));
}

void Game::Action0_check() {
    const std::string check = ui.input_action0->text();
    const auto* const match = std::ranges::find(config::giftCodes, check);
    // The position in config::giftCodes becomes the Gift, so the codes must stand in the order of
    // that enum: a match at position 4 is Gift::quelthar. With no match the value lies one past
    // the last gift and must not be used as an index.
    const auto gift = static_cast<Gift>(match - config::giftCodes.begin());
    const bool valid = match != config::giftCodes.end();
    // The test of valid comes first so that code[gift] is not read for an unknown code. A false
    // flag means that the code has been redeemed.
    if (!valid || !code[gift]) {
        ui.input_action0->setText({});
        // The typed text is cleared first, and the reason then takes the place of the hint.
        // Opening the screen again through Action0 writes the ordinary hint back.
        write(*ui.text_action[0].at(placeholder), valid ? codeUsed : codeInvalid);
        return;
    }
    switch (gift) {
    case Gift::money:
        earn(coins(12000));
        break;
    case Gift::crystal:
        earn(diamonds(75));
        break;
    case Gift::dravo:
        // This gift opens the character but does not select him: player stays as it was, unlike
        // after a purchase in Action12_character.
        mirror(&Save::open, Who::dravo, true);
        break;
    case Gift::morvane:
    case Gift::quelthar:
    case Gift::tessorin:
        // The three games share the amount but not the flag, so each code pays once and all three
        // together bring 6000 coins.
        earn(coins(2000));
        break;
    }
    // Cleared only on the path that gave a reward. The next try with the same code stops at the
    // test above and shows codeUsed.
    mirror(&Save::code, gift, false);
    Action1();
}

void Game::Action13() {
    write(ui.text_action[13], otherGamesScreen);
    openScreen(grid::action(13));
}

void Game::Action5() {
    write(ui.text_action[5], supportNotice);
    openScreen(grid::action(5));
}

void Game::Action6() {
    write(ui.text_action[6], offlineNotice);
    openScreen(grid::action(6));
}

void Game::OpenSite() {
    device_.network.openLink(config::supportLink);
}

void Game::OpenGame(std::size_t number) {
    // The array order is the meaning of number. at() throws std::out_of_range for 3 or more
    // instead of opening a wrong link.
    constexpr std::array links{config::morvaneLink, config::queltharLink, config::tessorinLink};
    device_.network.openLink(links.at(number));
}

} // namespace game
