/*
 * Runs the fights by counting hits or taps against a countdown clip and showing the closing clip
 * at the end. A target fight moves its target and restarts the clip on each hit until the goal is
 * reached; a counter fight collects taps on its buttons under a single clip. Each fight keeps its
 * count until `settle` reads the result and clears it, so the caller must settle one fight before
 * the next starts. `Fights` builds both kinds from the tables and finds them by number.
 */
#include "game/fight/fights.h"

namespace game::panel {
namespace {

// The entries without a goal are the hunts, whose goal and countdown come from the two tables by
// size below.
constexpr TargetFight::Rules targetFights[] = {
    {.number = 0, .goal = 4},
    {.number = 1},
    {.number = 2, .goal = 6},
    {.number = 3, .goal = 8, .area = {.left = -580, .right = -150, .bottom = -300, .top = 300}},
    {.number = 4, .goal = 6},
    {.number = 5},
    {.number = 6, .goal = 6},
    {.number = 8, .goal = 8},
    {.number = 11},
    {.number = 12, .area = {.right = 240}},
    {.number = 13, .goal = 8, .countdown = "_1c", .area = {.left = -240, .right = 240, .bottom = -290, .top = 60}},
    {.number = 14},
};
constexpr std::size_t counterFights[] = {7, 9, 10};

constexpr BySize<int> huntGoal{{4, 6, 8}};
constexpr BySize<const char*> huntCountdown{{"_1a", "_1b", "_1c"}};

/// The tutorial's second target stays clear of the instructions, which then leave the screen.
constexpr TargetFight::Area besideTutorial{.right = 130};
constexpr scene::Vec2 tutorialParked{900, 0};

/// Shared evenly between the buttons of a counter fight.
constexpr int tapsToWin = 20;

} // namespace

// The result has to be read first, since both kinds work it out from the counters that are cleared
// next.
bool Script_fight::settle() {
    const bool victory = won();
    resetCounters();
    return victory;
}

void Script_fight::end() const {
    object_close->show();
    fade_fight->play(clip("_2"));
}

TargetFight::TargetFight(const Rules& rules, platform::Random& random)
    : Script_fight(grid::fight(rules.number)), rules_(rules), random_(random) {}

void TargetFight::FightStart() {
    object_fight->show();
    object_close->hide();
    if (object_tutorial)
        object_tutorial->show();
    // A hunt won earlier has left the winner's portrait showing.
    if (isHunt())
        Character();
}

// With a goal of 4, the first three hits restart the countdown and the fourth ends the fight. The
// count then stays at 4, which is how `won` knows of the victory.
void TargetFight::FightClick() {
    // This must come before the count goes up, because the clip's name depends on it. In the
    // tutorial the first hit stops "_1" and starts "_0", and the second stops "_0" and starts
    // "_1".
    fade_fight->stop(countdown());
    ++aim_;
    if (aim_ == goal()) {
        object_fight->hide();
        if (isHunt())
            object_character->show();
        end();
        return;
    }
    // Playing completes the opening clip, which poses the target, so the target moves afterwards. The lesson leaves
    // first, so that the new place need not keep clear of it.
    fade_fight->play(countdown());
    if (object_tutorial && !teaching()) {
        Tutorial();
        object_tutorial->moveTo(tutorialParked);
    }
    moveTarget();
}

void TargetFight::FightStop() {
    // Running out of time loses whatever was hit before: `won` asks only whether the count is
    // other than 0.
    aim_ = 0;
    object_fight->hide();
    end();
}

int TargetFight::goal() const {
    return isHunt() ? huntGoal[size()] : rules_.goal;
}

std::string TargetFight::countdown() const {
    if (teaching())
        return clip("_0");
    return clip(isHunt() ? huntCountdown[size()] : rules_.countdown);
}

const TargetFight::Area& TargetFight::area() const {
    return teaching() ? besideTutorial : rules_.area;
}

void TargetFight::moveTarget() {
    const Area& area = this->area();
    const int x_aim = random_.range(area.left, area.right);
    const int y_aim = random_.range(area.bottom, area.top);
    placeTarget({static_cast<float>(x_aim), static_cast<float>(y_aim)});
}

void TargetFight::placeTarget(scene::Vec2 place) {
    object_fight->moveTo(place);
    if (targetPlaced)
        targetPlaced(place);
}

void CounterFight::FrameUpdate() const {
    for (const Counter& counter : counters)
        print(*counter.text_aim, counters.size() == 1 ? "{0}/20" : "{0}/10", counter.aim);
}

void CounterFight::FightStart() {
    for (const Counter& counter : counters)
        counter.object_fight->show();
    object_close->hide();
}

void CounterFight::FightClick(std::size_t button) {
    // Looked up before the tap is counted. Afterwards no tap would find all counters at 0, and the
    // countdown would never start.
    const bool first = std::ranges::all_of(counters, [](const Counter& counter) { return counter.aim == 0; });
    int& aim = counters.at(button).aim;
    aim = plus(aim, 1);
    if (first)
        fade_fight->play(clip("_1"));
}

void CounterFight::FightStop() {
    for (const Counter& counter : counters)
        counter.object_fight->hide();
    end();
}

bool CounterFight::won() const {
    // One button needs 20 taps and two need 10 each, the figures that `FrameUpdate` prints.
    const int goal = tapsToWin / static_cast<int>(counters.size());
    return std::ranges::all_of(counters, [&](const Counter& counter) { return counter.aim >= goal; });
}

void CounterFight::resetCounters() {
    for (Counter& counter : counters)
        counter.aim = 0;
}

Fights::Fights(platform::Random& random) {
    for (const TargetFight::Rules& rules : targetFights)
        target.try_emplace(rules.number, rules, random);
    for (const std::size_t number : counterFights)
        counter.try_emplace(number, grid::fight(number));
}

// A number that belongs to neither kind makes `at` throw.
Script_fight& Fights::operator[](std::size_t number) {
    if (const auto found = counter.find(number); found != counter.end())
        return found->second;
    return target.at(number);
}

} // namespace game::panel
