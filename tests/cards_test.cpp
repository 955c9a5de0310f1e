// The memorial card game, played by somebody who sees only what the cards show and forgets nothing.
#include "tests/play.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Seconds until a tapped card has turned and the next one takes a tap.
constexpr double turnTime = 0.45;
constexpr std::string_view back = "cards/back";

// Comes to the rules of the card game as soon as it is built. It is no test fixture itself, so a
// test can also build one with a save or an ad stock of its own.
class CardPlay : public Play {
public:
    explicit CardPlay(const Save& save = saveAs(tovan, 6), bool adsInStock = true) : Play(save, 1, adsInStock) {
        session().frame(60); // The ads cool down after a launch.
        walkIn();
    }

    // Ends on the rules, or on the result panel if coins from an earlier run are still owed.
    void walkIn() {
        comeIn();
        player().settle();
    }
    /// As far as the tap that opens the card game: its rules have just begun to slide in.
    void comeIn() {
        if (!game().language()) { // Then no chapter tells anything, and only the mini-game's own operation leads in.
            game().Action15();
            return;
        }
        game().Map0();
        player().settle();
        tap("Story2");
        readOn();
        // An ASSERT would leave only this function and let the caller play on without a board; the
        // exception stops the test.
        if (!player().tap("Action15"))
            throw std::runtime_error("the class room offers no card game");
    }
    /// Taps a panel's button and waits until the run is on.
    void start(std::string_view button) {
        ASSERT_TRUE(player().tap(button));
        // A panel locks the board for about two seconds while it slides away, and no card takes a
        // tap before that.
        player().wait(2.1);
    }

    static std::string name(std::size_t card) { return "Click_item" + std::to_string(card); }
    // What the card shows at this moment, so it names the sticker only once the card has turned
    // up.
    std::string sticker(std::size_t card) { return game().memorial.item.at(card)->sprite().name; }
    std::size_t faceDown() { return static_cast<std::size_t>(std::ranges::count(player().pictures(), back)); }

    std::string turn(std::size_t card) {
        // Throws because an ASSERT can't stand in a function that returns a value.
        if (!player().tap(name(card)))
            throw std::runtime_error(name(card) + " takes no tap");
        player().wait(turnTime);
        return sticker(card);
    }
    /// Turns up two cards that differ. They have just begun to turn back when this returns.
    std::array<std::string, 2> mismatch(std::size_t even, std::size_t otherEven) {
        // Braces evaluate from left to right, so the first card is sure to be turned before the
        // second.
        return {turn(even), turn(otherEven)};
    }

    /// Where the sticker of each even card is. Each pair is an even card and an odd one, so the even cards can be
    /// learnt without a chance match.
    std::map<std::string, std::size_t> learn(std::size_t pairs) {
        // The whole board must lie face down, or the cards turned below would not be the first of
        // their pairs.
        EXPECT_EQ(faceDown(), 2 * pairs);
        std::map<std::string, std::size_t> seen;
        // Turns 0 and 2, then 4 and 6, then 8 and 10 for six pairs. Two even cards go at a time,
        // so the number of pairs has to be even, as 6, 8 and 12 are.
        for (std::size_t card = 0; card < 2 * pairs; card += 4) {
            const auto [first, second] = mismatch(card, card + 2);
            seen[first] = card;
            seen[second] = card + 2;
        }
        // Fewer stickers would mean that two even cards share one, and the lookups in turnPairs
        // would fail.
        EXPECT_EQ(seen.size(), pairs);
        return seen;
    }
    /// The last pair has just turned up when this returns, and the verdict begins to slide in.
    void turnPairs(std::size_t pairs) {
        const auto seen = learn(pairs);
        // The inner turn shows an odd card, and its sticker looks up the even twin for the outer
        // turn. For six pairs the odd cards are 1 to 11.
        for (std::size_t card = 1; card < 2 * pairs; card += 2)
            turn(seen.at(turn(card)));
    }
    void findPairs(std::size_t pairs) {
        turnPairs(pairs);
        player().settle();
    }
    void winFirstLevel() {
        start("HideInfo");
        findPairs(6);
    }
    void runOutOfTime() {
        // Longer than the clock of any level, which shows 29, 39 or 59 at the start. The wait
        // after it lets the verdict slide in.
        session().frame(1000);
        player().wait(2.1);
    }
    // Part of a text is enough. Value gives a plain bool and fails nothing, so this also serves in
    // conditions and for texts that must be absent.
    bool tells(const std::string& words) { return testing::Value(player().texts(), Contains(HasSubstr(words))); }

