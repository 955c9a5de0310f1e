// The game's own advertising service, which shows posters of the three promoted games.
#pragma once

#include "platform/ad_service.h"
#include "platform/device.h"
#include "scene/scene.h"

#include <map>

namespace stage {

class HouseAds : public platform::AdService {
public:
    /// With nothing `inStock`, every load fails.
    HouseAds(scene::Scene& scene, const platform::Network& network, bool inStock);

    /// Answers the requests of earlier frames.
    void frame();

    void deliverOnMainThread() override {} // There is no other thread.
    void initialize(Ready ready) override { pending_.push_back(std::move(ready)); }
    void load(platform::AdFormat format, std::string_view unit, const platform::AdRequest& request,
              Loaded loaded) override;
    std::string responseInfo(platform::AdHandle ad) const override;
    bool canShow(platform::AdHandle ad) const override;
    void show(platform::AdHandle ad, Rewarded rewarded) override;
    void destroy(platform::AdHandle ad) override { ads_.erase(ad); }

private:
    struct Ad {
        std::string unit;
        bool shown = false;
    };

    void buildScreen();
    void close();

    scene::Scene& scene_;
    const platform::Network& network_;
    bool inStock_;
    scene::Screen& screen_;
    scene::Animator& animator_;
    scene::Image* poster_ = nullptr;
    std::vector<std::function<void()>> pending_;
    std::map<platform::AdHandle, Ad> ads_;
    int loadCount_ = 0;
    std::size_t showCount_ = 0;
    Rewarded rewarded_;
};

} // namespace stage
