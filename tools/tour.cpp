/*
 * Leads a session through the game's screens and calls stop with a name when a picture is ready to
 * be taken. It moves partly by tapping buttons through Player, and partly by setting the game's
 * state directly and calling the operation that opens a screen. The sections share one game and
 * run in a fixed order, each starting from the state and screen the one before it left. A button
 * that cannot be tapped ends the tour with an exception, except for the blows in finish().
 */
#include "tools/tour.h"

#include "tools/player.h"

#include <map>
#include <stdexcept>

namespace tools {
namespace {

using game::Game;
using game::Operation;
using game::Outcome;
using enum game::Who;

class Tour {
public:
    Tour(stage::Session& session, const std::function<void(const std::string&)>& stop)
        : game_(session.game()), player_(session), stop_(stop) {}

    void run(game::Language language) {
        // Expects the session to stand at the language choice, whose buttons are named after the
        // language's key.
        show();
        tap("Lang_" + std::string(keyOf(language)));
        hub();
        aroundTheHub();
        chapters();
        menus();
        events();
        cutscene();
        maps();
        hunts();
        storyFights();
        cardGame();
    }

private:
    // Turns a missed tap into an exception, since going on would report pictures of the wrong
    // screen.
    void tap(const std::string& name) {
        if (!player_.tap(name))
            throw std::runtime_error("the tour cannot tap " + name + " on " + player_.screen());
    }

    // The reported name is the screen's plus the panel's: "_shop" on Action1 gives "Action1_shop".
    void show(const std::string& panel = {}) {
        player_.settle();
        stop_(player_.screen() + panel);
    }

    // Does not settle first, so it can catch a picture that is still moving or soon gone.
    void showAfter(double seconds, const std::string& panel) {
        player_.wait(seconds);
        stop_(player_.screen() + panel);
    }

    // Settles before the tap too, so that the button has come to rest where it can be reached.
    void tapAndShow(const std::string& name, const std::string& panel = {}) {
        player_.settle();
        tap(name);
        show(panel);
    }

    // The popup is reported half a second after the tap, and settling afterwards lets it play out
    // before the next step.
    void showPopup(const std::string& name) {
        tap(name);
        showAfter(0.5, "_lack");
        player_.settle();
    }

    /// Makes that character the played one, at that point of their story and at that step of a scene.
    void be(game::Who who, int progress, int step = 0) {
        // The verdict is reset along with the story, so that an earlier fight's outcome does not
        // carry over into the next screen.
        game_.player = who;
        game_.quest[who] = progress;
        game_.next = step;
        game_.action_game = Outcome::none;
    }

    void open(Operation screen, const std::string& panel = {}) {
        (game_.*screen)();
        show(panel);
    }

    void hub() {
        be(selra, 2);
        game_.money = 1850;
        game_.crystal = 25;
        game_.open[pello] = game_.open[selra] = true;
        game_.equip[selra] = {200, 100, 150, 50};
        open(&Game::Action1);
        // The panel's button opens it, and the same name with a 2 leaves it: Action1_shop, then
        // Action1_shop2.
        for (const std::string panel : {"_equip", "_quest", "_rest", "_shop"}) {
            tapAndShow("Action1" + panel, panel);
            tap("Action1" + panel + "2");
        }
        player_.wait(60); // The ad buttons, once the first minute is out.
        for (const std::string panel : {"_rest", "_shop"}) {
            // The same panels a second time; the longer suffix keeps Action1_shop_ready apart from
            // Action1_shop.
            tapAndShow("Action1" + panel, panel + "_ready");
            tap("Action1" + panel + "2");
        }
        tapAndShow("Action1_choice", "_choice");
        showPopup("Action1_character7");
        tapAndShow("Action1_character6");
        showPopup("Action12_character");
        be(dravo, 1);
        open(&Game::Action1, "_captain");
    }

    void aroundTheHub() {
        // Action14 has to stay last, because the tap after the loop needs it on view.
        for (const Operation screen :
             {&Game::Action0, &Game::Action5, &Game::Action6, &Game::Action8, &Game::Action13, &Game::Action14})
            open(screen);
        tapAndShow("Action14_reward", "_locked");
        game_.AdShowEnergy();
        // Reported before settling, while the result of the call may still be moving.
        showAfter(2, "");
        player_.settle();
        // Back to the amount hub() set, so that later pictures do not depend on what happened
        // here.
        game_.crystal = 25;
    }

