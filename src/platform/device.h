// What a game asks of the device that it runs on.
#pragma once

#include "platform/random.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AdService;

/// Whole files in the application's own data folder.
class Storage {
public:
    using Path = std::filesystem::path;

    virtual ~Storage() = default;

    virtual Path dataFolder() const = 0;
    virtual bool exists(const Path& file) const = 0;
    virtual std::optional<std::string> read(const Path& file) const = 0;
    /// All or nothing, and on disk when it returns. Gives the reason if it fails.
    [[nodiscard]] virtual std::optional<std::string> replace(const Path& file, std::string_view text) = 0;
    /// Neither of these overwrites anything.
    [[nodiscard]] virtual bool copy(const Path& from, const Path& to) = 0;
    [[nodiscard]] virtual bool rename(const Path& from, const Path& to) = 0;
};

class Network {
public:
    virtual ~Network() = default;

    virtual bool reachable() const = 0;
    /// Hands the link to the browser or the store. There is no answer.
    virtual void openLink(std::string_view link) = 0;
};

class Log {
public:
    virtual ~Log() = default;

    virtual void info(std::string_view line) = 0;
    virtual void error(std::string_view line) = 0;
};

struct Device {
    Storage& storage;
    Network& network;
    Log& log;
    Random& random;
    /// An advertising network's service, if the build has one.
    AdService* ads = nullptr;
};

} // namespace platform
