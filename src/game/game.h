// The game: its whole state, and every operation that a button or another screen can call.
// The operations are spread over files by subject; each group below names its file.
#pragma once

#include "game/action/action15.h"
#include "game/action/panels.h"
#include "game/ad_placement.h"
#include "game/fight/fights.h"
#include "game/refs.h"
#include "game/save_store.h"
#include "game/story/panels.h"
#include "game/story/script.h"

namespace game {

/// What may come on view after the screen that is on view now, so that it can be drawn while this one is seen.
struct Ahead {
    /// The cutscene that the next tap may start.
    scene::VideoPlayer* film = nullptr;
    std::vector<ScreenId> screens;
};

/// The `Save` that it derives from is the live state, which the rules read. `sv` is what goes to the file.
class Game : public Save {
public:
    Game(platform::Device device, platform::AdService& ads, scene::Tweens& tweens);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Save sv;
    Refs ui;

    // The panel classes. The scene fills in their references and binds their events.
    panel::Action1 action1;
    panel::Choice action5;
    panel::Action8 action8;
    panel::Action12 action12;
    ByHunt<panel::HuntScreen> huntScreen;
    panel::Story0 story0;
    panel::Story1 story1;
    panel::Story2 story2;
    panel::Story6 story6;
    panel::Story12_game story12;
    panel::Fights fights;
    panel::Action15 memorial;

    // State that is not saved.
    ByWho<int> power;
    /// The step of the running dialog; 0 between scenes.
    int next = 0;
    Outcome action_game = Outcome::none;
    /// The coins of the last won hunt, for the reward line.
    int loot = 0;
    int pello_q1 = 0;
    int pello_q2 = 0;

    /// Nothing before the first choice, or if the save names a language that the game does not have.
    std::optional<Language> language() const;
    /// `nobody` if the save names a character that the game does not have.
    Who played() const;
    bool holds(const Conditions& conditions) const;
    /// Without a language these leave the label as it is.
    void write(scene::Label& label, const Text& text) const;
    void write(scene::Label& label, const Text& format, int number) const;
    void write(const Labels& labels, std::span<const Text> texts) const;

    // game.cpp: the device's notices and the choice of language.
    void StartUp();
    void FrameUpdate(float frameTime);
    void SaveOnPause(bool pause);
    void SaveOnQuit();
    void Lang();
    void Lang(Language chosen);
    void Setting(Language chosen);

    // hub.cpp, tasks.cpp and roster.cpp: the hub and its panels.
    void Action1();
    void Action1_equip();
    void Action1_equip2() { play(grid::hub, "_equip2"); }
    void Action1_quest();
    void Action1_quest2() { play(grid::hub, "_quest2"); }
    void Action1_rest();
    void Action1_rest2() { play(grid::hub, "_rest2"); }
    void Action1_shop();
    void Action1_shop2() { play(grid::hub, "_shop2"); }
    void Action1_exchange();
    void Action1_choice();
    void Action1_character(std::size_t slot);
    void Action12();
    void Action12_character();
    void Action14();
    void Action14_reward();
    void HandlerLeave();
    /// Where leaving the hub or a hunt takes the played character: to the map of their own quarter.
    Operation wayOut() const;
    void HandlerClose() { Action1(); }

    // notices.cpp: gift codes, notices and links.
    void Action0();
    void Action0_check();
    void Action5();
    void Action6();
    void Action8() { openScreen(grid::action(8)); }
    void Action13();
    void OpenSite();
    void OpenGame(std::size_t number);

    // ads.cpp: the three placements.
    void AdShowMoney() { AdShow(AdType::money); }
    void AdShowEnergy() { AdShow(AdType::energy); }
    void AdShowMemorial() { AdShow(AdType::memorial); }
    void RewardAdRus();