    void chapters() {
        struct Moment {
            Operation chapter;
            game::Who who;
            int progress;
        };
        // Set apart because be() changes only the played character. The stories before Story5 run
        // with dravo at 1, and be() then moves him to 2.
        game_.quest[dravo] = 1;
        // Only the first entry names Moment, which is enough to fix the element type for the rest.
        // Story12 is missing here because it is shown in several stages below.
        for (const auto& [chapter, who, progress] : {Moment{&Game::Story0, tovan, 0},
                                                     {&Game::Story1, gorrik, 1},
                                                     {&Game::Story2, pello, 0},
                                                     {&Game::Story3, selra, 2},
                                                     {&Game::Story4, tovan, 6},
                                                     {&Game::Story5, dravo, 2},
                                                     {&Game::Story6, dravo, 2},
                                                     {&Game::Story7, tovan, 7},
                                                     {&Game::Story8, lisset, 1},
                                                     {&Game::Story9, selra, 7},
                                                     {&Game::Story10, pello, 10},
                                                     {&Game::Story11, tovan, 3},
                                                     {&Game::Story13, bretta, 5},
                                                     {&Game::Story14, gorrik, 4}}) {
            be(who, progress);
            open(chapter);
        }
        be(bretta, 3);
        // Called without open(), which would settle first: the opening is reported after one
        // second, the search once all is still.
        game_.Story12();
        showAfter(1, "");
        show("_search");
        tapAndShow("Game_win", "_show");
        tap("Story12");
    }

    void menus() {
        be(pello, 3);
        game_.Story1();
        for (int line = 0; line < 3; ++line)
            tap("Story1");
        show("_menu");
        tap("Story1_menu1");
        // Cleared after the menu tap, so that later screens do not depend on the choice just made.
        game_.pello_q1 = 0;
        be(marrek, 1);
        game_.Story2();
        tapAndShow("Story2", "_menu");
        open(&Game::Action9);
        for (const auto& [name, chapter, who] :
             {std::tuple<std::string, Operation, game::Who>{"Story0", &Game::Story0, selra},
              {"Story6", &Game::Story6, dravo}}) {
            be(who, 2);
            (game_.*chapter)();
            // The first tap moves the scene on and the second brings up the menu. For Story0 the
            // buttons are Story0 twice, then Story0_shop, then Story0_item11.
            tap(name);
            tapAndShow(name, "_menu");
            tapAndShow(name + "_shop", "_shop");
            showPopup(name + "_item11");
        }
    }

    void events() {
        // Needed apart from be(), since hamrik is not the played character in any of these events.
        game_.quest[hamrik] = 3;
        for (const Operation event :
             {&Game::Event0, &Game::Event1, &Game::Event2, &Game::Event3, &Game::Event4, &Game::Event5, &Game::Event6,
              &Game::Event7, &Game::Event8, &Game::Event9, &Game::Event10, &Game::Event11, &Game::Event12}) {
            // tovan plays Event0 at 8; selra plays the rest at 7, but Event3 at 4.
            if (event == &Game::Event0)
                be(tovan, 8);
            else
                be(selra, event == &Game::Event3 ? 4 : 7);
            open(event);
        }
    }

    void cutscene() {
        be(tovan, 8);
        open(&Game::StartVideo);
        tap("SkipVideo");
    }

    void maps() {
        be(selra, 2);
        // Map0 is visited twice, at 2 and at 4, and the suffix keeps the two pictures' names
        // apart.
        open(&Game::Map0, "_graduation");
        be(selra, 4);
        for (const Operation map : {&Game::Map0, &Game::Map1, &Game::Map2, &Game::Map4})
            open(map);
        be(dravo, 1);
        open(&Game::Map3);
        // Prepares the second visit to Map4, which is reported with "_mode" to differ from the
        // plain one.
        game_.mode_vuveda.values.fill(true);
        game_.kill_vuveda = {{3, 7, 10}};
        be(pello, 7);
        open(&Game::Map4, "_mode");
        be(bretta, 5);
        open(&Game::Map5);
        be(lisset, 3);
        open(&Game::Map6);
    }

    // Each outing shows its screen, the popup for lack of money, and then a fight with the given
    // ending.
    void hunts() {
        struct Outing {
            Operation screen;
            game::Who who;
            bool wins;
        };
        for (const auto& [screen, who, wins] : {Outing{&Game::Action2, tovan, true},
                                                {&Game::Action3, dravo, false},
                                                {&Game::Action4, tovan, true},
                                                {&Game::Action10, bretta, false},
                                                {&Game::Action11, gorrik, true}}) {
            be(who, 5);
            // With no money the refresh button must bring up the "_lack" popup that showPopup
            // reports.
            game_.money = 0;
            game_.equip[who] = game_.equip[marrek] = {100, 100, 100, 100};
            player_.settle();
            open(screen);
            // Read after opening, because the buttons carry the screen's name as prefix. The
            // attack tap then leads to a fight screen, whose name fight() reads for itself.
            const std::string name = player_.screen();
            showPopup(name + "_refresh");
            tapAndShow(name + "_attack");
            fight(wins);
        }
        // Set by hand, so that Action7 does not depend on how the last hunt ended.
        game_.action_game = Outcome::win;
        open(&Game::Action7);
    }