    // Wins the first level again, so it ends on a result panel with 500 coins that nobody has
    // collected. The saved money must not change through it.
    void expectCleanSecondVisit() {
        walkIn();
        EXPECT_EQ(faceDown(), 12);
        EXPECT_FALSE(tells("Your reward"));
        start("HideInfo");
        EXPECT_TRUE(shows("29"));
        findPairs(6);
        EXPECT_TRUE(tells("Victory!\nYour reward: 500 coins."));
    }
};

class Cards : public testing::Test, public CardPlay {};

// The panel names the whole sum and not the share of a level: 500, 1000 and 1500 end as 1500
// coins, not 3000.
TEST_F(Cards, ThreeLevelsPayFifteenHundredOnce) {
    winFirstLevel();
    EXPECT_TRUE(tells("Your reward: 500 coins."));
    start("Result");
    EXPECT_TRUE(shows("39"));
    findPairs(8);
    EXPECT_TRUE(tells("Your reward: 1000 coins."));
    start("Result");
    EXPECT_TRUE(shows("59"));
    findPairs(12);
    EXPECT_TRUE(tells("Your reward: 1500 coins.\n\nIt's time to collect your reward!"));
    EXPECT_TRUE(shows("Game completed successfully"));
    EXPECT_FALSE(canTap("Result"));

    ASSERT_TRUE(player().tap("Reward"));
    EXPECT_EQ(screen(), "Ad");
    player().settle();
    EXPECT_EQ(screen(), "Action1");
    EXPECT_EQ(game().memorial.loot, 0);
    expectCleanSecondVisit();
    EXPECT_FALSE(canTap("Reward")) << "the ad is cooling down";
    // The 500 coins of the second visit are still on the panel, so only the first run has been
    // paid.
    EXPECT_EQ(saved().money, 1500);
}

TEST_F(Cards, ALossAtALaterLevelPaysNothing) {
    winFirstLevel();
    start("Result");
    // Card 13 exists only from the second level on, since the first has cards 0 to 11.
    turn(13);
    runOutOfTime();
    // The 500 coins of the first level are lost as well.
    EXPECT_TRUE(tells("Defeat!\nYour reward: 0 coins."));
    // After a loss the same button just leaves: no ad comes up, and the map follows.
    tap("Reward");
    EXPECT_EQ(screen(), "Map0");
    EXPECT_EQ(saved().money, 0);
    expectCleanSecondVisit();
}

TEST_F(Cards, StartingAgainGoesBackToTheFirstLevel) {
    winFirstLevel();
    start("Result");
    turn(0);
    runOutOfTime();
    EXPECT_TRUE(shows("Start again"));
    start("Result");
    // 29 is the clock of the first level; going on with the second would show 39.
    EXPECT_TRUE(shows("29"));
    findPairs(6);
    EXPECT_TRUE(tells("Your reward: 500 coins."));
}

TEST_F(Cards, ARunIsLostOnceLessThanASecondIsLeft) {
    start("HideInfo");
    // Counted from the moment that start returns, the board still takes taps at 28.8 seconds and
    // is locked by 29.0.
    session().frame(28.7F);
    player().wait(0.1);
    EXPECT_TRUE(canTap(name(0)));
    player().wait(0.2);
    EXPECT_FALSE(canTap(name(0)));
    EXPECT_TRUE(tells("Defeat!"));
}

