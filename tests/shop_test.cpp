// The camp menu and the two equipment shops.
#include "tests/play.h"

namespace tests {
namespace {

using testing::IsSupersetOf;

// One shop as the tests see it: who buys there, which map method leads to it, and the texts to
// expect. The chapter name is also the stem of the button names, as in Story0_shop, Story0_item7
// and Story0_exit.
struct Shop {
    game::Who customer;
    game::Operation openMap;
    const char* map;
    const char* chapter;
    const char* remark;
};

constexpr Shop camp{lisset, &Game::Map0, "Map0", "Story0", "New equipment is unlikely to save you from the titans..."};
constexpr Shop outfitter{dravo, &Game::Map3, "Map3", "Story6", "That's better!"};

Save customerOf(const Shop& shop, int coins = 0, int diamonds = 0) {
    Save save = saveAs(shop.customer, 3);
    save.money = coins;
    save.crystal = diamonds;
    return save;
}

/// A customer who has walked in from the map and stands at the menu.
class Visit : public Play {
public:
    // The base class starts the game from the save, then the map method is called through its
    // member pointer. The map has to settle before walkIn taps the chapter's place on it.
    Visit(const Shop& shop, const Save& save) : Play(save), chapter_(shop.chapter) {
        (game().*shop.openMap)();
        player().settle();
        walkIn();
    }

