// The device's connection and its browser.
#pragma once

#include "platform/device.h"

namespace app {

class QtNetwork : public platform::Network {
public:
    /// True unless the device says outright that it is disconnected.
    bool reachable() const override;
    void openLink(std::string_view link) override;
};

} // namespace app