TEST_F(Cards, APairTurnedAsTheClockRunsOutLeavesTheRunLost) {
    start("HideInfo");
    const auto evens = learn(6);
    // Five pairs are found here. The sixth is left with card 11 face up, so a single tap on its
    // twin decides the run.
    for (std::size_t odd = 1; odd < 11; odd += 2)
        turn(evens.at(turn(odd)));
    const std::size_t last = evens.at(turn(11));
    for (int frame = 0; !shows("1"); ++frame) {
        ASSERT_LT(frame, 30 * 60) << "the clock never shows its last second";
        player().wait(tools::frameTime);
    }
    player().wait(0.85); // The clock runs out a few frames after the tap, while the card still turns.
    ASSERT_TRUE(player().tap(name(last)));
    bool defeatShown = false;
    // Looks at every frame, because a victory that shows briefly and gives way to the defeat would
    // escape a check at the end.
    for (int frame = 0; frame < 180; ++frame) {
        player().wait(tools::frameTime);
        defeatShown = defeatShown || tells("Defeat!");
        ASSERT_FALSE(tells("Victory!")) << "frame " << frame;
    }
    // Without this the loop could pass with no verdict on view at all.
    EXPECT_TRUE(defeatShown);
    EXPECT_EQ(sticker(last), sticker(11)) << "the late card did turn up";
    EXPECT_TRUE(tells("Defeat!\nYour reward: 0 coins.") && shows("Start again") && shows("Leave"));
    tap("Reward");
    EXPECT_EQ(screen(), "Map0");
    EXPECT_EQ(saved().money, 0);
}

TEST_F(Cards, LeavingFromTheRulesLeavesNothingBehind) {
    tap("ExitGame");
    EXPECT_EQ(screen(), "Map0");
    expectCleanSecondVisit();
}

TEST(CardCoins, WaitOnTheResultPanelThroughFailedCollectionsAndArePaidOnce) {
    for (const bool knownLanguage : {true, false}) {
        SCOPED_TRACE(knownLanguage ? "in English" : "with an unknown language key");
        Save save = saveAs(tovan, 6);
        // A key that the game doesn't know leaves it without a language, so comeIn takes its other
        // way to the cards.
        if (!knownLanguage)
            save.lang = "deu";
        CardPlay play(save);
        play.winFirstLevel();
        play.sandbox.network.online = false;
        // Twice, to show that a failed collection neither uses up the coins nor adds to them.
        for (int attempt = 0; attempt < 2; ++attempt) {
            play.tap("Reward");
            ASSERT_EQ(play.screen(), "Action6");
            play.tap("Action1");
            play.walkIn();
            // The owed coins bring the result panel back in place of the rules.
            EXPECT_TRUE(play.canTap("Reward") && play.canTap("Result"));
            EXPECT_FALSE(play.canTap("HideInfo"));
            // Without a known language there are no English words to look for, so only the buttons
            // are compared.
            if (knownLanguage) {
                EXPECT_TRUE(play.tells("Victory!\nYour reward: 500 coins.\n\nIt's time to collect your reward!"));
                EXPECT_TRUE(play.shows("Get rewarded\nfor viewing ads") && play.shows("Start again"));
            }
        }
        EXPECT_EQ(play.saved().money, 0);

        play.sandbox.network.online = true;
        play.tap("Reward");
        EXPECT_EQ(play.screen(), "Action1");
        EXPECT_EQ(play.saved().money, 500);
        play.walkIn();
        EXPECT_TRUE(play.canTap("HideInfo") && play.canTap("ExitGame")) << "a fresh visit";
        EXPECT_FALSE(play.tells("Your reward"));
        // Leaving by the rules must not pay the same coins a second time.
        play.tap("ExitGame");
        EXPECT_EQ(play.saved().money, 500);
    }
}

