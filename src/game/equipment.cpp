// Equipment: the items, the panels that show them, the camp menu and the two shops.
#include "game/captions.h"
#include "game/game.h"

namespace game {
namespace {

using enum Who;

constexpr std::size_t slotCount = std::tuple_size_v<Equipment>;
// In ascending order, which `buy` relies on when it compares what is carried with what is offered.
// The save holds these values, while the tables and sprites go by their index, the tier; `tierOf`
// leads from one to the other.
constexpr std::array tierValues{50, 100, 150, 200};
/// Every tier but the one that a character starts with is for sale.
constexpr std::size_t offersPerSlot = tierValues.size() - 1;
constexpr std::size_t offerCount = slotCount * offersPerSlot;

// By slot, then by tier. The number in brackets repeats the entry of `tierValues`, so the two must
// change together.
constexpr Text items[slotCount][tierValues.size()] = {
    {
        {"[+50]\n[Клинок кадета]", "[+50]\n[Cadet's blade]", "[+50]\n[Lâmina do cadete]", "[+50]\n[Hoja de cadete]"},
        {"[+100]\n[Клинок стражника]", "[+100]\n[Guardian's blade]", "[+100]\n[Lâmina do guardião]",
         "[+100]\n[Hoja de guardián]"},
        {"[+150]\n[Клинок авангарда]", "[+150]\n[Vanguard's blade]", "[+150]\n[Lâmina do vanguarda]",
         "[+150]\n[Hoja de vanguardia]"},
        {"[+200]\n[Клинок разведчика]", "[+200]\n[Scout's blade]", "[+200]\n[Lâmina do escoteiro]",
         "[+200]\n[Hoja de explorador]"},
    },
    {
        {"[+50]\n[КВЛ кадета]", "[+50]\n[Cadet's KVL gear]", "[+50]\n[KVL do cadete]", "[+50]\n[KVL de cadete]"},
        {"[+100]\n[КВЛ стражника]", "[+100]\n[Guardian's KVL gear]", "[+100]\n[KVL do guardião]",
         "[+100]\n[KVL de guardián]"},
        {"[+150]\n[КВЛ авангарда]", "[+150]\n[Vanguard's KVL gear]", "[+150]\n[KVL do vanguarda]",
         "[+150]\n[KVL de vanguardia]"},
        {"[+200]\n[КВЛ разведчика]", "[+200]\n[Scout's KVL gear]", "[+200]\n[KVL do escoteiro]",
         "[+200]\n[KVL de explorador]"},
    },
    {
        {"[+50]\n[Ножны кадета]", "[+50]\n[Cadet's scabbard]", "[+50]\n[Bainha do cadete]", "[+50]\n[Vaina de cadete]"},
        {"[+100]\n[Ножны стражника]", "[+100]\n[Guardian's scabbard]", "[+100]\n[Bainha do guardião]",
         "[+100]\n[Vaina de guardián]"},
        {"[+150]\n[Ножны авангарда]", "[+150]\n[Vanguard's scabbard]", "[+150]\n[Bainha do vanguarda]",
         "[+150]\n[Vaina de vanguardia]"},
        {"[+200]\n[Ножны разведчика]", "[+200]\n[Scout's scabbard]", "[+200]\n[Bainha do escoteiro]",
         "[+200]\n[Vaina de explorador]"},
    },
    {
        {"[+50]\n[Кольт]", "[+50]\n[Colt]", "[+50]\n[Colt]", "[+50]\n[Potranco]"},
        {"[+100]\n[Вулкан]", "[+100]\n[Vulcan]", "[+100]\n[Vulcão]", "[+100]\n[Volcán]"},
        {"[+150]\n[Гром]", "[+150]\n[Thunder]", "[+150]\n[Trovão]", "[+150]\n[Trueno]"},
        {"[+200]\n[Заря]", "[+200]\n[Dawn]", "[+200]\n[Alvorecer]", "[+200]\n[Alba]"},
    },
};

constexpr Text powerLine{"Мощь персонажа: {0}", "Character power: {0}", "Poder do personagem: {0}",
                         "Poder del personaje: {0}"};
// Indexed by tier - 1, because tier 0 is not sold. The amounts stand here as plain text and must
// agree with `prices` in `buy`.
constexpr Text priceLabels[offersPerSlot] = {
    {"Купить за 1000 монет", "Buy for 1000 coins", "Compre por 1000 moedas", "Compra por 1000 monedas"},
    {"Купить за 3000 монет", "Buy for 3000 coins", "Compre por 3000 moedas", "Compra por 3000 monedas"},
    {"Купить за 30 алмазов", "Buy for 30 diamonds", "Compre por 30 diamantes", "Compra por 30 diamantes"},
};

constexpr Line instructorsDoubt[] = {
    say(instructor, {"Новое снаряжение вряд ли спасёт тебя от титанов...",
                     "New equipment is unlikely to save you from the titans...",
                     "É improvável que novos equipamentos o salvem dos titãs...",
                     "Es poco probable que el nuevo equipo te salve de los titanes..."})
        .plays("Story0_hide2"),
};
constexpr Line ulvosPraise[] = {
    say(ulvo, {"Так-то лучше!", "That's better!", "Isso é melhor!", "¡Eso es mejor!"}).plays("Story6_hide2"),
};
/// The step at which both shops' chapters bring their menu back.
constexpr int menuStep = 2;

// Offers are numbered slot by slot, three to a slot. Number 7 is slot 7 / 3 = 2 and tier 7 % 3 + 1
// = 2, the item worth 150. The + 1 skips the starting tier.
struct Offer {
    explicit Offer(std::size_t number) : slot(number / offersPerSlot), tier(number % offersPerSlot + 1) {}

