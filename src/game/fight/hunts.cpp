// The five titan hunts: the roll, the screen, the fight and its pay, and the map buttons of the three slaying modes.
#include "game/captions.h"
#include "game/game.h"

#include <fmt/format.h>

namespace game {
namespace {

using enum Who;

// The price is also written out in `changeEnemy`, which must change with it.
constexpr int changeOfEnemyPrice = 100;
// Above this a titan has no size. `powerLine` and `marreksPowerLine` spell out the same 800.
constexpr int highestPower = 800;
constexpr BySize<int> rewards{{500, 700, 900}};

constexpr BySize<Text> titanTitles{{{
    {"Малый титан", "Lesser titan", "Titã pequeno", "Titán pequeño"},
    {"Средний титан", "Medium titan", "Titã médio", "Titán medio"},
    {"Большой титан", "Large titan", "Titã grande", "Titán grande"},
}}};
constexpr BySize<Text> dummyTitles{{{
    {"Манекен малого титана", "Lesser titan dummy", "Manequim titã pequeno", "Maniquí titán pequeño"},
    {"Манекен среднего титана", "Medium titan dummy", "Manequim titã médio", "Maniquí titán medio"},
    {"Манекен большого титана", "Large titan dummy", "Manequim titã grande", "Maniquí titán grande"},
}}};
constexpr Text requiredLine{"\n\nТребуемый персонаж:\n{0}", "\n\nRequired character:\n{0}",
                            "\n\nPersonagem requerido:\n{0}", "\n\nPersonaje requerido:\n{0}"};
constexpr Text powerLine{"\n\nТребуемая мощь персонажа: {0} - 800", "\n\nRequired character power: {0} - 800",
                         "\n\nPoder de personagem necessário: {0} - 800",
                         "\n\nPoder de personaje requerido: {0} - 800"};
constexpr Text marreksPowerLine{"\n\nТребуемая мощь персонажа Маррек Оствалл: {0} - 800",
                                "\n\nRequired character power Marrek Ostvall: {0} - 800",
                                "\n\nPoder de personagem necessário\nMarrek Ostvall: {0} - 800",
                                "\n\nPoder de personaje requerido Marrek Ostvall: {0} - 800"};
constexpr Text rewardLine{"\n\nНаграда: {0} монет", "\n\nReward: {0} coins", "\n\nPrêmio: {0} moedas",
                          "\n\nPremiar: {0} monedas"};
constexpr Text attack{"Напасть", "Attack", "Ataque", "Atacar"};
constexpr Text cannotAttack{"(Требования не выполнены)", "(Requirements not met)", "(Requisitos não atendidos)",
                            "(Requisitos no cumplidos)"};
constexpr Text changeEnemy{"Сменить противника\n(100 монет)", "Change enemy\n(100 coins)",
                           "Mudar oponente\n(100 moedas)", "Cambiar oponente\n(100 monedas)"};

// In these lists the order is part of the save, which keeps a position and not a name. Moving an
// entry would change whom a saved hunt requires. The order of `cityHunters` is also that of the
// city's titan pictures.
constexpr Who trainees[] = {tovan, pello, selra, bretta, tamsk, marrek, gorrik, lisset, hamrik};
constexpr Who captainAlone[] = {dravo};
constexpr Who cityHunters[] = {tovan, pello, selra};
// Marrek is missing because he is never the one required at the wall; `openHunt` tests his power
// separately.
constexpr Who wallHunters[] = {bretta, tamsk};
constexpr Who headquartersHunters[] = {gorrik, lisset, hamrik};

// One hunt from roll to fight. `screen` numbers its action screen, and `fight` is its key in
// `fights.target`, which must hold a fight of that number.
struct HuntRules {
    std::size_t screen;
    std::size_t fight;
    Operation openFight;
    /// Who may be required. The save holds an index into this.
    std::span<const Who> candidates;
    People portrayed;
    /// The range of a rolled titan's power, the upper bound excluded.
    int weakest;
    int powerBound;
    /// How large the fight draws each size; 0 for a size that the hunt does not have.
    BySize<float> scale;
};

// In the order of `Hunt`. Powers from 100 up to 599 give small or medium titans, those from 400 up
// to 799 medium or large ones. That is why the last two hunts can have 0 for the small size.
constexpr ByHunt<HuntRules> huntRules{{{
    {2, 11, &Game::Fight11, trainees, cadets, 100, 600, {{0.8F, 1.0F, 1.2F}}},
    {3, 1, &Game::Fight1, captainAlone, {dravo}, 100, 600, {{0.8F, 0.9F, 1.0F}}},
    {4, 5, &Game::Fight5, cityHunters, cadets, 400, 800, {{0.8F, 0.9F, 1.0F}}},
    {10,
     12,
     &Game::Fight12,
     wallHunters,
     {tovan, pello, selra, bretta, tamsk, marrek, hamrik},
     400,
     800,
     {{0, 0.8F, 0.9F}}},
    {11, 14, &Game::Fight14, headquartersHunters, headquartersSquad, 400, 800, {{0, 0.8F, 0.9F}}},
}}};

/// Who shares a pair of result pictures, in the order of those pictures, and the chapter that tells their result.
struct Hunters {
    People who;
    Operation chapter;
};

// A group's position picks its pictures, two to a group: bretta and tamsk, at index 3, have
// pictures 6 and 7.
constexpr std::array<Hunters, 5> hunters{{
    {{tovan}, &Game::Story8},
    {{pello}, &Game::Story8},
    {{selra}, &Game::Story8},
    {{bretta, tamsk}, &Game::Story13},
    {headquartersSquad, &Game::Story14},
}};

// Nothing for those who belong to no group, such as dravo and marrek. Callers then leave the
// picture and the chapter alone.
std::optional<std::size_t> huntersOf(Who who) {
    const auto* const found =
        std::ranges::find_if(hunters, [&](const Hunters& group) { return group.who.contains(who); });
    if (found == hunters.end())
        return std::nullopt;
    return found - hunters.begin();
}

// 399 is small, 400 and 599 are medium, 600 and 800 are large, and 801 has no size.
std::optional<Size> sizeOf(int titanPower) {
    if (titanPower > highestPower)
        return std::nullopt;
    if (titanPower >= 600)
        return Size::large;
    return titanPower >= 400 ? Size::medium : Size::small;
}

// The format is picked by language while the game runs, so it cannot be checked during the build
// and needs `fmt::runtime`. Each line brings its own leading blank line, which lets the wall add
// one more without further care.
std::string describe(Hunt hunt, Who required, int titanPower, Size size, Language language) {
    const auto line = [&](const Text& format, auto value) {
        return fmt::format(fmt::runtime(format[language]), value);
    };
    std::string text((hunt == Hunt::training ? dummyTitles : titanTitles)[size][language]);
    text += line(requiredLine, nameOf(required)[language]);
    text += line(powerLine, titanPower);
    if (hunt == Hunt::wall)
        text += line(marreksPowerLine, titanPower);
    return text + line(rewardLine, rewards[size]);
}

} // namespace

// Rolls the required character and the titan's power into the save; `openHunt` only reads them.
void Game::Action_random(Hunt hunt) {
    const HuntRules& rules = huntRules[hunt];
    std::vector<int> randCharacter;
    for (std::size_t index = 0; index < rules.candidates.size(); ++index) {
        // Only the training ground spares the player a character that is not theirs yet.
        if (hunt != Hunt::training || open[rules.candidates[index]])
            randCharacter.push_back(static_cast<int>(index));
    }
    // With no candidate left there is nothing to draw from, so the former requirement stays and
    // only the power is rolled anew.
    if (!randCharacter.empty())
        mirror(&Save::randTitan, hunt, randCharacter.at(device_.random.freshIndex(randCharacter.size())));
    mirror(&Save::randTitanPower, hunt, device_.random.range(rules.weakest, rules.powerBound));
}

void Game::Action_refresh(Hunt hunt) {
    // Payment comes first, so a player who cannot pay keeps the present titan.
    if (!pay(coins(changeOfEnemyPrice), grid::action(huntRules[hunt].screen)))
        return;
    Action_random(hunt);
    openHunt(hunt);
}

void Game::openHunt(Hunt hunt) {
    const HuntRules& rules = huntRules[hunt];
    portray(*ui.character_action.at(rules.screen), rules.portrayed);
    // A negative number from the save becomes a huge one here, so the single comparison below
    // catches both ends.
    const auto index = static_cast<std::size_t>(randTitan[hunt]);
    const bool rolled = index < rules.candidates.size();
    if (rolled && hunt == Hunt::city)
        ui.image_action.at(rules.screen).at(0)->setSprite(ui.sprite_titan.at(index));

    // Without a language or a usable roll the labels and the button stay as they were, but the
    // screen opens all the same.
    if (const auto chosen = language(); rolled && chosen) {
        const Who required = rules.candidates[index];
        const int titanPower = randTitanPower[hunt];
        // At the wall marrek draws the titan off, so he has to be a match for it too.
        const bool ready = played() == required && power[required] >= titanPower &&
                           (hunt != Hunt::wall || power[marrek] >= titanPower);
        const Labels& labels = ui.text_action.at(rules.screen);
        write(*labels.at(0), ready ? attack : cannotAttack);
        write(*labels.at(1), changeEnemy);
        // A power beyond the highest has no size to describe, so the old description is left
        // standing.
        if (const auto size = sizeOf(titanPower))
            labels.at(2)->setText(describe(hunt, required, titanPower, *size, *chosen));
        write(*labels.at(3), caption::leave);
        ui.button_action.at(rules.screen)->setEnabled(ready);
    }
    openScreen(grid::action(rules.screen));
}

void Game::Action_attack(Hunt hunt) {
    const HuntRules& rules = huntRules[hunt];
    // A size that this hunt does not draw is not passed on. The fight then keeps the titan it had,
    // or counts as medium if it never had one.
    if (const auto size = sizeOf(randTitanPower[hunt]); size && rules.scale[*size] > 0)
        fights.target.at(rules.fight).titan = size;
    (this->*rules.openFight)();
}

void Game::openHuntFight(Hunt hunt) {
    const HuntRules& rules = huntRules[hunt];
    scene::Image& titan = *ui.image_fight_titan.at(rules.fight);
    // Somebody who is no candidate of this hunt gets the pictures already in place.
    if (const auto hunter = std::ranges::find(rules.candidates, played()); hunter != rules.candidates.end()) {
        ui.image_fight_character.at(rules.fight)->setSprite(ui.sprite_character[played()]);
        // The hunter's position among the candidates doubles as the number of the titan's picture,
        // the same numbering that `openHunt` uses.
        if (hunt == Hunt::city)
            titan.setSprite(ui.sprite_titan.at(static_cast<std::size_t>(hunter - rules.candidates.begin())));
    }
    // The size is the one that `Action_attack` stored in the fight, so the attack has to come
    // before this.
    titan.set(scene::Property::scale, rules.scale[fights.target.at(rules.fight).size()]);
    openScreen(grid::fight(rules.fight));
}

// The energy is spent on a defeat too. The reward goes by the fight's own size: a large titan pays
// 900.
void Game::settleHunt(Hunt hunt, Operation then) {
    mirror(&Save::energy, plus(energy, -fightEnergy));
    // `won` leaves the counters alone, unlike `settle`, so the result can still be read when
    // `winOrLose` is called.
    if (const panel::TargetFight& fight = fights.target.at(huntRules[hunt].fight); fight.won()) {
        loot = rewards[fight.size()];
        earn(coins(loot));
        // Only a beaten titan is replaced. After a defeat the same one waits for another attempt.
        Action_random(hunt);
    }
    winOrLose(huntRules[hunt].fight, then);
}

void Game::Action7() {
    // The victory comes first in each pair. A defeat of pello, at index 1, shows picture 2 * 1 + 1
    // = 3. With no outcome yet, the picture is not touched.
    if (const auto group = huntersOf(played()); group && action_game != Outcome::none)
        ui.image_action[7].at(0)->setSprite(ui.sprite_action7.at(2 * *group + (action_game == Outcome::win ? 0 : 1)));
    openScreen(grid::action(7));
}

void Game::HandlerResult() {
    if (const auto group = huntersOf(played()))
        goOn(hunters.at(*group).chapter);
}

// Too little energy for a fight sends the player to the chapter given as `rest` instead of the
// hunt.
void Game::huntOrRest(Operation hunt, Operation rest) {
    goOn(energy >= fightEnergy ? hunt : rest);
}

void Game::HandlerTitan() {
    // This has to be tested before the squad, to which tovan also belongs. At this point of his
    // story he goes straight to fight 4, whatever his energy.
    if (played() == tovan && quest[tovan] == 10)
        Fight4();
    else if (citySquad.contains(played()))
        huntOrRest(&Game::Action4, &Game::Story8);
    else
        Action4(); // Anybody may look; none of the others is ever asked to attack.
}

void Game::HandlerTitan2() {
    huntOrRest(&Game::Action10, &Game::Story13);
}

void Game::HandlerTitan3() {
    huntOrRest(&Game::Action11, &Game::Story14);
}

// A finale borrows its hero. The loan is not saved, so a restart returns to the character whom the player chose.

Game::Handover Game::handoverOf(Mode mode) {
    // In the order of `Mode`: who takes over once the mode is finished, and what follows.
    constexpr ByMode<Handover> handovers{{{
        {selra, &Game::StartVideo},
        {marrek, &Game::Story13},
        {gorrik, &Game::Story14},
    }}};
    return handovers[mode];
}

void Game::finishMode(Mode mode) {
    const Handover handover = handoverOf(mode);
    // The hero takes over before `then` is passed on, so that what follows finds the hero as the
    // player.
    player = handover.hero;
    goOn(handover.then);
}

void Game::HandlerMode() {
    finishMode(Mode::city);
}

void Game::HandlerMode2() {
    finishMode(Mode::wall);
}

void Game::HandlerMode3() {
    quest[gorrik] = 4; // Gorrik's story takes up where his finale begins.
    finishMode(Mode::headquarters);
}

} // namespace game