TEST(CardCoins, WithNoAdToShowArePaidOnceAfterTheWait) {
    // With no ad in stock, Reward leads to Action8, whose button is tapped after a wait of about
    // four seconds.
    CardPlay play(saveAs(tovan, 6), false);
    play.winFirstLevel();
    play.tap("Reward");
    ASSERT_EQ(play.screen(), "Action8");
    play.player().wait(4.1);
    play.tap("RewardAdRus");
    EXPECT_EQ(play.screen(), "Action1");
    EXPECT_EQ(play.saved().money, 500);
    play.expectCleanSecondVisit();
    EXPECT_EQ(play.saved().money, 500);
}

TEST_F(Cards, StartingAfreshGivesUpOwedCoins) {
    winFirstLevel();
    start("Result");
    findPairs(8);
    sandbox.network.online = false;
    tap({"Reward", "Action1"});
    walkIn();
    EXPECT_TRUE(tells("Your reward: 1000 coins."));
    // Playing on from the owed panel starts at the first level and drops the 1000 coins, so the
    // payment at the end is 500 and not 1500.
    start("Result");
    EXPECT_TRUE(shows("29"));
    findPairs(6);
    EXPECT_TRUE(tells("Victory!\nYour reward: 500 coins.") && shows("Continue game"));
    sandbox.network.online = true;
    tap("Reward");
    EXPECT_EQ(saved().money, 500);
}

TEST_F(Cards, OwedCoinsDoNotOutliveTheApp) {
    winFirstLevel();
    sandbox.network.online = false;
    tap({"Reward", "Action1"});
    restart();
    // The ads cool down again after this launch, as they do in the constructor.
    session().frame(60);
    expectCleanSecondVisit();
}

TEST_F(Cards, APanelThatIsSlidingAwayTakesNoTaps) {
    const auto expectNoTapsAfter = [this](std::string_view button) {
        ASSERT_TRUE(player().tap(button));
        // Checks at 0 to 1.8 seconds after the tap that nothing can be tapped. The last wait
        // brings the time to 2.1 seconds, as in start.
        for (int moment = 0; moment < 19; ++moment) {
            EXPECT_THAT(player().buttons(), testing::IsEmpty()) << button;
            player().wait(0.1);
        }
        player().wait(0.2);
    };
    expectNoTapsAfter("HideInfo");
    findPairs(6);
    expectNoTapsAfter("Result");
    // All sixteen cards of the second level lie untouched, so the checks have turned none.
    EXPECT_EQ(faceDown(), 16);
}

TEST_F(Cards, OneCardTurnsAtATimeAndAFaceUpCardTakesNoTap) {
    start("HideInfo");
    ASSERT_TRUE(player().tap(name(0)));
    EXPECT_FALSE(canTap(name(1)));
    player().wait(turnTime);
    EXPECT_FALSE(canTap(name(0)));
    EXPECT_TRUE(canTap(name(1)));
}

TEST_F(Cards, ACardTappedWhileTurningBackEndsFaceUpWithItsOwnSticker) {
    start("HideInfo");
    const auto stickers = mismatch(0, 2);
    // Long enough for both cards to be on their way back, and too short for them to arrive. The
    // next line makes sure that the tap meets card 0 in mid-turn.
    player().wait(0.25);
    ASSERT_GT(game().memorial.item[0]->get(scene::Property::turn), 0);
    turn(0);
    player().wait(1);
    EXPECT_EQ(sticker(0), stickers[0]);
    EXPECT_FALSE(canTap(name(0)));
    // Only card 0 is up: card 2 has finished turning back, which leaves eleven of twelve.
    EXPECT_EQ(faceDown(), 11);
}