    // story/dialog.cpp: each call is one step of the chapter or event.
    void Story0() { tell(grid::story(0)); }
    void Story1() { tell(grid::story(1)); }
    void Story2() { tell(grid::story(2)); }
    void Story3() { tell(grid::story(3)); }
    void Story4() { tell(grid::story(4)); }
    void Story5() { tell(grid::story(5)); }
    void Story6() { tell(grid::story(6)); }
    void Story7() { tell(grid::story(7)); }
    void Story8() { tell(grid::story(8)); }
    void Story9() { tell(grid::story(9)); }
    void Story10() { tell(grid::story(10)); }
    void Story11() { tell(grid::story(11)); }
    void Story12() { tell(grid::story(12)); }
    void Story13() { tell(grid::story(13)); }
    void Story14() { tell(grid::story(14)); }
    void Event0() { tell(grid::event(0)); }
    void Event1() { tell(grid::event(1)); }
    void Event2() { tell(grid::event(2)); }
    void Event3() { tell(grid::event(3)); }
    void Event4() { tell(grid::event(4)); }
    void Event5() { tell(grid::event(5)); }
    void Event6() { tell(grid::event(6)); }
    void Event7() { tell(grid::event(7)); }
    void Event8() { tell(grid::event(8)); }
    void Event9() { tell(grid::event(9)); }
    void Event10() { tell(grid::event(10)); }
    void Event11() { tell(grid::event(11)); }
    void Event12() { tell(grid::event(12)); }
    void Story1_menu(int answer);
    void Story2_menu();
    /// The scene that a step of this script would play now, if any.
    const Scene* sceneOf(const Script& script) const;
    /// The scene that a call of this chapter or event would take a step of now; none if the call would do nothing.
    const Scene* answering(ScreenId screen) const;
    /// False for a chapter, an event or a cutscene that would do nothing if this called it now.
    bool answers(Operation call) const;
    /// The chapter or event that the call tells a step of; none for any other call.
    static std::optional<ScreenId> dialogOpenedBy(Operation call);
    /// Opens the screen that comes next, or the hub if that has nothing to show now. A story edited into a state
    /// that play never reaches must not leave the player on a scene that can only start over.
    void goOn(Operation then);

    // story/school.cpp: the exam, and the way into the card game.
    void Action9();
    void Action9_check();
    void Action15();

    // story/maps.cpp
    void Map0();
    void Map1() { openMap(1); }
    void Map2();
    void Map3() { openMap(3); }
    void Map4();
    void Map5();
    void Map6();

    // story/videos.cpp
    void StartVideo();
    void SkipVideo();
    /// Whether this moment of the story has a cutscene.
    bool hasVideo() const;

    // ahead.cpp
    /// What the next tap on the screen on view may open. A guess that misses costs only a drawing.
    Ahead ahead() const;

    // equipment.cpp: the equipment panels, the camp menu and the two shops.
    void Equip();
    void Equip2();
    void Equip3();
    void Story0_training();
    void Story0_shop();
    void Story0_item(std::size_t offer);
    void Story0_menu();
    void Story0_exit();
    void Story6_shop();
    void Story6_item(std::size_t offer);
    void Story6_menu();
    void Story6_exit();

    // fight/story_fights.cpp
    void Fight0();
    void Fight2() { openScreen(grid::fight(2)); }
    void Fight3() { openScreen(grid::fight(3)); }
    void Fight4() { openScreen(grid::fight(4)); }
    void Fight6() { openScreen(grid::fight(6)); }
    void Fight7() { openCounterFight(7); }
    void Fight8() { openScreen(grid::fight(8)); }
    void Fight9() { openCounterFight(9); }
    void Fight10() { openCounterFight(10); }
    void Fight13() { openScreen(grid::fight(13)); }
    void Fight0Result() { winOrLose(0, &Game::StartVideo); }
    void Fight2Result() { winOrRetreat(2, &Game::Map3); }
    void Fight3Result() { winOrLose(3, &Game::StartVideo); }
    void Fight4Result() { winOrLose(4, &Game::StartVideo); }
    void Fight6Result() { winOrRetreat(6, &Game::Map4); }
    void Fight7Result() { winOrRetreat(7, &Game::Map2); }
    void Fight8Result();
    void Fight9Result() { winOrRetreat(9, &Game::Map4); }
    void Fight10Result() { winOrRetreat(10, &Game::Map4); }
    void Fight13Result() { winOrLose(13, &Game::Story0); }

    // fight/hunts.cpp
    void Action2() { openHunt(Hunt::training); }
    void Action3() { openHunt(Hunt::captain); }
    void Action4() { openHunt(Hunt::city); }
    void Action10() { openHunt(Hunt::wall); }
    void Action11() { openHunt(Hunt::headquarters); }
    void Action_random(Hunt hunt);
    void Action_refresh(Hunt hunt);
    void Action_attack(Hunt hunt);
    void Fight11() { openHuntFight(Hunt::training); }
    void Fight1() { openHuntFight(Hunt::captain); }
    void Fight5() { openHuntFight(Hunt::city); }
    void Fight12() { openHuntFight(Hunt::wall); }
    void Fight14() { openHuntFight(Hunt::headquarters); }
    void Fight11Result() { settleHunt(Hunt::training, &Game::Story11); }
    void Fight1Result() { settleHunt(Hunt::captain, &Game::StartVideo); }
    void Fight5Result() { settleHunt(Hunt::city, &Game::Action7); }
    void Fight12Result() { settleHunt(Hunt::wall, &Game::Action7); }
    void Fight14Result() { settleHunt(Hunt::headquarters, &Game::Action7); }
    void Action7();
    void HandlerResult();
    void HandlerTitan();
    void HandlerTitan2();
    void HandlerTitan3();
    void HandlerMode();
    void HandlerMode2();
    void HandlerMode3();

private:
    struct Price {
        int Save::*currency;
        int amount;
    };
    static constexpr Price coins(int amount) { return {&Save::money, amount}; }
    static constexpr Price diamonds(int amount) { return {&Save::crystal, amount}; }

