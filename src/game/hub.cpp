// The hub, with its equipment, rest and store panels.
#include "game/captions.h"
#include "game/game.h"

namespace game {
namespace {

// The order must match the labels of ui.text_action[1], which are filled by position.
constexpr Text hubButtons[] = {
    {"Снаряжение", "Equipment", "Equipamento", "Equipo"},
    {"Задания", "Tasks", "Tarefas", "Tareas"},
    {"Коллекции", "Collections", "Coleções", "Colecciones"},
    {"Отдых", "Rest", "Resto", "Resto"},
    {"Сменить персонажа", "Change character", "Mudar de personagem", "Cambio de personaje"},
    {"Магазин", "Store", "Loja", "Tienda"},
    {"Монеты в подарок", "Coins as a gift", "Moedas como presente", "Monedas como regalo"},
    caption::leave,
};

constexpr Text restPanel[] = {
    {"Восстановить энергию", "Restore energy", "Restaurar energia", "Restaurar energía"},
    {"Вы можете посмотреть рекламу, чтобы восстановить энергию до 100.",
     "You can watch ads to restore energy up to 100.",
     "Você pode assistir a anúncios para restaurar a energia até 100.",
     "Puedes ver anuncios para restaurar energía hasta 100."},
};

constexpr Text giftEntry{"Получить подарки\nза код Varnook", "Get gifts\nfor Varnook code",
                         "Receba presentes\npor código Varnook", "Consigue regalos\npor código Varnook"};
// The amounts are spelled out in the text, so they must be changed together with those in
// Action1_exchange.
constexpr Text exchangeEntry{"Обменять 2000 монет\nна 10 алмазов", "Exchange 2000 coins\nfor 10 diamonds",
                             "Troque 2000 moedas\npor 10 diamantes", "Cambia 2000 monedas\npor 10 diamantes"};

} // namespace

void Game::Action1() {
    portray(*ui.character_action[1], playable);
    // Sprite 1 is for dravo and sprite 0 for the other playable characters. For anyone else, the
    // image stays as it was.
    if (playable.contains(played()))
        ui.image_action[1].at(0)->setSprite(ui.sprite_action1.at(played() == Who::dravo ? 1 : 0));
    write(ui.text_action[1], hubButtons);
    openScreen(grid::hub);
}

void Game::Action1_equip() {
    // Fills the panel before its clip brings it up. The camera does not move, since the panel
    // belongs to the hub's own screen.
    Equip();
    play(grid::hub, "_equip");
}

void Game::Action1_rest() {
    write(ui.text_rest_action1, restPanel);
    play(grid::hub, "_rest");
}

void Game::Action1_shop() {
    write(*ui.text_shop_action1.at(1), giftEntry);
    write(*ui.text_shop_action1.at(2), exchangeEntry);
    play(grid::hub, "_shop");
}

void Game::Action1_exchange() {
    // On refusal, pay has already started the not-enough popup, so returning here keeps the hub's
    // opening clip from replacing it. With 2500 coins, the exchange leaves 500 and adds 10
    // diamonds.
    if (!pay(coins(2000), grid::hub))
        return;
    earn(diamonds(10));
    Action1();
}

// Returns the operation without calling it, so a caller can learn where the exit leads without
// opening that map. Everyone but dravo, including nobody, gets Map0.
Operation Game::wayOut() const {
    return played() == Who::dravo ? &Game::Map3 : &Game::Map0;
}

void Game::HandlerLeave() {
    (this->*wayOut())();
}

} // namespace game