// The panels and the board take their time to come in, and meanwhile their buttons keep their look though they are
// locked. A tap aimed at one then sways it, as a tap that the steady finger holds does, and none goes unseen; once
// the clip is over, the next tap is taken.
TEST(CardTable, AButtonThatLooksReadyButIsLockedSwaysForATapAimedAtIt) {
    struct Moment {
        const char* what;
        // Plays up to the moment in question and returns the button that is locked then. It must
        // not settle afterwards, or the lock would be over.
        std::function<scene::Button*(CardPlay&)> reach;
    };
    const Moment moments[] = {
        {"the rules' Start as they slide in",
         [](CardPlay& play) {
             // The constructor has already let the rules slide in, so this leaves and comes back
             // to catch them on the way.
             play.tap("ExitGame");
             play.comeIn();
             play.player().wait(1.2);
             return play.game().memorial.button_info[0];
         }},
        {"a card as the clock comes down",
         [](CardPlay& play) {
             EXPECT_TRUE(play.player().tap("HideInfo"));
             play.player().wait(1.2);
             return play.game().memorial.item.at(9);
         }},
        {"a second card while the first turns",
         [](CardPlay& play) {
             play.start("HideInfo");
             EXPECT_TRUE(play.player().tap(CardPlay::name(0)));
             play.player().wait(0.1);
             return play.game().memorial.item.at(5);
         }},
        {"the way on as the verdict slides in",
         [](CardPlay& play) {
             play.start("HideInfo");
             // Not findPairs, which would settle and let the verdict arrive.
             play.turnPairs(6);
             play.player().wait(1.2);
             return play.game().memorial.button_result;
         }},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        CardPlay play;
        scene::Button& button = *moment.reach(play);
        const scene::Vec2 middle = scene::Scene::middleOf(button);
        // If something else lay on top, the tap would go there and the sway would say nothing
        // about this button.
        ASSERT_EQ(play.session().scene().hit(middle), &button) << "it is not in the open";
        // No button in the answer means that the tap was not taken.
        EXPECT_EQ(play.player().tapAt(middle).lock().get(), nullptr) << "the lock no longer lasts the clip";
        play.player().wait(tools::frameTime);
        EXPECT_NE(button.nudge(), 0) << "the tap was dropped unseen";
        play.player().settle();
        EXPECT_EQ(button.nudge(), 0);
        // The middle is worked out anew, as the button may have moved along with its panel since
        // the first tap.
        EXPECT_EQ(play.player().tapAt(scene::Scene::middleOf(button)).lock().get(), &button);
    }
}

// The class room's last line makes way for the menu that leads to the cards. While they change places, the box whose
// line the player reads stays still under a tap, hurried or aimed.
TEST(CardTable, TheDialogBoxThatMakesWayForTheMenuStaysStill) {
    CardPlay play;
    play.tap("ExitGame");
    play.tap("Story2");
    scene::Button& box = *play.player().button("Story2");
    const scene::Vec2 middle = scene::Scene::middleOf(box);
    bool triedWhileLocked = false;
    for (int frame = 0; box.parent()->visible(); ++frame) {
        ASSERT_LT(frame, 60 * 60) << "the class room's lines never end";
        // The exchange runs only when the box is locked and gives false just once, so the two
        // aimed taps fall in the first locked frame: one on the middle, one 400 to the left of it.
        if (!box.clickable() && !std::exchange(triedWhileLocked, true)) {
            EXPECT_EQ(play.player().tapAt(middle).lock().get(), nullptr);
            EXPECT_EQ(play.player().tapAt({middle.x - 400, middle.y}).lock().get(), nullptr);
        } else if (frame % 15 == 0) {
            // Every fifteenth frame a hurried tap reads the dialog on, or it would never reach its
            // last line.
            play.player().tapAt(middle);
        }
        play.player().wait(tools::frameTime);
        // Checked after every frame, since a sway dies down again and would be missed at the end.
        EXPECT_EQ(box.nudge(), 0) << "frame " << frame;
    }
    EXPECT_TRUE(triedWhileLocked) << "the box was never locked";
}

} // namespace
} // namespace tests
