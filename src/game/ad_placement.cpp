/*
 * Keeps one loaded ad per level and shows the highest one that is ready. show() notes the level it
 * used, and FrameUpdate() loads that level again once the reload delay has run out. Loads report
 * to loaded(), which fills the slot or leaves it empty for show() to skip.
 */
#include "game/ad_placement.h"

#include "game/config.h"

#include <fmt/format.h>

#include <utility>

namespace game {

void AdPlacement::loadAll() {
    for (std::size_t level = 0; level < levelCount; ++level)
        AdLoad(level, units_.atStartUp);
}

bool AdPlacement::show() {
    const platform::AdService::Rewarded logReward = [&log = log_](const platform::AdReward& reward) {
        log.info(fmt::format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount));
    };
    // The test comes before the decrement, so the body sees 6 down to 0 and the unsigned counter
    // is never used as an index after wrapping.
    for (std::size_t level = levelCount; level-- > 0;) {
        if (const auto ad = ads_.at(level); ad && service_.canShow(*ad)) {
            service_.show(*ad, rewarded() ? logReward : nullptr);
            block_ = level;
            return true;
        }
    }
    block_.reset();
    return false;
}

void AdPlacement::FrameUpdate(float frameTime) {
    if (!block_)
        return;
    if (!reloadDelay_.over()) {
        reloadDelay_.run(frameTime);
        return;
    }
    reloadDelay_ = reloadTime;
    AdLoad(*block_, units_.onReload);
    block_.reset();
}

void AdPlacement::AdLoad(std::size_t level, std::size_t firstUnit) {
    // The old ad is given back and its slot emptied before the load, so a failed load cannot leave
    // a destroyed handle for show().
    if (const auto used = std::exchange(ads_.at(level), std::nullopt))
        service_.destroy(*used);
    service_.load(units_.format, config::adUnits.at(firstUnit + level), {std::string(config::adKeyword)},
                  [this, level](auto ad, const auto& error) { loaded(level, ad, error); });
}

void AdPlacement::loaded(std::size_t level, std::optional<platform::AdHandle> ad,
                         const std::optional<std::string>& error) {
    if (!ad || error) {
        log_.error(fmt::format("{} ad failed to load an ad with error : {}", rewarded() ? "Rewarded" : "interstitial",
                               error.value_or("")));
        return;
    }
    log_.info(fmt::format("{} ad loaded with response : {}", rewarded() ? "Rewarded" : "Interstitial",
                          service_.responseInfo(*ad)));
    ads_.at(level) = ad;
}

} // namespace game
