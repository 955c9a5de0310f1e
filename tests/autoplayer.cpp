/*
 * Plays the story by tapping buttons until Event10 has been on view and a map is back. The script
 * in playToTheEnd is a list of steps; take, hunt, unlockTitan and equip turn its entries into
 * taps, fetch the coins and energy they need, and playOut answers whatever comes up until a map or
 * the hub returns. Taps outside the card game pass through tapHastily, which notes in seen_ what
 * they opened and may throw Interrupted instead. Progress is read from the game and from seen_, so
 * the script can start from the top after a restart.
 */
#include "tests/autoplayer.h"

#include <fmt/format.h>

namespace tests {

using game::Mode;
using game::Who;

/// Where a character has to go while their story stands at `progress`, from the map that the hub leads to.
struct Autoplayer::Step {
    Who who;
    // The quest value from which the step leads on: with progress 4 it counts as done once quest
    // is 5.
    int progress;
    // Empty when switching to the character is all it takes. The list doesn't own its names, so a
    // Step must not outlive the call that it is written in.
    std::initializer_list<std::string_view> route;
};

namespace {

/// More than any character costs.
constexpr int characterFund = 8000;

// Counts from tovan, who gets Action1_character0. Titans go through here too, so the buttons must
// follow the order of the enum.
std::string slotOf(Who who) {
    return fmt::format("Action1_character{}", static_cast<int>(who) - static_cast<int>(tovan));
}

} // namespace

void Autoplayer::playToTheEnd() {
    const auto follow = [this](std::initializer_list<Step> steps) {
        for (const Step& step : steps)
            take(step);
    };
    // Everything below first looks whether it is done already, so after a restart it simply runs again.
    while (!seen_.contains("Event10") || !play_.screen().starts_with("Map")) {
        try {
            // The game may stand in the middle of a dialog or cutscene here, while the steps below
            // start from a map or the hub.
            playOut();
            follow({{tovan, 1, {"Story1"}}, {tovan, 2, {"Story2"}}, {tovan, 3, {"Story0"}}, {tovan, 4, {"Story1"}}});
            // No quest number tells that the cards were played, so seen_ decides. It outlives a
            // restart: once Action15 has been on view, the cards are not played again.
            if (!seen_.contains("Action15"))
                playCards();
            // Each character's steps rise, but may leave gaps: pello goes from 1 to 3, so other
            // steps have to carry him past 2.
            follow({{pello, 0, {"Story2"}},  {pello, 1, {"Story0"}},          {bretta, 0, {"Story0"}},
                    {bretta, 1, {"Story1"}}, {bretta, 2, {"Story2"}},         {pello, 3, {"Story1"}},
                    {bretta, 3, {"Story1"}}, {pello, 4, {"Story2"}},          {pello, 5, {"Story1"}},
                    {selra, 0, {"Story2"}},  {selra, 1, {"Story1"}},          {selra, 2, {"Story3"}},
                    {tamsk, 0, {"Story1"}},  {tamsk, 1, {"Story2"}},          {tamsk, 2, {"Story0"}},
                    {marrek, 0, {"Story0"}}, {marrek, 1, {"Map2", "Story4"}}, {dravo, 0, {}},
                    {dravo, 1, {"Story6"}},  {dravo, 2, {"Story5"}},          {tovan, 6, {"Map2", "Story4"}},
                    {gorrik, 0, {"Story0"}}, {gorrik, 1, {"Story1"}},         {hamrik, 0, {"Story1"}},
                    {hamrik, 1, {"Story0"}}, {lisset, 0, {"Story0"}}});
            unlockTitan(grenmor_titan, 150);
            follow({{hamrik, 2, {"Map2", "Story7"}},
                    {tovan, 7, {"Map2", "Story7"}},
                    {tovan, 8, {"Map2", "Story7"}},
                    {tovan, 9, {"Map2", "Story7"}},
                    {tovan, 10, {"Map2", "Map4", "HandlerTitan"}}});
            hunt(Mode::city, tovan, {"Map2", "Map4"});
            unlockTitan(brul_titan, 300);
            follow({{tovan, 12, {"Map2", "Map4"}},
                    {selra, 6, {"Map2", "Map4"}},
                    {selra, 7, {"Map2", "Map4", "Story9"}},
                    {marrek, 2, {"Map2", "Story7"}},
                    {lisset, 1, {"Map2", "Map4"}},
                    {lisset, 2, {"Map2", "Map4", "Story10"}}});
            // The two hunts below equip their own hunters. Marrek is neither of them, so his gear
            // is bought here.
            equip(marrek);
            hunt(Mode::wall, bretta, {"Map2", "Story7"});
            hunt(Mode::headquarters, gorrik, {"Map2", "Map4", "Story10"});
            become(pello);
            tap({"HandlerLeave", "Map2", "Map4", "Story10"});
            playOut();
        } catch (const Interrupted&) {
            // Only Interrupted is caught. A runtime_error from a refused tap or a stuck step
            // leaves the loop and ends the run.
            ++restarts_;
            play_.restart();
        }
    }
}

// Doesn't check that the story has come as far as the step: taken too early, it taps its route all
// the same, and throws unless quest ends up beyond progress.
void Autoplayer::take(const Step& step) {
    if (game().quest[step.who] > step.progress)
        return;
    // Until tovan has finished the tutorial the barracks are closed, and he is on the map already.
    if (game().quest[tovan] >= 5) {
        become(step.who);
        // This returns before the check at the end, so nothing confirms that quest has moved.
        if (step.route.size() == 0)
            return;
        if (game().energy < game::fightEnergy)
            watchAd("Action1_rest", "AdShowEnergy");
        tap({"Action1_quest", "HandlerLeave"});
    }
    tap(step.route);
    playOut();
    if (game().quest[step.who] <= step.progress)
        throw std::runtime_error(fmt::format("{} is stuck at {}", keyOf(step.who), step.progress));
}

// Each round is a whole trip from the hub: one attack, or the tap that closes the mode once there
// are enough kills. The game's own flag ends the loop, so a hunt that is already over costs
// nothing.
void Autoplayer::hunt(Mode mode, Who hunter, std::initializer_list<std::string_view> route) {
    constexpr game::ByMode<std::string_view> suffixes{{"", "2", "3"}};
    while (game().mode_vuveda[mode]) {
        equip(hunter);
        // Pays for the refreshes below, which stop when fewer than 100 coins are left.
        earn(1500);
        // Still needed after equip, which switches to nobody when all four slots are good enough.
        become(hunter);
        if (game().energy < game::fightEnergy)
            watchAd("Action1_rest", "AdShowEnergy");
        tap({"HandlerLeave"});
        tap(route);
        if (game().kill_vuveda[mode] >= game::killsToEndMode) {
            tap({fmt::format("HandlerMode{}", suffixes[mode])});
        } else {
            tap({fmt::format("HandlerTitan{}", suffixes[mode])});
            const std::string screen = play_.screen();
            while (!play_.canTap(screen + "_attack") && game().money >= 100)
                tap({screen + "_refresh"});
        }
        playOut();
    }
}

// Taps without waiting for the screen to settle. The chance of a restart is drawn before the tap,
// from a generator with a fixed seed, so a run that taps the same way breaks off at the same
// places.
void Autoplayer::tapHastily(std::string_view name) {
    if (std::bernoulli_distribution(restartChance)(random_))
        throw Interrupted{};
    beforeTap(name);
    if (!play_.player().tap(name))
        throw std::runtime_error(fmt::format("{} takes no tap on {}", name, play_.screen()));
    // A cutscene hides the screen that it plays over, so its name is the one that goes into seen_.
    const scene::VideoPlayer* video = play_.player().video();
    seen_.insert(video ? video->name() : play_.screen());
    watch();
}

void Autoplayer::tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        tapHastily(name);
        // Nobody has to sit through a cutscene, and a dialog goes on at once unless it is locked.
        if (!play_.canTap("SkipVideo") && !play_.canTap(play_.screen()))
            play_.player().settle();
    }
}

