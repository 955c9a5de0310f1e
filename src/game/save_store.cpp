/*
 * Loads and writes the save file, and puts a faulty one aside under a free name before the game
 * can replace it. load has to run before the first write, because only load finds out whether the
 * file on the device must be protected.
 */
#include "game/save_store.h"

#include <fmt/format.h>

namespace game {

SaveStore::SaveStore(platform::Storage& storage, platform::Log& log)
    : storage_(storage), log_(log), path_(storage.dataFolder() / "SaveGame.json") {}

std::optional<Save> SaveStore::load() {
    if (!storage_.exists(path_))
        return std::nullopt;
    const auto text = storage_.read(path_);
    const auto parsed = text ? fromJson(*text) : std::nullopt;
    if (parsed && !parsed->damaged)
        return parsed->save;

    // A save that is usable in part stays in place too, in case the game ends before it is written again.
    const Path kept = unusedName();
    // A partly usable file is copied and an unreadable one is moved. If that fails, write refuses
    // from then on.
    writeProtected_ = !(parsed ? storage_.copy(path_, kept) : storage_.rename(path_, kept));
    log_.error(fmt::format("{} {}; {}", path_.string(), parsed ? "holds faulty values" : "cannot be read",
                           writeProtected_ ? "it could not be kept, so it will not be overwritten"
                                           : "it is kept as " + kept.filename().string()));
    return parsed ? std::optional(parsed->save) : std::nullopt;
}

void SaveStore::write(const Save& save) {
    const auto failure =
        writeProtected_ ? "it is the only copy of a faulty save" : storage_.replace(path_, toJson(save));
    if (failure)
        log_.error(fmt::format("The game was not saved to {}: {}", path_.string(), *failure));
}

SaveStore::Path SaveStore::unusedName() const {
    // Takes the first free number: with damaged-1 and damaged-2 present the name is
    // SaveGame.damaged-3.json, so earlier copies survive.
    for (int number = 1;; ++number) {
        Path name = path_.parent_path() / fmt::format("SaveGame.damaged-{}.json", number);
        if (!storage_.exists(name))
            return name;
    }
}

} // namespace game
