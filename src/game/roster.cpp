// Choosing and buying characters, unlocking the captain and the titans, and the collections that they fill.
#include "game/captions.h"
#include "game/game.h"

namespace game {
namespace {

using enum Who;

/// In coins, but the two titans in diamonds.
constexpr ByWho<int, unlockables.size()> prices{{0, 2000, 5000, 3000, 4000, 5000, 6000, 8000, 8000, 7000, 300, 150}};

/// Where tovan's story leaves him: he cannot be played again.
constexpr int tovanIsGone = 13;

constexpr Text selectCharacter{"Выбрать персонажа", "Select character", "Selecione o personagem",
                               "Selecciona personaje"};
constexpr Text buyCharacter{"Купить персонажа\nза {0} монет", "Buy a character\nfor {0} coins",
                            "Compre um personagem\npor {0} moedas", "Compra un personaje\npor {0} monedas"};
constexpr Text unavailable{"Персонаж недоступен", "Character unavailable", "Personagem indisponível",
                           "Personaje no disponible"};
constexpr Text titanUnlocked{"Продолжайте сюжет\nдля игры за титана", "Continue the story\nto play as a titan",
                             "Continue a história\npara jogar como um titã",
                             "Continúa la historia\npara jugar como un titán"};
// {0} is filled from prices, which holds diamonds for the titans. The amount must therefore be
// charged with diamonds(), as unlockTitan does.
constexpr Text buyTitan{"Разблокировать титана\nза {0} алмазов", "Unlock a titan\nfor {0} diamonds",
                        "Desbloqueie um titã\npor {0} diamantes", "Desbloquea un titán\npor {0} diamantes"};

// The 6000 in the last text is typed in, while Action12_character charges prices[dravo]. A new
// price has to be entered in both places.
constexpr Text captainScreen[] = {
    {"Открыть Varnook", "Open Varnook", "Abrir Varnook", "Abierto Varnook"},
    caption::enterCode,
    {"Купить персонажа", "Buy character", "Comprar personagem", "Comprar personaje"},
    caption::back,
    {"Получить персонажа\nДраво Дурноу\nбесплатно\n\nОткройте Varnook, найдите пост с кодом и введите код в игре!",
     "Get character\nDravo Durnow\nfor free\n\nOpen Varnook, find the post with the code and enter the code in the game!",
     "Obtenha o personagem\nDravo Durnow\ngratuitamente\n\nAbra o Varnook, encontre a postagem com o código e insira o código no jogo!",
     "Obtén el personaje\nDravo Durnow\ngratis\n\n¡Abre Varnook, busca la publicación con el código e ingresa el código en el juego!"},
    {"Купить персонажа\nДраво Дурноу\nза 6000 монет", "Buy character\nDravo Durnow\nfor 6000 coins",
     "Compre o personagem\nDravo Durnow\npor 6000 moedas", "Compra el personaje\nDravo Durnow\npor 6000 monedas"},
};

struct Member {
    /// `nobody` for a place that is still to be filled, which shows its locked picture.
    Who who;
    // Which image of ui.image_action[14] shows the member. It differs from the place in the page,
    // which picks the sprite: tovan is at place 0 but is shown in image 1.
    std::size_t frame;
};
using Page = std::array<Member, 3>;

// Each page uses the frames 0, 1 and 2 once, so no image keeps a picture of the page before. A
// page that contains nobody cannot be completed, which makes the last one the end of the
// collection for now.
constexpr std::array<Page, 4> pages{{
    {{{tovan, 1}, {pello, 2}, {selra, 0}}},
    {{{bretta, 2}, {tamsk, 1}, {marrek, 0}}},
    {{{gorrik, 1}, {lisset, 0}, {hamrik, 2}}},
    {{{dravo, 0}, {nobody, 1}, {nobody, 2}}},
}};
// In diamonds. collectThem states the same 50 as plain text.
constexpr int pageReward = 50;

constexpr Text collectThem{"Собери всех персонажей\nи получи награду:\n50 алмазов",
                           "Collect all the characters\nand get a reward:\n50 diamonds",
                           "Colete todos os personagens\ne ganhe uma recompensa:\n50 diamantes",
                           "Recoge todos los personajes\ny obtén una recompensa:\n50 diamantes"};
constexpr Text pageComplete{"Получить награду", "Get reward", "Ganhe um prêmio", "Obtener un premio"};
constexpr Text pageIncomplete{"Условия не выполнены", "Conditions not met", "Condições não atendidas",
                              "Condiciones no cumplidas"};
constexpr Text pageToCome{"В разработке", "In developing", "Em desenvolvimento", "En el desarrollo"};

// For a titan only open counts, because being unlocked does not make him selectable here. For the
// others the order matters: a closed character is offered for sale before availability is looked
// at.
const Text& slotCaption(Who who, bool open, bool available) {
    if (!playable.contains(who))
        return open ? titanUnlocked : buyTitan;
    if (!open)
        return buyCharacter;
    return available ? selectCharacter : unavailable;
}

} // namespace

// Being open is not enough for tovan: at quest 13 he stays bought but can no longer be chosen.
bool Game::available(Who who) const {
    return open[who] && !(who == tovan && quest[tovan] == tovanIsGone);
}

void Game::Action1_choice() {
    // The language is tested with the slot, so without one the loop ends before it touches a
    // picture or a caption; the panel is still played.
    for (std::size_t slot = 0; slot < unlockables.size() && language(); ++slot) {
        const Who who = unlockables.at(slot);
        ui.image_choice_action1.at(slot)->setSprite(ui.sprite(who, available(who) ? Pose::speaking : Pose::listening));
        // The price goes along with every caption, though only buyCharacter and buyTitan have a
        // {0} for it.
        write(*ui.text_choice_action1.at(slot), slotCaption(who, open[who], available(who)), prices[who]);
    }
    play(grid::hub, "_choice");
}

void Game::Action1_character(std::size_t slot) {
    const Who who = unlockables.at(slot);
    // Tested before the general case, so that the captain gets his own screen with two ways to
    // obtain him instead of a direct purchase.
    if (who == dravo)
        chooseCaptain();
    else if (playable.contains(who))
        chooseCharacter(who, prices[who]);
    else
        unlockTitan(who, prices[who]);
}

void Game::chooseCharacter(Who who, int price) {
    // An open character is never charged: he only has to be available. A closed one has to be paid
    // for, and a failed payment returns before anything is changed.
    if (open[who] ? !available(who) : !pay(coins(price), grid::hub))
        return;
    mirror(&Save::open, who, true);
    mirror(&Save::player, who);
    Action1();
}

void Game::chooseCaptain() {
    if (!open[dravo]) {
        Action12();
        return;
    }
    mirror(&Save::player, dravo);
    // With his quest still at 0 the captain starts in Story4; later choices go to the hub like
    // anyone else's.
    if (quest[dravo] == 0)
        Story4();
    else
        Action1();
}

void Game::unlockTitan(Who titan, int price) {
    // The test of open comes first, so a second press on an unlocked titan costs nothing.
    if (open[titan] || !pay(diamonds(price), grid::hub))
        return;
    // Only open changes. The player stays the same, and the choice panel is drawn again to replace
    // the buying caption.
    mirror(&Save::open, titan, true);
    Action1_choice();
}

void Game::Action12() {
    write(ui.text_action[12], captainScreen);
    openScreen(grid::action(12));
}

void Game::Action12_character() {
    if (!pay(coins(prices[dravo]), grid::action(12)))
        return;
    mirror(&Save::open, dravo, true);
    mirror(&Save::player, dravo);
    Story4();
}

void Game::Action14() {
    const Labels& labels = ui.text_action[14];
    write(*labels.at(1), caption::back);
    write(*labels.at(2), collectThem);
    // A negative collection turns into a huge number here, so one comparison rejects both ends.
    // The captions above are written in either case.
    if (const auto number = static_cast<std::size_t>(collection); number < pages.size()) {
        bool complete = true;
        for (std::size_t place = 0; place < pages.at(number).size(); ++place) {
            const Member& member = pages.at(number).at(place);
            // nobody has to be ruled out before open is indexed with it.
            const bool owned = member.who != nobody && open[member.who];
            // A page has six sprites, a locked and an owned one for each place. Owned marrek, on
            // page 1 at place 2, gets 6 * 1 + 2 * 2 + 1 = 11, and 10 while he is locked.
            ui.image_action[14]
                .at(member.frame)
                ->setSprite(ui.sprite_collection.at(6 * number + 2 * place + (owned ? 1 : 0)));
            complete = complete && owned;
        }
        const Text& waiting = number + 1 == pages.size() ? pageToCome : pageIncomplete;
        write(*labels.at(0), complete ? pageComplete : waiting);
        // Also without a language: nothing else keeps a page from paying twice.
        ui.button_action[14]->setEnabled(complete);
    }
    openScreen(grid::action(14));
}

void Game::Action14_reward() {
    earn(diamonds(pageReward));
    // The page must advance before Action14 draws it, since that call decides from the new page
    // whether the button stays enabled.
    mirror(&Save::collection, plus(collection, 1));
    Action14();
}

} // namespace game
