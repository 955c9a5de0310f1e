// The device's files.
#pragma once

#include "platform/device.h"

namespace app {

class FileStorage : public platform::Storage {
public:
    /// The folder is made when something is first written to it.
    explicit FileStorage(Path folder) : folder_(std::move(folder)) {}

    Path dataFolder() const override { return folder_; }
    bool exists(const Path& file) const override;
    std::optional<std::string> read(const Path& file) const override;
    std::optional<std::string> replace(const Path& file, std::string_view text) override;
    bool copy(const Path& from, const Path& to) override;
    bool rename(const Path& from, const Path& to) override;

private:
    Path folder_;
};

} // namespace app
