// An advertising service. To use a network's, implement this one class and hand it over in `Device::ads`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AdFormat { interstitial, rewarded };

/// Names a loaded ad until it is destroyed.
enum class AdHandle : int {};

struct AdRequest {
    std::string keyword;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// Callbacks come later, never from within the call that asked for them.
class AdService {
public:
    using Ready = std::function<void()>;
    using Loaded = std::function<void(std::optional<AdHandle> ad, std::optional<std::string> error)>;
    using Rewarded = std::function<void(const AdReward&)>;

    virtual ~AdService() = default;

    virtual void deliverOnMainThread() = 0;
    virtual void initialize(Ready ready) = 0;
    virtual void load(AdFormat format, std::string_view unit, const AdRequest& request, Loaded loaded) = 0;
    virtual std::string responseInfo(AdHandle ad) const = 0;
    virtual bool canShow(AdHandle ad) const = 0;
    /// `rewarded` is empty for an interstitial.
    virtual void show(AdHandle ad, Rewarded rewarded) = 0;
    virtual void destroy(AdHandle ad) = 0;
};

} // namespace platform
