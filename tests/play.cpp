/*
 * Launches the game over the sandbox's in-memory storage and drives it by the names of its
 * buttons. The session is built from the device that the sandbox gives, so the sandbox comes first
 * and outlives each launch. Launches and taps through here end with a settle, so the next look at
 * the screen finds it at rest.
 */
#include "tests/play.h"

namespace tests {

Save saveAs(game::Who who, int progress) {
    Save save;
    save.lang = Language::eng;
    save.player = who;
    save.open[who] = true;
    save.quest[who] = progress;
    return save;
}

Play::Play(const std::optional<Save>& save, unsigned seed, bool adsInStock)
    : sandbox(save, seed), adsInStock_(adsInStock) {
    session_.emplace(sandbox.device(), adsInStock_);
    player().settle();
}

Play::Play(std::string_view saveFile, unsigned seed) : sandbox(std::nullopt, seed), adsInStock_(true) {
    sandbox.storage.files[tools::Sandbox::saveFile] = saveFile;
    session_.emplace(sandbox.device(), adsInStock_);
    player().settle();
}

bool Play::shows(std::string_view text) {
    return std::ranges::count(player().texts(), text) > 0;
}

bool Play::showsPicture(std::string_view name) {
    return std::ranges::count(player().pictures(), name) > 0;
}

void Play::tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (!player().tap(name))
            throw std::runtime_error(std::string(name) + " takes no tap on " + screen());
        player().settle();
    }
}

int Play::readOn() {
    constexpr int longestScene = 40;
    const std::string dialog = screen();
    int taps = 0;
    for (; screen() == dialog && canTap(dialog); ++taps) {
        // Checked before the tap: 41 taps go through, and the throw stands in for the 42nd.
        if (taps > longestScene)
            throw std::runtime_error(dialog + " never ends");
        tap(dialog);
    }
    return taps;
}

Save Play::saved() {
    // Only the game's part of a pause: a look at the save is no time away for the finger.
    session_->game().SaveOnPause(true);
    session_->game().SaveOnPause(false);
    return game::fromJson(sandbox.storage.files.at(tools::Sandbox::saveFile)).value().save;
}

void Play::restart() {
    // Quitting writes the save, so it must come before emplace, which destroys the old session and
    // launches from the file.
    session_->quit();
    session_.emplace(sandbox.device(), adsInStock_);
    player().settle();
}

} // namespace tests
