// One run of the game, from boot to quit. The window, the tools and the tests all play through this.
#pragma once

#include "game/load.h"
#include "stage/house_ads.h"
#include "stage/kit.h"

namespace stage {

class Session {
public:
    /// Boots, and opens the first screen. `houseAdsInStock` matters only on a device without an ad service.
    explicit Session(platform::Device device, bool houseAdsInStock = true);

    scene::Scene& scene() { return scene_; }
    Game& game() { return game_; }

    /// What may come on view next, as the game foresees it: the cutscene that the next tap may start (as its player)
    /// and the screens behind the doors of the one on view.
    std::vector<scene::Node*> ahead();

    // The device's notices.
    void frame(float seconds);
    /// Time away is a rest for the finger, however little the clock has moved.
    void pause(bool paused) {
        game_.SaveOnPause(paused);
        scene_.away();
    }
    void quit() { game_.SaveOnQuit(); }

private:
    void loadScene(game::BuildScene index);

    scene::Scene scene_;
    HouseAds houseAds_;
    Game game_;
    Stage stage_;
};

} // namespace stage
