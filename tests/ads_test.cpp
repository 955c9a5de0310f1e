// The ad placements with the game's own ad service: pay, cool-down, reload, and the ways round a missing ad.
#include "game/config.h"
#include "tests/play.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

/// On the hub, with the first minute's cool-downs over.
class Ads : public Play {
public:
    // Clears infos but leaves errors alone, so the loads at launch drop out of later checks while
    // failed ones can still be counted.
    explicit Ads(bool inStock = true) : Play(saveAs(pello, 0), 1, inStock) {
        player().wait(60);
        sandbox.log.infos.clear();
    }

    // ASSERT_TRUE in this helper ends the helper alone; after a failed tap the calling test runs
    // on, with the failure recorded.
    void watch(std::string_view panel, std::string_view button) {
        tap(panel);
        ASSERT_TRUE(player().tap(button));
    }
};

// Units count from 1 and adUnits from 0, so loadOf(14) matches a line that ends in adUnits[13].
auto loadOf(std::size_t unit) {
    return EndsWith(std::string(game::config::adUnits.at(unit - 1)));
}

TEST(AdPlacements, LoadAllUnitsAtLaunchAndWaitOutTheFirstMinute) {
    Play play;
    const auto& lines = play.sandbox.log.infos;
    play.player().wait(100); // Without a language no cool-down runs.
    ASSERT_THAT(lines, SizeIs(21));
    for (std::size_t unit = 1; unit <= 21; ++unit)
        EXPECT_THAT(lines.at(unit - 1),
                    testing::AllOf(loadOf(unit),
                                   testing::StartsWith(unit <= 7 ? "Interstitial ad loaded" : "Rewarded ad loaded")));

    // Choosing a language starts the minute: the 100 seconds before it count for nothing, and 57.5
    // seconds later the button is still locked.
    play.game().Setting(Language::eng);
    play.player().wait(57.5);
    play.tap("Action1_shop");
    EXPECT_TRUE(play.shows("2 sec.") && !play.canTap("AdShowMoney"));
    play.player().wait(1.5);
    EXPECT_TRUE(play.shows("Get 800 coins\nfor watching ads") && play.canTap("AdShowMoney"));
}

TEST(AdPlacements, PayWhenShownCoolDownAndReloadTheBestLevel) {
    for (const auto& [panel, button, money, energy, unit] :
         {std::tuple{"Action1_shop", "AdShowMoney", 800, 40, 7U}, {"Action1_rest", "AdShowEnergy", 0, 100, 14U}}) {
        Ads play;
        play.watch(panel, button);
        EXPECT_EQ(play.screen(), "Ad");
        // Read while the ad still covers the screen: the reward is saved on showing, before
        // CloseAd.
        EXPECT_EQ(play.saved().money, money);
        EXPECT_EQ(play.saved().energy, energy);

        play.player().wait(2);
        play.tap({"CloseAd", panel});
        EXPECT_FALSE(play.canTap(button));
        // 2 + 5 + 53 makes the full 60 seconds since the showing; the empty log after the first 7
        // shows that closing the ad does not trigger the reload.
        play.player().wait(5);
        EXPECT_THAT(play.sandbox.log.infos, IsEmpty());
        play.player().wait(53);
        EXPECT_THAT(play.sandbox.log.infos, ElementsAre(loadOf(unit)));
        EXPECT_TRUE(play.canTap(button));
    }
}

TEST(AdPlacements, TheCardGameReloadsFromTheEnergyUnitsAlsoAfterALongFrame) {
    Ads play;
    play.game().memorial.loot = 1000;
    play.game().AdShowMemorial();
    // One frame longer than the whole cool-down must still reload once; ElementsAre allows no
    // further line.
    play.session().frame(500);
    play.player().wait(0.1);
    EXPECT_THAT(play.sandbox.log.infos,
                ElementsAre("Rewarded ad rewarded the user. Type: reward, amount: 1.", loadOf(14)));
    EXPECT_EQ(play.saved().money, 1000);
    EXPECT_EQ(play.game().memorial.loot, 0);
}

TEST(AdPlacements, FallBackToTheNextLevelAfterAFailedReload) {
    Ads play;
    play.watch("Action1_shop", "AdShowMoney");
    play.sandbox.network.online = false;
    play.player().wait(60);
    EXPECT_THAT(play.sandbox.log.errors,
                ElementsAre(testing::StartsWith("interstitial ad failed to load an ad with error : ")));

    // Unit 7 failed to reload, so this showing falls back to unit 6, and it is unit 6 that loads
    // anew.
    play.sandbox.network.online = true;
    play.watch("Action1_shop", "AdShowMoney");
    play.player().wait(11);
    EXPECT_THAT(play.sandbox.log.infos, ElementsAre(loadOf(6)));
}

TEST(HouseAd, CoversTheGameForFiveSecondsAndClosesFromTheSecond) {
    Ads play;
    play.watch("Action1_rest", "AdShowEnergy");
    play.player().wait(0.9);
    EXPECT_THAT(play.player().buttons(), IsEmpty());
    play.player().tapAt({524, -252}); // The hub's Leave button lies under there.
    play.player().wait(0.2);
    EXPECT_TRUE(play.canTap("CloseAd"));
    // 0.9 + 0.2 + 3.8 is 4.9 seconds, just short of the ad's end; still being on it also shows
    // that the early tap did not reach the hub.
    play.player().wait(3.8);
    EXPECT_EQ(play.screen(), "Ad");
    play.player().wait(0.2);
    EXPECT_EQ(play.screen(), "Action1");
}

TEST(MissingAd, WithoutANetworkPaysNothing) {
    Ads play;
    play.sandbox.network.online = false;
    play.tap({"Action1_shop", "AdShowMoney"});
    EXPECT_EQ(play.screen(), "Action6");
    // The button is ready on return, so a try that showed no ad starts no cool-down.
    play.tap({"Action1", "Action1_shop"});
    EXPECT_TRUE(play.canTap("AdShowMoney"));
    EXPECT_EQ(play.saved().money, 0);
}

TEST(MissingAd, OutOfStockPaysAfterAShortWait) {
    Ads play(false);
    EXPECT_THAT(play.sandbox.log.errors, SizeIs(21));
    play.watch("Action1_shop", "AdShowMoney");
    EXPECT_TRUE(play.shows("Пропустить через 5 сек.") && !play.canTap("RewardAdRus"));
    play.tap("Button_ads");
    EXPECT_THAT(play.sandbox.network.opened, ElementsAre(game::config::supportLink));

    play.player().wait(4);
    // The shop is opened anew to see that the paid wait starts the button's cool-down, just as a
    // shown ad does.
    play.tap({"RewardAdRus", "Action1_shop"});
    EXPECT_EQ(play.saved().money, 800);
    EXPECT_FALSE(play.canTap("AdShowMoney"));
}

} // namespace
} // namespace tests
