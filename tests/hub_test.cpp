// The hub and the screens around it: panels, tasks, characters, collections, gift codes and links.
#include "game/config.h"
#include "tests/play.h"

#include <fmt/format.h>

#include <set>

namespace tests {
namespace {

using game::Who;

// Slot 6 becomes "Action1_character6".
std::string slotOf(int number) {
    return fmt::format("Action1_character{}", number);
}

// The same game goes through the languages one after another, so each change starts from the
// language kept by the restart before it. The word for the tasks is what tells Portuguese from
// Spanish, as the name is spelt alike in both.
TEST(Hub, ChangesItsLanguageAtOnceAndKeepsIt) {
    Play play(saveAs(pello, 0));
    for (const auto& [button, tasks, name] : {std::tuple{"Setting_rus", "Задания", "Пелло Винск"},
                                              {"Setting_portu", "Tarefas", "Pello Vinsk"},
                                              {"Setting_spa", "Tareas", "Pello Vinsk"}}) {
        play.tap(button);
        EXPECT_TRUE(play.shows(tasks));
        play.tap("Action1_choice");
        EXPECT_TRUE(play.shows(name));
        play.restart();
        EXPECT_TRUE(play.shows(tasks));
    }
}

/// What a plate shows apart from its letters: its skin, the drawings on it and the colour of its text.
std::string lookOf(scene::Button& plate) {
    // Builds one string that can be compared. The letters are left out because each plate carries
    // its own language's text, which would make all of them look different. A colour is written as
    // six digits with leading zeros, so 0x00ff7f adds "00ff7f".
    std::string look(plate.skinNow());
    scene::forEachVisible(plate, [&look](scene::Node& node) {
        if (const auto* image = scene::as<scene::Image>(&node))
            look += " " + image->sprite().name;
        if (const auto* text = scene::as<scene::Label>(&node))
            look += fmt::format(" {:06x}", text->style().color.rgb);
    });
    return look;
}

TEST(Hub, TheChosenLanguagesPlateStandsOutFromTheOthers) {
    Play play(saveAs(pello, 0));
    const auto standsOut = [&play](std::string_view chosen) {
        const std::string plate = fmt::format("Setting_{}", chosen);
        // A set keeps equal looks once, so a size of one means that the plates not chosen all look
        // alike.
        std::set<std::string> others;
        for (const game::Language language : game::languages) {
            const std::string name = fmt::format("Setting_{}", keyOf(language));
            scene::Button* shown = play.player().button(name);
            if (shown == nullptr)
                return false;
            if (name != plate)
                others.insert(lookOf(*shown));
        }
        // Both halves are needed: a chosen plate that differs proves little if the others differ
        // among themselves too.
        return others.size() == 1 && !others.contains(lookOf(*play.player().button(plate)));
    };
    // Before any tap, the plate of the language the game started with has to be the one marked.
    EXPECT_TRUE(standsOut(keyOf(*play.game().language())));
    for (const char* chosen : {"rus", "spa", "eng", "portu"}) {
        play.tap(fmt::format("Setting_{}", chosen));
        EXPECT_TRUE(standsOut(chosen)) << chosen;
        play.restart();
        EXPECT_TRUE(standsOut(chosen)) << chosen;
    }
}

// The flag tells the panels that fill the screen from those that leave part of the hub free. With
// "Action1_equip" open the language plates and the way out still take taps, with "Action1_shop"
// they do not.
TEST(Hub, PanelsLockWhileTheyMoveAndShieldWhatTheyCover) {
    Play play(saveAs(pello, 0));
    for (const auto& [panel, close, fillsScreen] : {std::tuple{"Action1_equip", "Action1_equip2", false},
                                                    {"Action1_quest", "Action1_quest2", false},
                                                    {"Action1_rest", "Action1_rest2", false},
                                                    {"Action1_shop", "Action1_shop2", true},
                                                    {"Action1_choice", "HandlerClose", true}}) {
        // Tapped through the player, with the settling left to its own line below, so that the
        // next check finds the panel still on the move.
        ASSERT_TRUE(play.player().tap(panel));
        EXPECT_FALSE(play.canTap("HandlerLeave")) << panel;
        play.player().settle();
        EXPECT_FALSE(play.canTap("Action14")) << panel;
        EXPECT_EQ(play.canTap("HandlerLeave"), !fillsScreen) << panel;
        EXPECT_EQ(play.canTap("Setting_rus"), !fillsScreen) << panel;
        play.tap(close);
        // Closing must undo the whole lock: the hub's buttons work again, and the panel's own
        // close button no longer does.
        EXPECT_TRUE(play.canTap("Action14") && play.canTap("HandlerLeave") && !play.canTap(close)) << panel;
    }
}

TEST(Hub, TheSecondHalfOfADoubleTapBuysNobodyAndKeepsTheLanguage) {
    Save save = saveAs(pello, 0);
    // 9000 coins are more than the dearest character costs, so a stray second tap on one would go
    // through as a purchase and show in the save.
    save.money = 9000;
    Play play(save);
    for (const char* name : {"Action1_choice", "HandlerClose", "Action14", "Action1"}) {
        // The middle is noted before the first tap, because the button may be gone by the second.
        // That second tap, 0.12 seconds later, lands on whatever has come up at the same spot.
        const scene::Vec2 spot = scene::Scene::middleOf(*play.player().button(name));
        play.player().tapAt(spot);
        play.player().wait(0.12);
        play.player().tapAt(spot);
        play.player().settle();
        // Compares the whole save, so a changed language, a purchase or a switched character are
        // all caught at the step that caused them.
        ASSERT_EQ(play.saved(), save) << name;
    }
}

/// Taps it as soon as it takes a tap, without waiting for the screen to settle, and answers the spot it covered.
scene::Box tapWhenReady(Play& play, std::string_view name) {
    // Looks for the button every 0.1 seconds and gives up after 100 waits, which is 10 seconds,
    // with an error that names the button and the screen.
    for (int tries = 0;; ++tries) {
        if (const scene::Button* button = play.player().button(name)) {
            // The spot is measured before the tap, as the tap may take the button away together
            // with its screen.
            const scene::Vec2 middle = scene::Scene::middleOf(*button);
            const scene::Box spot{middle.x, middle.y, button->size().x, button->size().y};
            play.player().tapAt(middle);
            return spot;
        }
        if (tries == 100)
            throw std::runtime_error(std::string(name) + " takes no tap on " + play.screen());
        play.player().wait(0.1);
    }
}

TEST(Hub, HasNoButtonWhereAWayBackToItOrOutOfItsPanelsStands) {
    // Who leaves a screen for the hub and taps that spot again, or aims at the close button of the screen they
    // expected to be back on, lands on the hub: nothing there may take that tap.
    struct WayBack {
        // The path is the row of buttons that leads away from the hub, and back is the one whose
        // spot is examined. The two flags default to true, so only the rows about a missing
        // connection or missing ads mention them.
        std::vector<std::string_view> path;
        std::string_view back;
        bool online = true;
        bool adsInStock = true;
    };
    // The last three rows end on different buttons because the same kind of ad button leads
    // elsewhere depending on the case: "CloseAd" when there is an ad, "Action1" when offline and
    // "RewardAdRus" when none is in stock.
    const std::vector<WayBack> ways{
        {{"Action1_equip"}, "Action1_equip2"},
        {{"Action1_quest"}, "Action1_quest2"},
        {{"Action1_rest"}, "Action1_rest2"},
        {{"Action1_shop"}, "Action1_shop2"},
        {{"Action1_choice"}, "HandlerClose"},
        {{"Action1_shop", "Action0"}, "Action1"},
        {{"Action13"}, "Action1"},
        {{"Action14"}, "Action1"},
        {{"Action1_choice", "Action1_character6"}, "Action1"},
        {{"Action5"}, "Action1"},
        {{"Action1_shop", "AdShowMoney"}, "CloseAd"},
        {{"Action1_rest", "AdShowEnergy"}, "Action1", false},
        {{"Action1_shop", "AdShowMoney"}, "RewardAdRus", true, false},
    };
    constexpr float margin = 12;
    constexpr int steps = 6;
    for (const auto& [path, back, online, adsInStock] : ways) {
        Play play(saveAs(pello, 0), 1, adsInStock);
        // The connection is set before the minute's wait and the path, so it already holds when
        // the ad is asked for.
        play.sandbox.network.online = online;
        play.player().wait(60); // The ad buttons wait out the first minute.
        for (const std::string_view step : path)
            tapWhenReady(play, step);
        const std::string trace = fmt::format("{} from {}", back, path.back());
        const scene::Box spot = tapWhenReady(play, back);
        play.player().settle();
        // Only the hub may be probed: on any other screen the points below would say nothing about
        // it.
        ASSERT_EQ(play.screen(), "Action1") << trace;
        // Over the button and a margin round it, for a thumb is no point.
        const scene::Vec2 reach{spot.width / 2 + margin, spot.height / 2 + margin};
        // Seven points each way make a grid of 49, from one end of the reach to the other. A
        // button 100 wide gives a reach of 50 + 12 = 62, so the points lie about 20.7 apart.
        for (int across = 0; across <= steps; ++across) {
            for (int down = 0; down <= steps; ++down) {
                const scene::Vec2 point{spot.x - reach.x + 2 * reach.x * static_cast<float>(across) / steps,
                                        spot.y - reach.y + 2 * reach.y * static_cast<float>(down) / steps};
                const auto* taken = scene::as<scene::Button>(play.session().scene().hit(point));
                // Comparing names instead of a plain truth value makes a failure say which button
                // is in the way. Something hit that is no button, or a button that takes no tap,
                // counts as empty.
                EXPECT_EQ(taken && taken->clickable() ? taken->name() : "", "")
                    << trace << ", at " << point.x << ", " << point.y;
            }
        }
    }
}

TEST(Hub, APopupDuringTheStoresOpeningDoesNotLockIt) {
    Play play(saveAs(pello, 0));
    // Both taps go through without settling in between, so the refusal comes up while the store is
    // still sliding in.
    ASSERT_TRUE(play.player().tap("Action1_shop") && play.player().tap("Action1_exchange"));
    EXPECT_TRUE(play.shows("Not enough coins!"));
    play.player().settle();
    EXPECT_FALSE(play.shows("Not enough coins!"));
    // The close button works only once the opening has finished, so this fails if the popup cut
    // that movement short and left the panel locked.
    EXPECT_TRUE(play.canTap("Action1_shop2"));
}

TEST(Hub, ShowsTheEquipmentAndSkipsASlotOfNoKnownTier) {
    Save save = saveAs(dravo, 1);
    // The second piece, 75, is of no known tier. It gets neither a text nor a picture, not even
    // that of the lowest gear, but it still counts in the power: 200 + 75 + 150 + 100 = 525.
    save.equip[dravo] = {200, 75, 150, 100};
    Play play(save);
    play.tap("Action1_equip");
    EXPECT_THAT(play.player().texts(),
                testing::IsSupersetOf({"[+200]\n[Scout's blade]", "[+150]\n[Vanguard's scabbard]", "[+100]\n[Vulcan]",
                                       "Character power: 525"}));
    EXPECT_THAT(play.player().pictures(),
                testing::IsSupersetOf({"places/captain_room", "items/blade3", "items/scabbard2", "items/mount1"}));
    EXPECT_FALSE(play.showsPicture("items/gear0"));
}

/// The task line on opening the panel with these counters.
std::string taskOf(Who who, int progress, std::initializer_list<std::pair<Who, int>> others = {},
                   bool grenmor = false) {
    // Opens a plain save and then sets the state in the running game, so any character can be
    // tried without being unlocked first.
    Play play(saveAs(pello, 0));
    Game& game = play.game();
    game.player = who;
    // The others are written after this, so an entry for the same character among them would
    // replace this progress.
    game.quest[who] = progress;
    for (const auto& [other, value] : others)
        game.quest[other] = value;
    game.open[grenmor_titan] = grenmor;
    // The counters have to be in place by now, because the line is read as it stands once the
    // panel has opened.
    play.tap("Action1_quest");
    return game.ui.text_quest_action1.at(1)->text();
}

// Only part of the sentence, so it is found whatever name stands in front of it.
constexpr const char* none = "has no quests yet";

TEST(Tasks, NameWhatEachCharacterHasToDoNext) {
    // The place in the list is the progress: Dravo at 0 has to leave the city, and at 3 has no
    // quests yet. Each list ends with an empty word for the step past the last task.
    const std::map<Who, std::vector<std::string>> keywords{
        {tovan,
         {"", "", "", "", "", none, "walls.\n\n(Unlock character: Dravo Durnow)", "others on the wall", "grenmor",
          "Selra", "city", "city", "Pello", none, ""}},
        {pello,
         {"class room", "training field", none, "guard", none, "others in the dining room", none, "city", none, none,
          "headquarters", ""}},
        {selra,
         {"class room", none, "[Complete the tutorial]", none, "city", none, "Tovan and Pello", "square", none, ""}},
        {bretta, {"training field", "dining room", none, none, none, "near the wall", none, ""}},
        {tamsk, {"dining room", "exam", "training field", none, "near the wall", none, ""}},
        {marrek, {"training field", none, none, "near the wall", none, ""}},
        {dravo, {"Leave the city", "terrain", "field", none, ""}},
        {gorrik,
         {"training field", "dining room", none, "titans near the headquarters", "titans near the headquarters", none,
          ""}},
        {lisset, {"training field", "roof", none, "titans near the headquarters", none, ""}},
        {hamrik,
         {"dining room", "Gorrik", "wall.\n\n(Unlock character: Dravo Durnow)", none, "titans near the headquarters",
          none, ""}},
    };
    for (const auto& [who, words] : keywords) {
        for (int progress = 0; const std::string& word : words) {
            const std::string line = taskOf(who, progress);
            // An empty word asks for an empty line. It needs its own branch because searching for
            // an empty string succeeds in any text.
            EXPECT_TRUE(word.empty() ? line.empty() : line.find(word) != std::string::npos)
                << keyOf(who) << ' ' << progress << ": " << line;
            ++progress;
        }
    }
}

// The rows come in groups that differ in one counter, so each condition is shown to matter by
// itself. Selra at 1 needs Pello at 6, Tovan at 5 and Bretta at 4; the three rows after it each
// change one of these, and the task is gone. Tovan must not be further on either, as the row with
// him at 6 shows.
TEST(Tasks, WaitForTheOtherCharacters) {
    const std::vector<std::pair<std::string, const char*>> cases{
        {taskOf(pello, 4, {{bretta, 4}}), "Bretta"},
        {taskOf(pello, 4, {{bretta, 5}}), none},
        {taskOf(selra, 1, {{pello, 6}, {tovan, 5}, {bretta, 4}}), "dining room"},
        {taskOf(selra, 1, {{pello, 5}, {tovan, 5}, {bretta, 4}}), none},
        {taskOf(selra, 1, {{pello, 6}, {tovan, 6}, {bretta, 4}}), none},
        {taskOf(selra, 1, {{pello, 6}, {tovan, 5}, {bretta, 3}}), none},
        {taskOf(bretta, 2, {{pello, 2}}), "class room"},
        {taskOf(bretta, 3, {{pello, 4}}), "meat"},
        {taskOf(marrek, 1, {{tamsk, 3}, {bretta, 4}}), "lane"},
        {taskOf(marrek, 1, {{tamsk, 2}, {bretta, 4}}), none},
        {taskOf(marrek, 2, {{tamsk, 3}, {bretta, 4}, {tovan, 9}}), none},
        {taskOf(marrek, 2, {{tamsk, 3}, {bretta, 4}, {tovan, 13}}), "others on the wall"},
        {taskOf(lisset, 2, {{gorrik, 2}, {hamrik, 3}, {tovan, 10}}), "others near the headquarters"},
        {taskOf(lisset, 2, {{gorrik, 1}, {hamrik, 3}, {tovan, 10}}), none},
        {taskOf(lisset, 2, {{gorrik, 2}, {hamrik, 2}, {tovan, 10}}), none},
        {taskOf(lisset, 2, {{gorrik, 2}, {hamrik, 3}, {tovan, 9}}), none},
        {taskOf(hamrik, 2, {}, true), "Dravo"},
        {taskOf(hamrik, 2, {{dravo, 1}}), "wall.\n\n(Unlock the grenmor titan)"},
    };
    for (const auto& [line, word] : cases)
        EXPECT_THAT(line, testing::HasSubstr(word));
    // With both conditions met the line is compared whole, so that no hint in brackets about
    // something to unlock is left behind it.
    EXPECT_EQ(taskOf(hamrik, 2, {{dravo, 1}}, true), "Destroy the wall.");
}

TEST(Characters, AreBoughtAtExactlyTheirPriceAndRefusedOneShort) {
    // The place in the array is the slot. Slot 0 is never bought and only keeps the numbering
    // straight; slots 10 and 11 are the titans, paid in diamonds, and the rest cost coins.
    constexpr std::array prices{0, 2000, 5000, 3000, 4000, 5000, 6000, 8000, 8000, 7000, 300, 150};
    for (std::size_t slot = 1; slot < prices.size(); ++slot) {
        const Who who = game::unlockables.at(slot);
        const bool titan = slot >= 10;
        for (const int shortfall : {1, 0}) {
            SCOPED_TRACE(fmt::format("{}, {} short", keyOf(who), shortfall));
            Save expected = saveAs(tovan, 5);
            // A reference into the expected save, so that setting it to 0 further down also
            // records the price as paid. For slot 1 the test starts with 1999 and is refused, then
            // with 2000 and is left with nothing.
            int& balance = titan ? expected.crystal : expected.money;
            balance = prices.at(slot) - shortfall;
            Play play(expected);
            play.tap("Action1_choice");
            // Dravo's slot does not sell him directly. It leads to a screen of his own, where
            // another button makes the purchase.
            if (who == dravo)
                play.tap(slotOf(6));
            // The tap is not followed by settling, since the message about too little money goes
            // away by itself.
            ASSERT_TRUE(play.player().tap(who == dravo ? "Action12_character" : slotOf(static_cast<int>(slot))));

            EXPECT_EQ(play.shows(titan ? "Not enough diamonds!" : "Not enough coins!"), shortfall == 1);
            if (shortfall == 0) {
                balance = 0;
                expected.open[who] = true;
                // A character who is bought takes over at once, while a titan is only unlocked and
                // leaves Tovan as the player.
                expected.player = titan ? tovan : who;
                EXPECT_EQ(play.screen(), who == dravo ? "Story4" : "Action1");
            }
            // After a refusal the expected save is still the one from the start, so this also
            // shows that a failed purchase takes nothing.
            EXPECT_EQ(play.saved(), expected);
        }
    }
}

TEST(Characters, OwnedOnesAreFreeButTovanGoneAndTheTitansCannotBeChosen) {
    Save save = saveAs(pello, 9);
    // At this progress Tovan can no longer be chosen, although he is not locked behind a price.
    save.quest[tovan] = 13;
    save.open[selra] = save.open[brul_titan] = true;
    // Enough of both currencies to pay again, so charging for somebody already owned would show in
    // the save.
    save.money = save.crystal = 9000;
    Play play(save);
    play.tap({"Action1_choice", "Action1_character0", "Action1_character10"});
    EXPECT_TRUE(play.shows("Character unavailable"));
    EXPECT_EQ(play.saved(), save);

    play.tap("Action1_character2");
    // The player is the one field that may change: the coins and diamonds have to stay at 9000.
    save.player = selra;
    EXPECT_EQ(play.saved(), save);
    EXPECT_TRUE(play.showsPicture("cast/selra_speaking") && play.canTap("HandlerLeave"));
}

TEST(Store, ExchangesCoinsForDiamondsWhileThereAreEnough) {
    Save save = saveAs(pello, 0);
    // One coin short of two exchanges: the first takes 2000 and leaves 1999, the second is
    // refused, so the diamonds stay at 10.
    save.money = 3999;
    Play play(save);
    play.tap({"Action1_shop", "Action1_exchange", "Action1_shop", "Action1_exchange"});
    EXPECT_EQ(play.saved().money, 1999);
    EXPECT_EQ(play.saved().crystal, 10);
}

TEST(Store, TheAdButtonsShowWhatTheyPayAlsoWhileTheyCountDown) {
    Play play(saveAs(pello, 0));
    for (const auto& [panel, name, reward] :
         {std::tuple{"Action1_shop", "AdShowMoney", "icons/coin"}, {"Action1_rest", "AdShowEnergy", "icons/energy"}}) {
        play.tap(panel);
        std::vector<std::string> shown;
        // Goes through all the buttons in view and picks by name, since this one takes no taps
        // while it counts down. If it were not in view, the list would stay empty and the check
        // after the loop would fail.
        for (scene::Button* button : play.player().onView<scene::Button>()) {
            if (button->name() != name)
                continue;
            EXPECT_FALSE(button->clickable()) << name;
            scene::forEachVisible(*button, [&](scene::Node& node) {
                if (const auto* text = scene::as<scene::Label>(&node))
                    shown.push_back(text->text());
                else if (const auto* image = scene::as<scene::Image>(&node))
                    shown.push_back(image->sprite().name);
            });
        }
        // The countdown and the reward's icon have to be visible together, so waiting players
        // still see what the ad pays.
        EXPECT_THAT(shown, testing::AllOf(testing::Contains(testing::EndsWith(" sec.")), testing::Contains(reward)))
            << name;
        play.tap(std::string(panel) + "2");
    }
}

TEST(Collections, PayEachCompletePageOnceInOrder) {
    Save save = saveAs(pello, 0);
    save.open.values.fill(true);
    // With one character missing the first page can be paid but not the second, so the second tap
    // on the reward is refused and shows who is lacking.
    save.open[lisset] = false;
    // Exactly Lisset's price, which is paid in the middle of the test to complete the second page.
    save.money = 8000;
    Play play(save);
    play.tap({"Action14", "Action14_reward", "Action14_reward"});
    EXPECT_TRUE(play.shows("Conditions not met") && play.showsPicture("cast/lisset_listening") &&
                !play.canTap("Action14_reward"));

    play.tap({"Action1", "Action1_choice", "Action1_character8", "Action14", "Action14_reward"});
    play.restart();
    play.tap("Action14");
    EXPECT_TRUE(play.shows("In developing") && !play.canTap("Action14_reward"));
    // Three taps on the reward, one of them refused, make two payments that come to 150 diamonds.
    // The restart in between must neither pay again nor open a page already paid.
    EXPECT_EQ(play.saved().crystal, 150);
}

// Has to start on the hub, where the first of its buttons is. A failed ASSERT ends only this
// helper, and the calling test goes on with its own checks.
void enterCode(Play& play, std::string_view code) {
    play.tap({"Action13", "Action0"});
    ASSERT_TRUE(play.player().type(code));
    play.tap("Action0_check");
}

TEST(GiftCodes, EachPaysOnceAlsoAcrossARestart) {
    // Each gift is given as coins, diamonds and whether it unlocks Dravo, in the order in which
    // they are copied into the expected save below.
    constexpr std::array<std::tuple<int, int, bool>, 6> gifts{
        {{12000, 0, false}, {0, 75, false}, {0, 0, true}, {2000, 0, false}, {2000, 0, false}, {2000, 0, false}}};
    for (std::size_t gift = 0; gift < gifts.size(); ++gift) {
        Save expected = saveAs(pello, 0);
        Play play(expected);
        enterCode(play, game::config::giftCodes.at(gift));
        EXPECT_EQ(play.screen(), "Action1");
        // The restart shows that a used code is remembered in what was saved and not just in the
        // running game.
        play.restart();
        enterCode(play, game::config::giftCodes.at(gift));

        EXPECT_TRUE(play.shows("Code already used"));
        // Writes the three parts straight into the expected save. As the code was entered twice,
        // paying twice would show: the first gift would leave 24000 coins instead of 12000.
        std::tie(expected.money, expected.crystal, expected.open[dravo]) = gifts.at(gift);
        // False marks the code as used. Only this code's flag may change, since the whole save is
        // compared.
        expected.code.values.at(gift) = false;
        EXPECT_EQ(play.saved(), expected) << gift;
    }
}

TEST(GiftCodes, MustBeTypedExactly) {
    Play play(saveAs(pello, 0));
    // A good code with a space after it is refused just like no input, so what is typed is not
    // trimmed before it is compared.
    for (const std::string& code : {std::string(), std::string(game::config::giftCodes[0]) + " "}) {
        enterCode(play, code);
        EXPECT_TRUE(play.shows("Invalid code..."));
        // A refused code leaves the player on the entry screen, so the way back to the hub is
        // taken by hand before the next try.
        play.tap("Action1");
    }
    EXPECT_EQ(play.saved(), saveAs(pello, 0));
}

TEST(Links, OpenFromEveryScreenThatOffersThem) {
    using namespace game::config;
    Play play(saveAs(pello, 0));
    // One walk through the screens with links. The support link is offered on three of them, which
    // is why it is expected three times, around the links to the three games.
    play.tap({"Action5", "OpenSite", "Action1", "Action13", "OpenGame0", "OpenGame1", "OpenGame2", "Action1",
              "Action1_choice", "Action1_character6", "OpenSite", "Action0", "OpenSite", "Action1"});
    // Compares order and number as well, so a link opened twice by one tap would fail here.
    EXPECT_THAT(play.sandbox.network.opened,
                testing::ElementsAre(supportLink, morvaneLink, queltharLink, tessorinLink, supportLink, supportLink));
}

} // namespace
} // namespace tests