// Goes along with whatever is on view until it is back on a map or in the hub.
void Autoplayer::playOut() {
    for (std::string screen = play_.screen(); screen != "Action1" && !screen.starts_with("Map");
         screen = play_.screen()) {
        if (screen.starts_with("Fight")) {
            fight();
            continue;
        }
        // Parts 0 to 5 get the answers 4, 3, 6, 1, 2 and 5. This is tried on each screen that is
        // no fight, whether it asks for a choice or not.
        std::size_t part = 0;
        for (const std::size_t answer : {4U, 3U, 6U, 1U, 2U, 5U})
            play_.player().choose(part++, answer);
        // The order is a ranking: the first name that takes a tap wins. The screen's own button
        // comes first, to read a dialog on, and an attack or a result goes before HandlerLeave,
        // which would walk away from it.
        const std::array<std::string, 12> wayOn{screen,
                                                "SkipVideo",
                                                fmt::format("Lang_{}", keyOf(language_)),
                                                game().pello_q1 == 0 ? "Story1_menu1" : "Story1_menu0",
                                                "Game_win",
                                                "Action9_check",
                                                screen + "_attack",
                                                "HandlerResult",
                                                "HandlerLeave",
                                                "Map4",
                                                "Map5",
                                                "Map6"};
        const auto* const found =
            std::ranges::find_if(wayOn, [this](const std::string& name) { return play_.canTap(name); });
        if (found == wayOn.end())
            throw std::runtime_error("no way on from " + screen);
        tap({*found});
    }
}