    /// The mirror write: a change that is to be saved goes into the live state and into `sv` together.
    template <class Field, class Value>
    void mirror(Field Save::*field, const Value& value) {
        sv.*field = this->*field = value;
    }
    template <class Family, class Key, class Value>
    void mirror(Family Save::*family, Key key, const Value& value) {
        (sv.*family)[key] = (this->*family)[key] = value;
    }

    // game.cpp
    void openFirstScreen();
    void showCounters();
    int read(const Gauge& gauge) const;
    void look(ScreenId screen) { ui.mainCamera->position = screen.place(); }
    void play(ScreenId screen, std::string_view suffix = {}) { ui.fade(screen).play(screen.name(suffix)); }
    void openScreen(ScreenId screen);
    /// Puts the played character into a portrait, if they are among those that the screen is for.
    void portray(scene::Image& portrait, People shown);
    void earn(Price amount);
    /// Takes the price, or plays the screen's not-enough popup and answers false.
    bool pay(Price price, ScreenId screen, scene::Label& popup);
    bool pay(Price price, ScreenId screen) { return pay(price, screen, *ui.text_lack_action.at(screen.number)); }

    // roster.cpp
    void chooseCharacter(Who who, int price);
    void chooseCaptain();
    void unlockTitan(Who titan, int price);
    bool available(Who who) const;

    // ads.cpp
    void AdShow(AdType type);
    void AdReward(AdType type);
    void runCoolDowns(float frameTime);

    // story/dialog.cpp
    void tell(ScreenId screen);
    static const Script& scriptOf(ScreenId screen);
    /// The line of the scene that the step counter points at.
    std::size_t stepIn(const Scene& scene) const;
    void clearPortraits(ScreenId screen);
    void perform(ScreenId screen, const Scene& scene, std::size_t step);
    void conclude(const Scene& scene);
    void apply(const Effect& effect);

    // story/maps.cpp
    void openMap(std::size_t number);

    // story/videos.cpp and ahead.cpp
    /// The cutscene that the story would play with that character played, those quests and that outcome.
    scene::VideoPlayer* filmAt(Who who, const ByWho<int>& quests, Outcome outcome) const;
    std::optional<ScreenId> screenOnView() const;
    const panel::Script_fight& fightOn(ScreenId screen) const;
    /// The cutscene that a call of that chapter or event would start now, at once or as it ends.
    scene::VideoPlayer* filmOfStep(ScreenId dialog) const;
    /// What the doors of that map lead to.
    void lookPastMap(std::size_t number, Ahead& ahead) const;

    // equipment.cpp
    struct Shop;
    void showEquipment(const EquipmentRefs& panel, People served);
    void openShop(const Shop& shop);
    void leave(const Shop& shop);
    bool buy(const Shop& shop, std::size_t offer);
    void thank(const Shop& shop);
    Shop campShop() const;
    Shop outfitter() const;
    /// Where the way out of the camp's or the outfitter's menu or shelves on that screen leads, if one is on view.
    Operation shopExitOn(ScreenId screen) const;

    // fight/story_fights.cpp and fight/hunts.cpp
    void openCounterFight(std::size_t number);
    void winOrLose(std::size_t fight, Operation then);
    void winOrRetreat(std::size_t fight, Operation map);
    void openHunt(Hunt hunt);
    void openHuntFight(Hunt hunt);
    void settleHunt(Hunt hunt, Operation then);
    void huntOrRest(Operation hunt, Operation rest);
    /// Who sees a titan-slaying mode to its end, and what they go on to.
    struct Handover {
        Who hero;
        Operation then;
    };
    static Handover handoverOf(Mode mode);
    void finishMode(Mode mode);

    platform::Device device_;
    platform::AdService& adService_;
    SaveStore store_;
    EnumArray<AdType, AdPlacement, 3> placements_;
    /// The placement that was tried last.
    std::optional<AdType> adType_;
};

} // namespace game
