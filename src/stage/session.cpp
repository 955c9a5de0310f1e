/*
 * Ties the scene, the ad service and the rules together and drives them frame by frame.
 * Construction enters loadScene with the boot index, which hands the loader a callback into the
 * same function. Another index builds the screens into the stage and then starts the game on them.
 */
#include "stage/session.h"

#include "stage/screens.h"

namespace stage {

Session::Session(platform::Device device, bool houseAdsInStock)
    : houseAds_(scene_, device.network, houseAdsInStock),
      game_(device, device.ads ? *device.ads : houseAds_, scene_.tweens()), stage_(scene_, game_) {
    loadScene(game::BuildScene::boot);
}

void Session::loadScene(game::BuildScene index) {
    if (index == game::BuildScene::boot) {
        game::Load{[this](game::BuildScene next) { loadScene(next); }}.LoadMainScene();
        return;
    }
    game_.ui.mainCamera = &scene_.camera();
    // Sprites come before the screens: buildShop reads sprite_equip with at(), which would throw
    // on lists that are still empty.
    loadSprites(game_.ui);
    for (const auto build : {buildLanguageScreen, buildHub, buildNotices, buildChapters, buildEvents, buildVideoScreen,
                             buildMaps, buildFights, buildHunts, buildExam, buildCardGame})
        build(stage_);
    game_.StartUp();
    stage_.translateCaptions();
    game_.FrameUpdate(0); // The first picture already shows the purse.
}

std::vector<scene::Node*> Session::ahead() {
    const game::Ahead ahead = game_.ahead();
    std::vector<scene::Node*> sights;
    if (ahead.film)
        sights.push_back(ahead.film);
    for (const game::ScreenId screen : ahead.screens) {
        // A screen that is not in the scene is skipped, so the result may be shorter than the
        // forecast, or empty.
        const auto found = std::ranges::find(scene_.screens(), screen.place(), &scene::Screen::place);
        if (found != scene_.screens().end())
            sights.push_back(&*found);
    }
    return sights;
}

void Session::frame(float seconds) {
    houseAds_.frame();
    game_.FrameUpdate(seconds);
    scene_.advance(seconds);
}

} // namespace stage