    void walkIn() {
        tap(chapter_);
        readOn();
    }
    void browse() { tap(chapter_ + "_shop"); }
    std::string item(std::size_t offer) const { return chapter_ + "_item" + std::to_string(offer); }
    std::vector<std::size_t> offers() {
        std::vector<std::size_t> live;
        for (std::size_t offer = 0; offer < 12; ++offer) {
            if (canTap(item(offer)))
                live.push_back(offer);
        }
        return live;
    }

private:
    std::string chapter_;
};

class EachShop : public testing::TestWithParam<Shop> {};

INSTANTIATE_TEST_SUITE_P(Shops, EachShop, testing::Values(camp, outfitter),
                         [](const auto& shop) { return shop.param.chapter; });

TEST_P(EachShop, SellsEveryOfferAtItsPriceAndRefusesItOneShort) {
    constexpr struct {
        int value, coins, diamonds;
        const char* refusal;
    } tiers[] = {
        {100, 1000, 0, "Not enough coins!"}, {150, 3000, 0, "Not enough coins!"}, {200, 0, 30, "Not enough diamonds!"}};
    const Shop& shop = GetParam();
    for (std::size_t step = 0; step < std::size(tiers); ++step) {
        const auto& tier = tiers[step];
        // One short in the currency asked, with 9999 of the other: 999 coins and 9999 diamonds for
        // the first tier, so the refusal shows that one purse cannot stand in for the other.
        const Save poor =
            tier.coins > 0 ? customerOf(shop, tier.coins - 1, 9999) : customerOf(shop, 9999, tier.diamonds - 1);
        Visit refused(shop, poor);
        refused.browse();
        // Four times the price buys the tier for all four slots and ends at zero: 4000 coins go to
        // 3000, 2000, 1000 and 0, so the last purchase is made with the exact price.
        Visit buyer(shop, customerOf(shop, 4 * tier.coins, 4 * tier.diamonds));
        Save expected = buyer.saved();

        for (std::size_t slot = 0; slot < 4; ++slot) {
            // Offers run slot by slot with three tiers in each: slot 2 at step 1 is item 7.
            const std::string item = buyer.item(3 * slot + step);
            SCOPED_TRACE(item);
            ASSERT_TRUE(refused.player().tap(item));
            EXPECT_TRUE(refused.shows(tier.refusal));
            refused.player().settle();
            EXPECT_FALSE(refused.shows(tier.refusal));
            EXPECT_EQ(refused.saved(), poor);

            buyer.browse();
            buyer.tap(item);
            EXPECT_TRUE(buyer.shows(shop.remark));
            expected.money -= tier.coins;
            expected.crystal -= tier.diamonds;
            expected.equip[shop.customer].at(slot) = tier.value;
            EXPECT_EQ(buyer.saved(), expected);
            // This tap takes the remark away and brings back the menu, from which browse() opens
            // the shop for the next slot.
            buyer.tap(shop.chapter);
        }
    }
}

TEST_P(EachShop, ShowsWhatIsCarriedAndOffersOnlyWhatIsBetter) {
    const Shop& shop = GetParam();
    Save save = customerOf(shop, 3000);
    // Slot 0 at 200 leaves nothing better, slot 1 at 50 leaves items 3 to 5, slot 2 at 150 leaves
    // 8, and slot 3 at 100 leaves 10 and 11. The sum is the power of 500.
    save.equip[shop.customer] = {200, 50, 150, 100};
    Visit visit(shop, save);
    visit.browse();
    EXPECT_THAT(visit.offers(), testing::ElementsAre(3, 4, 5, 8, 10, 11));
    EXPECT_THAT(visit.player().texts(),
                IsSupersetOf({"[+200]\n[Scout's blade]", "[+50]\n[Cadet's KVL gear]", "[+150]\n[Vanguard's scabbard]",
                              "[+100]\n[Vulcan]", "Character power: 500"}));

    // Item 4 is worth 150 in slot 1 and costs all 3000 coins. Power goes from 500 to 600, and
    // items 3 and 4 are no longer offered.
    visit.tap({visit.item(4), shop.chapter});
    visit.browse();
    EXPECT_THAT(visit.offers(), testing::ElementsAre(5, 8, 10, 11));
    EXPECT_TRUE(visit.shows("Character power: 600"));
    EXPECT_FALSE(visit.shows("[+50]\n[Cadet's KVL gear]"));
}

TEST_P(EachShop, TakesNoTapWhileItSlidesInOrAway) {
    const Shop& shop = GetParam();
    Visit visit(shop, customerOf(shop, 9000, 90));
    ASSERT_TRUE(visit.player().tap(std::string(shop.chapter) + "_shop"));
    EXPECT_THAT(visit.player().buttons(), testing::IsEmpty());
    visit.player().settle();
    ASSERT_TRUE(visit.player().tap(visit.item(2)));
    visit.player().wait(0.1);
    EXPECT_THAT(visit.player().buttons(), testing::IsEmpty());
}

TEST_P(EachShop, CanBeLeftAndIsInOrderOnTheNextVisit) {
    const Shop& shop = GetParam();
    const std::string exit = std::string(shop.chapter) + "_exit";
    Visit visit(shop, customerOf(shop));
    const auto menu = visit.player().texts();
    const auto portraits = visit.player().pictures();
    for (const bool fromTheShop : {true, false}) {
        if (fromTheShop)
            visit.browse();
        visit.tap(exit);
        EXPECT_EQ(visit.screen(), shop.map);
        visit.walkIn();
        EXPECT_EQ(visit.player().texts(), menu);
        EXPECT_EQ(visit.player().pictures(), portraits);
    }
    // With no coins or diamonds all twelve can still be tapped: what is carried closes an offer,
    // the price does not.
    visit.browse();
    EXPECT_THAT(visit.offers(), testing::SizeIs(12));
}

TEST(Shop, APurchaseThatWouldNotRaiseTheSlotTakesNothing) {
    Save save = customerOf(camp, 9000);
    save.equip[lisset][0] = 150;
    Visit visit(camp, save);
    visit.browse();
    // Calls the handler directly, since these offers have no button to tap. Values 100 and 150 do
    // not exceed the 150 carried, and 9000 coins rule out an empty purse as the reason.
    visit.game().Story0_item(0);
    visit.game().Story0_item(1);
    EXPECT_EQ(visit.saved(), save);
}

TEST(CampMenu, TrainingAsksForThirtyEnergyAndTakesNone) {
    Save save = customerOf(camp);
    save.energy = 29;
    Visit tired(camp, save);
    tired.tap("Story0_training");
    EXPECT_EQ(tired.readOn(), 2);
    EXPECT_EQ(tired.screen(), "Map0");

    save.energy = 30;
    Visit rested(camp, save);
    rested.tap("Story0_training");
    EXPECT_EQ(rested.screen(), "Action2");
    EXPECT_EQ(rested.saved(), save);
    rested.tap("HandlerLeave");
    rested.walkIn();
    EXPECT_TRUE(rested.canTap("Story0_training"));
}

} // namespace
} // namespace tests