    std::size_t slot;
    std::size_t tier;
};

/// Nothing for a value that only a hand-edited save can hold.
std::optional<std::size_t> tierOf(int value) {
    const auto* const found = std::ranges::find(tierValues, value);
    if (found == tierValues.end())
        return std::nullopt;
    // The distance from the start is the tier: 150 is found at index 2.
    return found - tierValues.begin();
}

// Undoes the exchange of dialog and menu, places included, so that the next visit finds the dialog
// in front. `shopExitOn` also reads the dialog's visibility to tell whether the shop is open.
void restoreDialog(const ShopRefs& shop) {
    scene::Node& dialog = *shop.object_story.at(0);
    scene::Node& menu = *shop.object_story.at(1);
    dialog.show();
    menu.hide();
    dialog.moveTo(panel::dialogBoxPlace);
    menu.moveTo(panel::shopMenuParked);
}

} // namespace

// What sets one shop apart from the other, so that `openShop`, `buy`, `thank` and `leave` can
// serve both. It is made afresh for each call and refers to the game's own `ui`, so it must not
// outlive the game.
struct Game::Shop {
    ScreenId screen;
    const ShopRefs& ui;
    People customers;
    Scene afterPurchase;
    /// The map that its way out leads back to.
    Operation exit;
};

Game::Shop Game::campShop() const {
    return {grid::story(0),
            ui.shop_story0,
            cadets,
            {.cast = {Who::played, nobody, instructor}, .lines = instructorsDoubt},
            &Game::Map0};
}

Game::Shop Game::outfitter() const {
    return {grid::story(6), ui.shop_story6, {dravo}, {.cast = {dravo, ulvo}, .lines = ulvosPraise}, &Game::Map3};
}

void Game::Equip() {
    showEquipment(ui.equipment_action1, playable);
}

void Game::Equip2() {
    showEquipment(ui.shop_story0.equipment, cadets);
}

void Game::Equip3() {
    showEquipment(ui.shop_story6.equipment, {dravo});
}

// Without a language, or when the panel does not serve the character being played, the panel keeps
// what it showed before.
void Game::showEquipment(const EquipmentRefs& panel, People served) {
    if (!language() || !served.contains(played()))
        return;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        // A slot whose saved value matches no tier is passed over: its label and picture stay as
        // they are, and the other slots are still drawn.
        if (const auto tier = tierOf(equip[played()].at(slot))) {
            write(*panel.text_equip.at(slot), items[slot][*tier]);
            panel.image_equip.at(slot)->setSprite(ui.sprite_equip.at(slot).at(*tier));
        }
    }
    // The labels number one more than the slots, and the last of them carries the power.
    write(*panel.text_equip.at(slotCount), powerLine, power[played()]);
}