    void storyFights() {
        bool wins = true;
        for (const Operation screen : {&Game::Fight0, &Game::Fight2, &Game::Fight3, &Game::Fight4, &Game::Fight6,
                                       &Game::Fight7, &Game::Fight8, &Game::Fight9, &Game::Fight10, &Game::Fight13}) {
            open(screen);
            // exchange hands over the old value and flips it, so wins and losses alternate: Fight0
            // is won, Fight2 lost, Fight3 won. By this Fight7 and Fight9 are lost and Fight10 is
            // won, the opposite of the list below. Adding or moving an entry shifts those
            // verdicts.
            fight(std::exchange(wins, !wins));
        }
        // The counter fights end on their score, which must leave either verdict clear: each is seen the other way too.
        for (const auto& [screen, winning] :
             {std::pair{&Game::Fight7, true}, {&Game::Fight9, true}, {&Game::Fight10, false}}) {
            (game_.*screen)();
            // Only the verdict is reported on this second round; the start and the hit were shown
            // in the first.
            player_.settle();
            tap(player_.screen() + "Click");
            finish(winning);
        }
    }

    // Takes a fight screen that is already open: the first blow starts it, and the picture is
    // taken a tenth of a second later.
    void fight(bool wins) {
        tap(player_.screen() + "Click");
        showAfter(0.1, "_hit");
        finish(wins);
    }

    /// Plays the started fight out, and clears it for the next visit.
    void finish(bool wins) {
        // Kept from before the fight ends, since the number is still needed at the bottom.
        const std::string name = player_.screen();
        // Up to 20 rounds on both buttons. They go through player_.tap, whose false answer is
        // ignored, because either button may be absent. For a loss no blow is struck, and show()
        // just lets time run until nothing moves.
        for (int blow = 0; wins && blow < 20; ++blow) {
            player_.tap(name + "Click");
            player_.tap(name + "Click2");
        }
        show(wins ? "_win" : "_lose");
        // The digits after "Fight" are the index: "Fight13" gives 13. This settle() belongs to the
        // fight, not to the player.
        game_.fights[std::stoul(name.substr(std::string_view("Fight").size()))].settle();
    }

    void cardGame() {
        open(&Game::Action15);
        tapAndShow("HideInfo", "_level0");
        // Six pairs, which means cards 0 to 11.
        winCards(6);
        show("_victory");
        tapAndShow("Result", "_level1");
        // No card is turned on this level; the time simply passes until the result is shown.
        player_.wait(40);
        show("_result");
        // The result is set by hand here, so the next level opens without playing this one.
        game_.memorial.result = true;
        game_.memorial.Result();
        player_.settle();
        tap("Click_item0");
        player_.settle();
        tap("Click_item9");
        // Caught a quarter of a second after the second card, before the table settles.
        showAfter(0.25, "_level2");
        game_.memorial.loot = 1500; // Won, but the player could not collect.
        open(&Game::Action15, "_owed");
        clearCardTable(game_); // The coins were a picture's prop.
    }

    /// Turns up the even cards, two to a turn, then each odd card and its partner: every pair is an even card and an
    /// odd one.
    void winCards(std::size_t pairs) {
        // Turns one card and answers the name of its picture. The 0.45 s wait comes first, so that
        // the sprite read is the face rather than the back.
        const auto turn = [this](std::size_t card) {
            tap("Click_item" + std::to_string(card));
            player_.wait(0.45);
            return game_.memorial.item.at(card)->sprite().name;
        };
        std::map<std::string, std::size_t> evens;
        // Two even cards never match, so these turns only reveal pictures. The number of pairs
        // must be even, or the last even card would stay up alone and upset the turns that follow.
        for (std::size_t card = 0; card < 2 * pairs; card += 2)
            evens[turn(card)] = card;
        // The inner turn runs first and its picture finds the partner: if card 1 shows what card 4
        // showed, card 4 is turned next and the pair is complete. at() throws if no even card had
        // that picture.
        for (std::size_t card = 1; card < 2 * pairs; card += 2)
            turn(evens.at(turn(card)));
        player_.settle();
    }

    Game& game_;
    Player player_;
    // Only a reference: the callback must outlive the Tour, as it does within tour().
    const std::function<void(const std::string&)>& stop_;
};

} // namespace

// The game keeps the money, quests and equipment the tour gave it, so the session should not be
// one whose progress matters.
void tour(stage::Session& session, game::Language language, const std::function<void(const std::string&)>& stop) {
    Tour(session, stop).run(language);
}

// The result and the loot are cleared before StartUp(), so that it starts without an old win or
// coins still owed.
void clearCardTable(game::Game& game) {
    game.memorial.result = false;
    game.memorial.loot = 0;
    game.memorial.StartUp();
}

} // namespace tools
