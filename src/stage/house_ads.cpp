/*
 * Serves ads out of the game itself: a load request waits in a queue until frame() answers it with
 * a new handle or an error text, and each handle can then be shown once. Showing covers the game
 * with one prebuilt screen and plays a five-second clip, whose end closes the screen and then
 * grants the reward.
 */
#include "stage/house_ads.h"

#include "stage/kit.h"

namespace stage {
namespace {

constexpr float adLength = 5;
constexpr float closableAfter = 1;
constexpr std::array posters{"posters/morvane", "posters/quelthar", "posters/tessorin"};
/// The camera never goes there: an ad is shown by covering the game.
constexpr Vec2 offTheGrid{4000, 1000};

} // namespace

HouseAds::HouseAds(scene::Scene& scene, const platform::Network& network, bool inStock)
    : scene_(scene), network_(network), inStock_(inStock), screen_(scene.addScreen("Ad", offTheGrid)),
      animator_(scene.addAnimator()) {
    buildScreen();
}

void HouseAds::buildScreen() {
    constexpr Box poster{0, 24, 976, 610};
    screen_.add<scene::Fill>(wholeScreen, theme::ink);
    poster_ = &screen_.add<Image>(poster);
    screen_.add<Image>({poster.x, poster.y, poster.width + 12, poster.height + 12}, sliced("ui/frame"));
    screen_.add<scene::Fill>({0, -320, poster.width, 14}, theme::slate);
    // The node sits on the poster's left edge, x = -488, with the whole bar to its right, so
    // scaling it grows the bar rightwards: at 0.5 the bar ends at x = 0.
    Node& progress = screen_.add({-poster.width / 2, -320});
    progress.add<scene::Fill>({poster.width / 2, 0, poster.width, 14}, theme::brass);
    Button& closeButton = iconButton(screen_, {572, 294}, "close", {"CloseAd", [this] { close(); }});

    animator_.define("Ad", adLength)
        .move(progress, Property::scaleX, 0, 1, Ease::linear)
        .move(closeButton, Property::opacity, {{0, 0.35F}, {closableAfter, 1, Ease::jump}})
        .atStart([&closeButton] { closeButton.setEnabled(false); })
        .at(closableAfter, [&closeButton] { closeButton.setEnabled(true); })
        .atEnd([this] {
            close();
            if (rewarded_)
                rewarded_({"reward", 1});
        });
}

void HouseAds::frame() {
    // The queue is emptied before the loop, so an answer that calls load() again appends to a
    // fresh vector, not the one being walked, and waits for the next call.
    for (const auto& answer : std::exchange(pending_, {}))
        answer();
}

void HouseAds::load(platform::AdFormat /*format*/, std::string_view unit, const platform::AdRequest& /*request*/,
                    Loaded loaded) {
    pending_.emplace_back([this, unit = std::string(unit), loaded = std::move(loaded)] {
        // The network is checked when the answer is given, not when load() was called.
        if (!network_.reachable() || !inStock_) {
            loaded(std::nullopt, (inStock_ ? "no network for " : "no ad in stock for ") + unit);
            return;
        }
        const platform::AdHandle ad{++loadCount_};
        ads_[ad] = {unit};
        loaded(ad, std::nullopt);
    });
}

std::string HouseAds::responseInfo(platform::AdHandle ad) const {
    // Throws std::out_of_range for a handle that was never issued or is already destroyed.
    return "house ad for " + ads_.at(ad).unit;
}

bool HouseAds::canShow(platform::AdHandle ad) const {
    const auto found = ads_.find(ad);
    return found != ads_.end() && !found->second.shown;
}

void HouseAds::show(platform::AdHandle ad, Rewarded rewarded) {
    // A refused handle leaves the running ad and its stored reward untouched.
    if (!canShow(ad))
        return;
    ads_.at(ad).shown = true;
    // Counts 0, 1, 2 take the posters in turn, and 3 % 3 = 0 starts over.
    poster_->setSprite({posters.at(showCount_++ % posters.size())});
    animator_.play("Ad");
    rewarded_ = std::move(rewarded);
    scene_.cover(&screen_);
}

void HouseAds::close() {
    animator_.stop("Ad");
    scene_.cover(nullptr);
}

} // namespace stage
