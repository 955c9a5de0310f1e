// One place where an ad earns a reward: its seven ad levels, its cool-down and the reload of a shown ad.
#pragma once

#include "game/countdown.h"
#include "platform/ad_service.h"
#include "platform/device.h"

#include <array>

namespace game {

enum class AdType { money, energy, memorial };

/// What the coin placement adds to the purse.
inline constexpr int adCoins = 800;
/// What the energy placement fills the energy up to.
inline constexpr int fullEnergy = 100;

class AdPlacement {
public:
    /// "default", "1", "2", "4", "6", "8" and "10": loaded from the first up, shown from the last down.
    static constexpr std::size_t levelCount = 7;
    static constexpr Countdown coolDownTime{60};

    /// The two numbers are where the placement's seven units begin in `config::adUnits`.
    struct Units {
        platform::AdFormat format;
        std::size_t atStartUp;
        std::size_t onReload;
    };

    AdPlacement(platform::AdService& service, platform::Log& log, Units units)
        : service_(service), log_(log), units_(units) {}

    /// Keeps the placement's button off after a reward, and for the first minute of a run.
    Countdown coolDown = coolDownTime;

    void loadAll();
    /// Shows the best ad that is ready, and has its level reloaded after a delay. False if there is none.
    bool show();
    /// Runs the reload delay.
    void FrameUpdate(float frameTime);

private:
    static constexpr Countdown reloadTime{10};

    void AdLoad(std::size_t level, std::size_t firstUnit);
    void loaded(std::size_t level, std::optional<platform::AdHandle> ad, const std::optional<std::string>& error);
    bool rewarded() const { return units_.format == platform::AdFormat::rewarded; }

    platform::AdService& service_;
    platform::Log& log_;
    Units units_;
    std::array<std::optional<platform::AdHandle>, levelCount> ads_;
    /// The level that was shown last and waits to be reloaded.
    std::optional<std::size_t> block_;
    Countdown reloadDelay_ = reloadTime;
};

} // namespace game
