// Start-up, the frame, saving, and the small tools that every screen's operations share.
#include "game/game.h"

#include <numeric>

namespace game {
namespace {

using platform::AdFormat;

constexpr AdPlacement::Units coinUnits{AdFormat::interstitial, 0, 0};
constexpr AdPlacement::Units energyUnits{AdFormat::rewarded, 7, 7};
/// The card game's own units serve only its first ads; it reloads from the energy placement's.
constexpr AdPlacement::Units cardUnits{AdFormat::rewarded, 14, 7};

// The 10 is part of the text and does not follow killsToEndMode, so a change to that constant has
// to be repeated in these four strings.
constexpr Text killCount{"Убито титанов: {0}/10", "Vuveda killed: {0}/10", "Titãs mortos: {0}/10",
                         "Titanes muertos: {0}/10"};
constexpr Text endMode{"Завершить режим", "End the mode", "Modo de término", "Modo final"};
constexpr Text lackOfCoins{"Недостаточно монет!", "Not enough coins!", "Moedas não suficientes!",
                           "¡Insuficientes monedas!"};
constexpr Text lackOfDiamonds{"Недостаточно алмазов!", "Not enough diamonds!", "Diamantes não suficientes!",
                              "¡Insuficientes diamantes!"};

} // namespace

// The ad service is kept by reference and must outlive the game.
Game::Game(platform::Device device, platform::AdService& ads, scene::Tweens& tweens)
    : action8(device.network), story12(*this), fights(device.random), memorial(*this, tweens, device.random),
      device_(device), adService_(ads), store_(device.storage, device.log),
      placements_{{{{ads, device.log, coinUnits}, {ads, device.log, energyUnits}, {ads, device.log, cardUnits}}}} {}

void Game::StartUp() {
    adService_.deliverOnMainThread();
    // The callback captures this, so the game must still exist when the service reports that it is
    // ready. Ads are requested only from there.
    adService_.initialize([this] {
        for (AdPlacement& placement : placements_.values)
            placement.loadAll();
    });
    memorial.StartUp();
    // Fills sv first and then copies it into the live Save base, so both states start out equal.
    // Without a loadable save, both get the defaults of Save{}.
    static_cast<Save&>(*this) = sv = store_.load().value_or(Save{});
    openFirstScreen();
}

// Chooses the screen from the saved progress, testing the language first. For tovan, quest 0 opens
// Story0, quests 1 to 4 open Map0, and 5 or a negative value opens the hub.
void Game::openFirstScreen() {
    const bool inTutorial = played() == Who::tovan && quest[Who::tovan] >= 0 && quest[Who::tovan] <= 4;
    // A language that the game does not have is as good as none: every text would stay blank.
    if (!language())
        Lang();
    else if (played() == Who::dravo && quest[Who::dravo] == 0)
        Story4();
    else if (inTutorial && quest[Who::tovan] == 0)
        Story0();
    else if (inTutorial)
        Map0();
    else
        Action1();
}

void Game::FrameUpdate(float frameTime) {
    // Power is derived from the equipment anew on each frame and is not saved, so changing equip
    // is enough to update it. The sum runs in 64 bits and is narrowed afterwards, so large values
    // cannot overflow an int on the way.
    for (const Who who : characters)
        power[who] = saturated(std::accumulate(equip[who].begin(), equip[who].end(), std::int64_t{0}));
    showCounters();
    // Cooldowns stand still until a language has been chosen.
    if (language())
        runCoolDowns(frameTime);
    for (AdPlacement& placement : placements_.values)
        placement.FrameUpdate(frameTime);

    action8.FrameUpdate(frameTime);
    story12.FrameUpdate(frameTime);
    memorial.FrameUpdate(frameTime);
    for (const auto& [number, fight] : fights.counter)
        fight.FrameUpdate();
}

void Game::showCounters() {
    const auto printAll = [](const Labels& labels, int balance) {
        for (scene::Label* label : labels)
            print(*label, "{0}", balance);
    };
    // Balances are bare numbers, so they are printed even before there is a language. The mode
    // lines below need one.
    printAll(ui.text_money, money);
    printAll(ui.text_energy, energy);
    printAll(ui.text_crystal, crystal);
    if (!language())
        return;
    for (const Mode mode : modes) {
        // The same test picks the caption and enables the button, so a mode can be ended from here
        // only while its caption says so.
        const bool done = kill_vuveda[mode] >= killsToEndMode;
        write(*ui.mode_map[mode].text, done ? endMode : killCount, kill_vuveda[mode]);
        ui.mode_map[mode].button->setEnabled(done);
    }
}

// Writes sv, not the live state: a change made without mirror is missing from the file. Resuming
// writes nothing.
void Game::SaveOnPause(bool pause) {
    if (pause)
        store_.write(sv);
}

void Game::SaveOnQuit() {
    store_.write(sv);
}

void Game::Lang() {
    ui.mainCamera->position = grid::languagePlace;
}

void Game::Lang(Language chosen) {
    // Stored before going on, because openFirstScreen would return to the language screen and
    // Story0's texts would stay unwritten.
    mirror(&Save::lang, chosen);
    if (cadets.contains(played()))
        Story0();
    else
        openFirstScreen(); // A damaged save can lose its language; the training field has no scene for the captain.
}

void Game::Setting(Language chosen) {
    mirror(&Save::lang, chosen);
    // Reopening the hub rewrites its button texts in the new language.
    Action1();
}

// The saved field is a variant that may hold something other than a Language. Such a value counts
// as no choice and stays in place until a new choice overwrites it.
std::optional<Language> Game::language() const {
    const Language* known = std::get_if<Language>(&lang);
    return known ? std::optional(*known) : std::nullopt;
}

Who Game::played() const {
    const Who* known = std::get_if<Who>(&player);
    return known ? *known : Who::nobody;
}

// An empty list of conditions holds.
bool Game::holds(const Conditions& conditions) const {
    return std::ranges::all_of(conditions,
                               [this](const Condition& condition) { return condition.admits(read(condition.gauge)); });
}

// Turns whatever a condition asks about into an int, so that one comparison serves them all. Flags
// become 0 or 1 and enums their underlying value; a missing language reads as English.
int Game::read(const Gauge& gauge) const {
    switch (gauge.kind) {
    case Gauge::Kind::nothing:
        break;
    case Gauge::Kind::quest:
        return quest[gauge.who];
    case Gauge::Kind::unlocked:
        return open[gauge.who] ? 1 : 0;
    case Gauge::Kind::energy:
        return energy;
    case Gauge::Kind::kills:
        return kill_vuveda[gauge.mode];
    case Gauge::Kind::outcome:
        return static_cast<int>(action_game);
    case Gauge::Kind::search:
        return static_cast<int>(story12.result);
    case Gauge::Kind::firstAnswer:
        return pello_q1;
    case Gauge::Kind::secondAnswer:
        return pello_q2;
    case Gauge::Kind::language:
        return static_cast<int>(language().value_or(Language::eng));
    }
    // Reached by the gauge kind nothing, which therefore reads as 0.
    return 0;
}

void Game::write(scene::Label& label, const Text& text) const {
    if (const auto chosen = language())
        label.setText(text[*chosen]);
}

void Game::write(scene::Label& label, const Text& format, int number) const {
    if (const auto chosen = language())
        print(label, format[*chosen], number);
}

// Pairs texts with labels by index. There must be at least as many labels as texts; surplus labels
// keep what they show.
void Game::write(const Labels& labels, std::span<const Text> texts) const {
    for (std::size_t index = 0; index < texts.size(); ++index)
        write(*labels.at(index), texts[index]);
}

void Game::openScreen(ScreenId screen) {
    look(screen);
    play(screen);
}

// For a character outside the given set, the portrait keeps its present sprite.
void Game::portray(scene::Image& portrait, People shown) {
    if (shown.contains(played()))
        portrait.setSprite(ui.sprite(played(), Pose::speaking));
}

// A negative amount takes away, which is how pay charges. The new balance goes to the live state
// and to sv.
void Game::earn(Price amount) {
    mirror(amount.currency, plus(this->*amount.currency, amount.amount));
}

bool Game::pay(Price price, ScreenId screen, scene::Label& popup) {
    // The popup text is written before the balance is checked, so it is ready when the clip below
    // shows it.
    write(popup, price.currency == &Save::money ? lackOfCoins : lackOfDiamonds);
    // A balance equal to the price is enough: with a price of 2000, 1999 coins are refused and
    // 2000 leave 0.
    if (this->*price.currency < price.amount) {
        play(screen, "_lack");
        return false;
    }
    earn({price.currency, -price.amount});
    return true;
}

} // namespace game
