// The five hunts: who may attack, what a fight costs and pays, the rolls, and the map buttons of the slaying modes.
#include "tests/play.h"

#include <set>

namespace tests {
namespace {

using game::Hunt;
using game::Mode;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Gt;
using testing::Lt;

// One hunt as the tests walk through it, so that a test can run the same steps on each hunt and
// give only what differs as data. The power range and the number of candidates are what the rolls
// are measured against.
struct Ground {
    Hunt hunt;
    game::Operation open;
    // `screen` names the hunt's screen and also begins its button names, which add "_attack" and
    // "_refresh". `fight` is the screen that an accepted attack opens.
    std::string screen, fight;
    /// The last of its candidates, and how many it has.
    game::Who hunter;
    // The save holds the required character as an index into these, so valid values run from 0 to
    // `candidates` - 1.
    int candidates;
    // Both ends belong to the range: a training titan may be rolled at exactly 100 or 599. They
    // bind the rolls only; a test may put a stronger titan straight into the save.
    int weakest, strongest;
    // `afterFight` is the screen behind the result button, won or lost. `leave` is the button that
    // goes back from the hunt, and `map` is where it ends up.
    std::string afterFight, leave, map;
};

std::vector<Ground> grounds() {
    return {
        {Hunt::training, &Game::Action2, "Action2", "Fight11", hamrik, 9, 100, 599, "Story11", "HandlerLeave", "Map0"},
        {Hunt::captain, &Game::Action3, "Action3", "Fight1", dravo, 1, 100, 599, "Video", "HandlerLeave", "Map3"},
        {Hunt::city, &Game::Action4, "Action4", "Fight5", selra, 3, 400, 799, "Action7", "Map4", "Map4"},
        {Hunt::wall, &Game::Action10, "Action10", "Fight12", tamsk, 2, 400, 799, "Action7", "Map5", "Map5"},
        {Hunt::headquarters, &Game::Action11, "Action11", "Fight14", hamrik, 3, 400, 799, "Action7", "Map6", "Map6"},
    };
}

/// Everybody is unlocked and fully equipped, and the three modes are on.
Save veteran(game::Who who, int progress = 5) {
    // The result meets the general conditions for a fight, so a test that expects a refusal has to
    // spoil one of them itself.
    Save save = saveAs(who, progress);
    save.energy = 100;
    for (const game::Who character : game::characters) {
        save.open[character] = true;
        // Power is the sum of the four pieces, here 4 x 200 = 800. That is the right-hand figure
        // in descriptions such as "599 - 800".
        save.equip[character] = {200, 200, 200, 200};
    }
    for (const Mode mode : game::modes)
        save.mode_vuveda[mode] = true;
    return save;
}

// Makes `ground.hunter` both the player and the required character. The index is the last one,
// such as 8 for the nine candidates of training, which is why `hunter` has to name the last
// candidate.
Save facing(const Ground& ground, int titanPower) {
    Save save = veteran(ground.hunter);
    save.randTitan[ground.hunt] = ground.candidates - 1;
    save.randTitanPower[ground.hunt] = titanPower;
    return save;
}

// A play that begins on a given screen. It opens the screen through its operation instead of
// finding a way over the maps, so a broken map button cannot fail a test about hunting.
class Outing : public Play {
public:
    Outing(const Save& save, game::Operation open) : Play(save) {
        (game().*open)();
        player().settle();
    }

