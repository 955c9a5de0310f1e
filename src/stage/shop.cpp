// The equipment shop of chapters 0 and 6: a column for each slot, with what is carried above what is for sale.
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {

// The order of the lists matters: an offer's number is its index in text_shop, object_shop and
// buttons_shop alike, provided that they come in empty.
void buildShop(Stage& stage, const Set& set, game::panel::ShopChapter& panelClass, game::ShopRefs& refs,
               const ShopBindings& bindings) {
    using game::panel::ShopChapter;
    constexpr std::size_t offersPerSlot = 3;
    Game& game = stage.game;
    Node& shop = set.root.add();
    scrim(shop);

    game::Labels prices;
    for (std::size_t slot = 0; slot < game.ui.sprite_equip.size(); ++slot) {
        // With four slots the centres fall at -471, -157, 157 and 471, even about the middle, with
        // 6 units between columns.
        Node& column = panel(shop, {-471 + 314 * static_cast<float>(slot), -42, 308, 620});
        refs.equipment.image_equip.push_back(&column.add<Image>({0, 246, 104, 104}));
        refs.equipment.text_equip.push_back(
            &label(column, {0, 166, 284, 62}, theme::sized(theme::heading, theme::smallestText)));
        for (std::size_t step = 0; step < offersPerSlot; ++step) {
            // Slot 2, step 1 is offer 2 * 3 + 1 = 7.
            const std::size_t number = slot * offersPerSlot + step;
            const Box box{0, 58 - 143 * static_cast<float>(step), 296, 136};
            // What an offer leaves behind once the slot has outgrown it.
            icon(panel(column, {box.x, box.y, box.width - 12, box.height - 12}, "ui/card"), {}, 56, "check")
                .set(Property::opacity, 0.4F);
            // The handler outlives this call, so it copies the member pointer out of bindings; the
            // game is held by reference and must outlive the button.
            Button& offer = button(column, box, theme::inkButton,
                                   {fmt::format("{}{}", bindings.itemStem, number),
                                    [&game, buy = bindings.item, number] { (game.*buy)(number); }});
            offer.makeIrrevocable();
            // Tier 0 is passed over: the three steps show tiers 1 to 3 of the four that
            // loadSprites stores for a slot.
            offer.add<Image>({106, 36, 60, 60}, game.ui.sprite_equip.at(slot).at(step + 1));
            refs.text_shop.push_back(&label(offer, {0, 6, 268, 60}, theme::leftAligned(theme::small)));
            Node& tag = offer.add<Image>({0, -44, 296, 40}, sliced("ui/name_plate"));
            prices.push_back(&label(tag, {0, 0, 282, 34}, {.size = theme::smallestText, .color = theme::ink}));
            refs.object_shop.push_back(&offer);
            panelClass.buttons_shop.push_back(&offer);
        }
    }
    // Prices are held back until here so that they follow the offers' other labels: with four
    // slots, offer 7 has its first label at 7 and its price at 12 + 7 = 19.
    refs.text_shop.insert(refs.text_shop.end(), prices.begin(), prices.end());

    const TextButton exit = textButton(shop, {-534, 316, 182, 80}, theme::inkButton, bindings.exit);
    // Added after the offers, so that it does not shift their indexes.
    panelClass.buttons_shop.push_back(exit.button);
    refs.text_back = exit.label;
    icon(shop, {-392, 318}, 56, "power");
    refs.equipment.text_equip.push_back(
        &label(shop, {-110, 318, 490, 60}, theme::leftAligned(theme::sized(theme::onInk, 32))));
    stage.addPurse(shop);
    shop.hide();
    panelClass.shop = &shop;

    const Popup lack = lackPopup(set);
    panelClass.lack = lack.node;
    refs.text_lack = lack.label;
    bracket(*lack.clip, panelClass, &ShopChapter::Lack_start, &ShopChapter::Lack_end);
    enter(bracket(set.clip("_show2"), panelClass, &ShopChapter::Show2_start, &ShopChapter::Show2_end), shop, {0, 60});
    leave(bracket(set.clip("_hide2"), panelClass, &ShopChapter::Hide2_start, &ShopChapter::Hide2_end), shop, {0, 60});
    restore(set.opening, shop);
}

} // namespace stage
