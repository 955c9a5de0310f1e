// The save file on the device. Whatever is wrong with it, the player's file is never destroyed.
#pragma once

#include "game/save.h"
#include "platform/device.h"

namespace game {

class SaveStore {
public:
    SaveStore(platform::Storage& storage, platform::Log& log);

    /// Nothing if there is no file, or none that can be used. A faulty file is first kept beside the save.
    std::optional<Save> load();
    void write(const Save& save);

private:
    using Path = platform::Storage::Path;

    Path unusedName() const;

    platform::Storage& storage_;
    platform::Log& log_;
    Path path_;
    /// Set when a faulty file could not be kept: it is then the only copy.
    bool writeProtected_ = false;
};

} // namespace game