    /// Attacks, lands that many hits, waits for the sword and taps it.
    void fight(int hits) {
        // Needs an accepted attack. When an ASSERT below fails it leaves only this method, and the
        // calling test goes on to its own checks.
        tap(screen() + "_attack");
        // Read after the attack, because the screen is now the arena and its name begins the next
        // buttons: "Fight11" gives "Fight11Click" and "Fight11Result".
        const std::string arena = screen();
        for (int hit = 0; hit < hits; ++hit)
            ASSERT_TRUE(player().tap(arena + "Click"));
        // The result button can be tapped only once the fight has played out, so without this wait
        // the next tap would come too early.
        player().settle();
        ASSERT_TRUE(player().tap(arena + "Result"));
    }
};

TEST(Hunt, AWinCostsEnergyPaysBySizeAndBringsANewTitan) {
    // 399 and 400 lie on the two sides of a size limit: one point more takes six hits instead of
    // four and pays 700 instead of 500. 800 equals the hunter's own power, the strongest titan he
    // may still attack.
    const struct { int power, hits, reward; } titans[] = {{399, 4, 500}, {400, 6, 700}, {800, 8, 900}};
    for (const Ground& ground : grounds()) {
        for (const auto& titan : titans) {
            // Three of the hunts start at 400, so the titan of 399 is fought only in training and
            // for the captain.
            if (titan.power < ground.weakest)
                continue;
            SCOPED_TRACE(ground.screen + " at " + std::to_string(titan.power));
            Outing outing(facing(ground, titan.power), ground.open);
            outing.fight(titan.hits);
            EXPECT_EQ(outing.screen(), ground.afterFight);
            EXPECT_EQ(outing.game().action_game, game::Outcome::win);
            EXPECT_EQ(outing.game().loot, titan.reward);
            const Save saved = outing.saved();
            // 100 to start with, less the 30 that a fight costs.
            EXPECT_EQ(saved.energy, 70);
            // The whole balance equals the reward, so this also relies on the save starting
            // without money.
            EXPECT_EQ(saved.money, titan.reward);
            // A new titan is recognised by its power, since the required character may well be the
            // same again.
            EXPECT_NE(saved.randTitanPower[ground.hunt], titan.power);
        }
    }
}

TEST(Hunt, ALossCostsEnergyAndNothingElse) {
    for (const Ground& ground : grounds()) {
        SCOPED_TRACE(ground.screen);
        Save save = facing(ground, 500);
        Outing outing(save, ground.open);
        // One hit fewer than the six that beat the titan of 400 in the test above.
        outing.fight(5);
        EXPECT_EQ(outing.screen(), ground.afterFight);
        EXPECT_EQ(outing.game().action_game, game::Outcome::lose);
        // The starting save is given the one expected change and then compared as a whole. A loss
        // that paid coins, counted a kill or rolled another titan would therefore show up as well.
        save.energy = 70;
        EXPECT_EQ(outing.saved(), save);
    }
}

TEST(Hunt, OnlyTheRequiredCharacterWithEnoughPowerMayAttack) {
    for (const Ground& ground : grounds()) {
        SCOPED_TRACE(ground.screen);
        // Starts a fresh play for each save and checks what follows either answer: an accepted tap
        // must open the fight, a refused one must show the message. The caller then only has to
        // say which answer it expects.
        const auto mayAttack = [&](const Save& save) {
            Outing outing(save, ground.open);
            const bool attacks = outing.player().tap(ground.screen + "_attack");
            EXPECT_TRUE(attacks ? outing.screen() == ground.fight : outing.shows("(Requirements not met)"));
            return attacks;
        };
        Save save = facing(ground, 500);
        // 200 + 200 + 50 + 50 = 500, exactly the power of the titan, so equal power has to be
        // enough.
        save.equip[ground.hunter] = {200, 200, 50, 50};
        EXPECT_TRUE(mayAttack(save));

        Save stronger = save;
        // A single point above the hunter's 500 must already close the fight.
        stronger.randTitanPower[ground.hunt] = 501;
        EXPECT_FALSE(mayAttack(stronger));

        Save stranger = save;
        // Marrek still has his full 800 from `veteran`, so he can be turned away only for being
        // the wrong character.
        stranger.player = marrek;
        EXPECT_FALSE(mayAttack(stranger));

        // Marrek drops to 200 + 150 + 50 + 50 = 450, below the titan's 500, while the required
        // hunter is the player and strong enough. Only the wall also asks for Marrek's power, so
        // only there is the attack refused.
        save.equip[marrek] = {200, 150, 50, 50};
        EXPECT_EQ(mayAttack(save), ground.hunt != Hunt::wall);
    }
}

TEST(Hunt, DescribesItsTitan) {
    // The powers 399, 400, 599 and 600 stand next to the limits between the sizes: lesser up to
    // 399, medium from 400 to 599, large from 600. The reward in the text follows the size.
    const struct {
        Language language;
        Hunt hunt;
        game::Operation open;
        // `required` is an index whose meaning depends on the hunt: 1 is Tamsk at the wall but
        // Lisset at the headquarters.
        int required, power;
        const char* text;
    } cases[] = {
        {Language::rus, Hunt::training, &Game::Action2, 2, 599,
         "Манекен среднего титана\n\nТребуемый персонаж:\nСельра Дурноу\n\nТребуемая мощь персонажа: 599 - 800\n\nНаграда: 700 монет"},
        {Language::eng, Hunt::captain, &Game::Action3, 0, 399,
         "Lesser titan\n\nRequired character:\nDravo Durnow\n\nRequired character power: 399 - 800\n\nReward: 500 coins"},
        {Language::portu, Hunt::wall, &Game::Action10, 1, 600,
         "Titã grande\n\nPersonagem requerido:\nTamsk Holvey\n\nPoder de personagem necessário: 600 - 800\n\nPoder de personagem necessário\nMarrek Ostvall: 600 - 800\n\nPrêmio: 900 moedas"},
        {Language::spa, Hunt::headquarters, &Game::Action11, 1, 400,
         "Titán medio\n\nPersonaje requerido:\nLisset Vaskel\n\nPoder de personaje requerido: 400 - 800\n\nPremiar: 700 monedas"},
    };
    for (const auto& titan : cases) {
        // Tovan is none of the four required characters, so the description has to appear for
        // somebody who may not attack.
        Save save = veteran(tovan);
        save.lang = titan.language;
        save.randTitan[titan.hunt] = titan.required;
        save.randTitanPower[titan.hunt] = titan.power;
        EXPECT_THAT(Outing(save, titan.open).player().texts(), Contains(titan.text));
    }
}

TEST(Hunt, ChangingTheEnemyCostsAHundredCoinsEvenOnADoubleTap) {
    for (const Ground& ground : grounds()) {
        SCOPED_TRACE(ground.screen);
        const std::string change = ground.screen + "_refresh";
        Save save = facing(ground, 800);
        // Enough for one change but a single coin short of two: 199 - 100 = 99.
        save.money = 199;
        Outing outing(save, ground.open);
        ASSERT_TRUE(outing.player().tap(change));
        // Checked before any time passes. The button has to refuse at once, or the second half of
        // a double tap would pay for another change.
        EXPECT_FALSE(outing.canTap(change));
        outing.player().settle();
        const Save changed = outing.saved();
        EXPECT_EQ(changed.money, 99);
        // The new titan has to be on view as well as in the save, so the text is searched for the
        // saved power.
        EXPECT_THAT(outing.player().texts(),
                    Contains(testing::HasSubstr(std::to_string(changed.randTitanPower[ground.hunt]) + " - 800")));

        // The button still takes the tap with only 99 coins, but answers with a message instead of
        // a new titan.
        ASSERT_TRUE(outing.player().tap(change));
        EXPECT_TRUE(outing.shows("Not enough coins!"));
        // While the message is up the way out is blocked as well; `settle` waits until it has
        // gone.
        EXPECT_FALSE(outing.canTap(ground.leave));
        outing.player().settle();
        EXPECT_FALSE(outing.shows("Not enough coins!"));
        EXPECT_EQ(outing.saved(), changed);
        outing.tap(ground.leave);
        EXPECT_EQ(outing.screen(), ground.map);
    }
}

TEST(Hunt, RollsCoverTheirRangesAndOnlyTrainingSkipsLockedCharacters) {
    constexpr int rolls = 150;
    for (const Ground& ground : grounds()) {
        SCOPED_TRACE(ground.screen);
        // With this save training may draw only the candidates 0 and 5, which is how the skipping
        // of locked characters becomes visible.
        Save save = saveAs(marrek, 1);
        // Pays for exactly 150 changes, so the balance of 0 at the end proves that each tap was
        // charged once.
        save.money = 100 * rolls;
        Outing outing(save, ground.open);
        std::set<int> required;
        std::vector<int> powers;
        for (int roll = 0; roll < rolls; ++roll) {
            ASSERT_TRUE(outing.player().tap(ground.screen + "_refresh"));
            // Lets the button recover; without it the next tap would be refused, as on a double
            // tap.
            outing.session().frame(2);
            required.insert(outing.game().sv.randTitan[ground.hunt]);
            powers.push_back(outing.game().sv.randTitanPower[ground.hunt]);
        }
        EXPECT_EQ(outing.saved().money, 0);
        // The other hunts must draw each of their candidates, locked or not: as many different
        // indexes as there are candidates, and none too high. For the wall that means 0 and 1.
        if (ground.hunt == Hunt::training)
            EXPECT_THAT(required, testing::ElementsAre(0, 5));
        else
            EXPECT_THAT(required, AllOf(testing::SizeIs(ground.candidates), Each(Lt(ground.candidates))));
        // Besides staying in range, some roll must come within 40 values of each end, in training
        // below 140 and above 559. If 150 rolls spread evenly over those 500 values, they miss one
        // such edge about four times in a million.
        EXPECT_THAT(powers, AllOf(Each(AllOf(Ge(ground.weakest), testing::Le(ground.strongest))),
                                  Contains(Lt(ground.weakest + 40)), Contains(Gt(ground.strongest - 40))));
    }
}

TEST(TitanButton, AsksForThirtyEnergyOfThoseWhoHunt) {
    // Each limit is tried from both sides. Tovan is sent to "Fight4" at step 10 even without
    // energy, and needs 30 from step 11 on. Bretta passes on `Map4` with none, as she is no
    // candidate of the city hunt, but needs 30 on `Map5`.
    const struct {
        game::Who who;
        int progress, energy;
        game::Operation map;
        const char* button;
        const char* opens;
    } cases[] = {
        {tovan, 10, 0, &Game::Map4, "HandlerTitan", "Fight4"},
        {tovan, 11, 29, &Game::Map4, "HandlerTitan", "Story8"},
        {tovan, 11, 30, &Game::Map4, "HandlerTitan", "Action4"},
        {selra, 5, 29, &Game::Map4, "HandlerTitan", "Story8"},
        {bretta, 5, 0, &Game::Map4, "HandlerTitan", "Action4"},
        {bretta, 5, 29, &Game::Map5, "HandlerTitan2", "Story13"},
        {bretta, 5, 30, &Game::Map5, "HandlerTitan2", "Action10"},
        {lisset, 3, 29, &Game::Map6, "HandlerTitan3", "Story14"},
        {lisset, 3, 30, &Game::Map6, "HandlerTitan3", "Action11"},
    };
    for (const auto& visit : cases) {
        Save save = veteran(visit.who, visit.progress);
        save.energy = visit.energy;
        Outing outing(save, visit.map);
        outing.tap(visit.button);
        EXPECT_EQ(outing.screen(), visit.opens);
        // Going to the hunt is free: the 30 energy is only required here and is paid in the fight.
        EXPECT_EQ(outing.saved(), save) << visit.opens;
    }
}

TEST(SlayingMode, OnlyAWinCountsAKillAndEachSquadHasItsPictures) {
    const struct {
        game::Who who;
        // `index` is the hunter's own place among the candidates of the hunt, without which the
        // attack would be refused.
        int progress, index;
        Hunt hunt;
        Mode mode;
        game::Operation open;
        // The city has a pair of pictures for each hunter, while the wall and the headquarters
        // have one pair for the whole squad.
        std::string pictures, chapter, map;
    } cases[] = {
        {tovan, 11, 0, Hunt::city, Mode::city, &Game::Action4, "results/tovan", "Story8", "Map4"},
        {pello, 7, 1, Hunt::city, Mode::city, &Game::Action4, "results/pello", "Story8", "Map4"},
        {selra, 5, 2, Hunt::city, Mode::city, &Game::Action4, "results/selra", "Story8", "Map4"},
        {tamsk, 4, 1, Hunt::wall, Mode::wall, &Game::Action10, "results/wall", "Story13", "Map5"},
        {lisset, 3, 1, Hunt::headquarters, Mode::headquarters, &Game::Action11, "results/headquarters", "Story14",
         "Map6"},
    };
    for (const auto& hunter : cases) {
        for (const bool wins : {true, false}) {
            const std::string picture = hunter.pictures + (wins ? "_win" : "_lose");
            SCOPED_TRACE(picture);
            Save save = veteran(hunter.who, hunter.progress);
            save.randTitan[hunter.hunt] = hunter.index;
            Outing outing(save, hunter.open);
            // Six hits are enough and one is not. The test leaves the power as the save has it,
            // and the 700 coins below show that this is a medium titan.
            outing.fight(wins ? 6 : 1);
            EXPECT_TRUE(outing.showsPicture(picture));
            outing.tap("HandlerResult");
            EXPECT_EQ(outing.screen(), hunter.chapter);
            outing.readOn();
            EXPECT_EQ(outing.screen(), hunter.map);
            // Read only after the chapter has led back to the map, so the count has to be in the
            // stored save by then.
            EXPECT_EQ(outing.saved().kill_vuveda[hunter.mode], wins ? 1 : 0);
            EXPECT_EQ(outing.saved().money, wins ? 700 : 0);
        }
    }
}

TEST(SlayingMode, EndsAtTenKillsWithAHeroWhoIsOnlyBorrowed) {
    const struct {
        game::Who who, hero;
        Mode mode;
        game::Operation map;
        const char* button;
        const char* finale;
    } cases[] = {
        {pello, selra, Mode::city, &Game::Map4, "HandlerMode", "Video"},
        {bretta, marrek, Mode::wall, &Game::Map5, "HandlerMode2", "Story13"},
        {lisset, gorrik, Mode::headquarters, &Game::Map6, "HandlerMode3", "Story14"},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.button);
        Save save = veteran(ending.who);
        save.quest[selra] = 6;
        save.kill_vuveda[ending.mode] = 9;
        // Nine kills are one short, so the button must not react yet.
        EXPECT_FALSE(Outing(save, ending.map).canTap(ending.button));

        save.kill_vuveda[ending.mode] = 10;
        Outing outing(save, ending.map);
        ASSERT_TRUE(outing.player().tap(ending.button));
        EXPECT_EQ(outing.screen(), ending.finale);
        // The finale is played as its hero, while the stored save still names the visitor. Saving
        // the hero would leave the player with another character after a restart.
        EXPECT_EQ(outing.game().played(), ending.hero);
        EXPECT_EQ(outing.saved(), save);
    }
}

TEST(SlayingMode, ATiredMarrekRestsInsteadOfEndingIt) {
    Save save = veteran(marrek, 3);
    // One short of the 30 that a hunt needs. The kills are one short of ten too, so no finale is
    // due.
    save.energy = 29;
    save.kill_vuveda[Mode::wall] = 9;
    Outing outing(save, &Game::Map5);
    outing.tap("HandlerTitan2");
    // The rest and the finale of the wall share this screen, so its name alone proves nothing.
    // What tells them apart is that reading on leads back to the map and leaves the save
    // untouched.
    EXPECT_EQ(outing.screen(), "Story13");
    outing.readOn();
    EXPECT_EQ(outing.screen(), "Map5");
    EXPECT_EQ(outing.saved(), save);
}

} // namespace
} // namespace tests