void Game::Story0_training() {
    if (energy < fightEnergy) {
        Story0(); // The camp scene goes on: the instructor sends the cadet to rest.
        return;
    }
    // Training leaves the camp without passing through `Story0_exit`, so the chapter's step has to
    // be reset here as well.
    next = 0;
    Action2();
}

void Game::Story0_shop() {
    Equip2();
    openShop(campShop());
}

// The thanks follow only a purchase that went through. After a refusal the shelves stay open.
void Game::Story0_item(std::size_t offer) {
    if (buy(campShop(), offer))
        Story0_menu();
}

void Game::Story0_menu() {
    thank(campShop());
}

void Game::Story0_exit() {
    next = 0; // The camp's chapter starts over on the next visit.
    leave(campShop());
}

void Game::Story6_shop() {
    Equip3();
    openShop(outfitter());
}

void Game::Story6_item(std::size_t offer) {
    if (buy(outfitter(), offer))
        Story6_menu();
}

void Game::Story6_menu() {
    thank(outfitter());
}

void Game::Story6_exit() {
    leave(outfitter());
}

void Game::leave(const Shop& shop) {
    restoreDialog(shop.ui);
    (this->*shop.exit)();
}

// Gives the operation that leaves the shop on that screen, or null when the screen is no shop or
// its dialog is still showing. The shops in the loop are temporaries, but the result is a copy of
// a member pointer and outlasts them.
Operation Game::shopExitOn(ScreenId screen) const {
    for (const Shop& shop : {campShop(), outfitter()}) {
        // The way out is there whenever the menu or the shelves stand in the dialog's stead.
        if (shop.screen == screen && !shop.ui.object_story.empty() && !shop.ui.object_story.front()->visible())
            return shop.exit;
    }
    return nullptr;
}

// The labels lie in two runs of `offerCount`: first the names of the items, then their prices in
// the same order. Offer 4 has its name at 4 and its price at `offerCount` + 4.
void Game::openShop(const Shop& shop) {
    write(*shop.ui.text_back, caption::leave);
    for (std::size_t number = 0; number < offerCount; ++number) {
        const Offer offer(number);
        write(*shop.ui.text_shop.at(number), items[offer.slot][offer.tier]);
        write(*shop.ui.text_shop.at(offerCount + number), priceLabels[offer.tier - 1]);
        // The labels are written for anybody, but only a customer's equipment decides which offers
        // are on show.
        if (!shop.customers.contains(played()))
            continue;
        // Only what is better than the owned item stays on the shelf. With 100 in a slot, tier 1,
        // the offers of 150 and 200 remain.
        if (const auto owned = tierOf(equip[played()].at(offer.slot)))
            shop.ui.object_shop.at(number)->setVisible(*owned < offer.tier);
    }
    play(shop.screen, "_show2");
}

// Returns whether the item changed hands. The caller uses this to choose between the thanks and
// leaving the shelves alone.
bool Game::buy(const Shop& shop, std::size_t offer) {
    constexpr std::array prices{coins(1000), coins(3000), diamonds(30)};
    if (!shop.customers.contains(played()))
        return false;
    const auto [slot, tier] = Offer(offer);
    Equipment carried = equip[played()];
    // The order matters: `pay` comes last and is not reached when the character already carries
    // something as good or better. With 150 in the slot, the offer of 100 is refused before any
    // coins are touched.
    if (carried.at(slot) >= tierValues.at(tier) || !pay(prices.at(tier - 1), shop.screen, *shop.ui.text_lack))
        return false;
    carried.at(slot) = tierValues.at(tier);
    mirror(&Save::equip, played(), carried);
    return true;
}

// The portraits are cleared even when nobody can be thanked. The scene is played from its step 0,
// and the chapter then goes on from the menu's step instead of step 1.
void Game::thank(const Shop& shop) {
    clearPortraits(shop.screen);
    if (!language() || !shop.customers.contains(played()))
        return;
    perform(shop.screen, shop.afterPurchase, 0);
    next = menuStep;
}

} // namespace game
