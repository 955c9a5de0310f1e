// The device's log.
#pragma once

#include "platform/device.h"

namespace app {

class QtLog : public platform::Log {
public:
    void info(std::string_view line) override;
    void error(std::string_view line) override;
};

} // namespace app
