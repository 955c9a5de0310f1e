// A device that exists only in memory, and a game running on it.
#pragma once

#include "tools/player.h"

#include <map>

namespace tools {

// Keeps files as map entries, open to the caller for planting or checking contents.
class MemoryStorage : public platform::Storage {
public:
    std::map<Path, std::string> files;

    Path dataFolder() const override { return {}; }
    bool exists(const Path& file) const override { return files.contains(file); }
    // The file must exist: at() throws std::out_of_range otherwise.
    std::optional<std::string> read(const Path& file) const override { return files.at(file); }
    std::optional<std::string> replace(const Path& file, std::string_view text) override {
        files[file] = text;
        return std::nullopt;
    }
    // emplace never overwrites, so an existing target makes this answer false and keeps its
    // contents.
    bool copy(const Path& from, const Path& to) override { return files.emplace(to, files.at(from)).second; }
    // The source is erased only after the copy succeeded, so an occupied target loses neither
    // file.
    bool rename(const Path& from, const Path& to) override { return copy(from, to) && files.erase(from) == 1; }
};

// Set online to false to cut the connection during a game; opened collects the links in order.
class MemoryNetwork : public platform::Network {
public:
    bool online = true;
    std::vector<std::string> opened;

    bool reachable() const override { return online; }
    void openLink(std::string_view link) override { opened.emplace_back(link); }
};

class MemoryLog : public platform::Log {
public:
    std::vector<std::string> infos, errors;

    void info(std::string_view line) override { infos.emplace_back(line); }
    void error(std::string_view line) override { errors.emplace_back(line); }
};

// The default seed is fixed, so random numbers repeat from run to run.
struct Sandbox {
    static constexpr const char* saveFile = "SaveGame.json";

    /// With no save, a first launch.
    explicit Sandbox(const std::optional<game::Save>& save = std::nullopt, unsigned seed = 1) : random(seed) {
        // Stored under the bare name, in keeping with the empty dataFolder().
        if (save)
            storage.files[saveFile] = game::toJson(*save);
    }

    platform::Device device() { return {storage, network, log, random}; }

    MemoryStorage storage;
    MemoryNetwork network;
    MemoryLog log;
    platform::Random random;
};

} // namespace tools