void Autoplayer::fight() {
    const std::string screen = play_.screen();
    // Twenty rounds of 0.2 seconds are four seconds of play, with up to two hits in each. The hits
    // use tapHastily because tap may settle the screen, which would let the fight run out.
    for (int round = 0; round < 20; ++round) {
        for (const std::string& button : {screen + "Click", screen + "Click2"}) {
            if (play_.canTap(button))
                tapHastily(button);
        }
        play_.session().frame(0.2F);
    }
    play_.player().settle();
    tap({screen + "Result"});
}

// Needs a map or the hub to start from. Where the hub can't be tapped it goes by Map0, or by Map2
// where Map0 is out of reach too, and looks again after each tap.
void Autoplayer::goToHub() {
    while (play_.screen() != "Action1") {
        if (play_.canTap("Action1"))
            tap({"Action1"});
        else
            tap({play_.canTap("Map0") ? "Map0" : "Map2"});
    }
}

void Autoplayer::become(Who who) {
    // Noted before the choice is made, since the character may be open by the time dravo's extra
    // tap is due.
    const bool buying = !game().open[who];
    if (buying)
        earn(characterFund);
    goToHub();
    if (game().played() != who)
        tap({"Action1_choice", slotOf(who)});
    if (buying && who == dravo)
        tap({"Action12_character"});
    // The switch can set off a scene of its own. Callers count on standing in the hub afterwards.
    playOut();
    goToHub();
}

void Autoplayer::unlockTitan(Who titan, int price) {
    if (game().open[titan])
        return;
    goToHub();
    while (game().collection < 3)
        tap({"Action14", "Action14_reward", "Action1"});
    // Each exchange is preceded by earning up to 2000 coins, and the loop looks only at the
    // crystals, so it may end above the price.
    while (game().crystal < price) {
        earn(2000);
        tap({"Action1_shop", "Action1_exchange"});
    }
    tap({"Action1_choice", slotOf(titan), "HandlerClose"});
}

void Autoplayer::equip(Who who) {
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (game().equip[who].at(slot) >= 150)
            continue;
        earn(3000);
        become(who);
        // Slots 0 to 3 buy items 1, 4, 7 and 10. The walk ends outside the hub; the next earn or
        // become finds its own way back.
        tap({"HandlerLeave", "Story0", "Story0", "Story0", "Story0_shop", fmt::format("Story0_item{}", 3 * slot + 1),
             "Story0", "Story0_exit"});
    }
}

void Autoplayer::earn(int coins) {
    goToHub();
    while (game().money < coins)
        watchAd("Action1_shop", "AdShowMoney");
}

void Autoplayer::watchAd(const std::string& panel, std::string_view button) {
    tap({panel});
    // Up to ten steps of ten seconds give an ad 100 seconds to become ready. If it still isn't,
    // the tap below throws.
    for (int patience = 10; patience > 0 && !play_.canTap(button); --patience)
        play_.session().frame(10);
    watch();
    tap({button});
}

void Autoplayer::playCards() {
    goToHub();
    tap({"HandlerLeave", "Story2", "Story2", "Action15", "HideInfo"});
    // Result leads to the next level, so it is tapped after levels 0 and 1 only.
    for (int level = 0; level < 3; ++level) {
        findAllPairs(play_.player());
        play_.player().settle();
        watch();
        if (level < 2)
            tap({"Result"});
    }
    // Reward opens an ad, and ads need time to cool down.
    play_.player().wait(60);
    watch();
    tap({"Reward"});
}

void findAllPairs(tools::Player player) {
    const auto turn = [&](scene::Button* card) {
        player.tap(card->name());
        player.wait(0.45);
        return card->sprite().name;
    };
    // One card for each sticker met without its twin beside it. A sticker found here means that
    // one more tap makes a pair.
    std::map<std::string, scene::Button*> remembered;
    // Takes every button on view for a card, so the board must be the only thing that can be
    // tapped.
    std::vector<scene::Button*> unseen = player.buttons();
    const auto nextUnseen = [&] {
        scene::Button* card = unseen.back();
        unseen.pop_back();
        return card;
    };
    while (!unseen.empty()) {
        scene::Button* first = nextUnseen();
        const std::string sticker = turn(first);
        if (remembered.contains(sticker)) {
            turn(remembered.at(sticker));
            continue;
        }
        // There is a card left to draw: the first one's twin isn't remembered, so it is still
        // among the unseen.
        scene::Button* second = nextUnseen();
        const std::string other = turn(second);
        if (other == sticker)
            continue;
        remembered[sticker] = first;
        player.wait(0.3); // Until the two take taps again.
        // The second card's twin may be known from before. After A and B, then C and A, emplace
        // finds A taken, so the new A and the remembered one are turned up together.
        if (const auto [twin, isNew] = remembered.emplace(other, second); !isNew) {
            turn(second);
            turn(twin->second);
        }
    }
}

} // namespace tests
