// The look ahead: what the next screen asks for is drawn while the present one is on view, within a bound on memory,
// behind the drawings that the view waits for, and not at all once the window closes.
#include "app/game_loop.h"
#include "tests/play.h"

#include <QTest>

#include <algorithm>
#include <future>
#include <thread>

namespace tests {
namespace {

/// Long enough for a slow machine to draw a screen or two.
constexpr int patience = 20'000;

/// Waits, within the bound, for what is named; fails aloud, naming it, if it never comes.
bool waitFor(const std::function<bool()>& done, const std::string& what) {
    if (QTest::qWaitFor(done, patience))
        return true;
    ADD_FAILURE() << "waited " << patience / 1000 << " s for " << what;
    return false;
}

std::vector<app::RasterRequest> requestsOf(scene::Node& root, app::Drawings& drawings) {
    std::vector<app::RasterRequest> wanted;
    app::forEachRequest(root, drawings,
                        [&](scene::Node&, const app::RasterRequest& request) { wanted.push_back(request); });
    return wanted;
}

bool allDrawn(const app::Drawings& drawings) {
    return drawings.heldAhead() > 0 && drawings.drawnAhead() == drawings.heldAhead();
}

std::string nameOf(const app::RasterRequest& request) {
    return request.sprite.name + " at " + std::to_string(request.pixels.width()) + " x " +
           std::to_string(request.pixels.height());
}

/// A game in a window at half size, played by its loop unless a test drives the window by hand.
class Windowed {
public:
    explicit Windowed(const Save& save, bool played = true) : play(save) {
        if (played)
            loop.emplace(play.session(), window);
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++frames; });
        window.resize(640, 480);
        window.show();
        EXPECT_TRUE(waitFor([this] { return frames > 0; }, "the first frame"));
    }

    scene::Screen& onView() { return *play.session().scene().onView(); }

    Play play;
    app::SceneWindow window{play.session().scene()};
    app::Drawings& drawings = window.skin().drawings();
    std::optional<app::GameLoop> loop;
    int frames = 0;
};

/// A selra on the hub, whose way out leads to the camp.
class LookAhead : public testing::Test, public Windowed {
protected:
    explicit LookAhead(bool played = true) : Windowed(saveAs(selra, 4), played) {}

    /// The camp stands as it was left, so it is seen once first: its places are then shown as they will be.
    bool lookFromTheHubToTheCamp() {
        play.tap({"HandlerLeave", "Action1"});
        return waitFor([&] { return allDrawn(drawings); }, "the camp's drawings, drawn ahead from the hub");
    }
};

class LookAheadByHand : public LookAhead {
protected:
    LookAheadByHand() : LookAhead(false) {}
};

Save rested(Save save) {
    save.energy = 100;
    return save;
}

TEST(LookingAhead, GivesTheNextScreenAllThatWasNotOnViewAlreadyAndLetsNoneOfItGoToWaste) {
    const struct {
        const char* way;
        Save save;
        /// Comes to the cue, the screen whose next tap leads on, having seen once where it leads.
        std::function<void(Play&)> cue;
        const char* tap;
        const char* next;
    } ways[] = {
        {"the hub's way out to the camp", saveAs(selra, 4),
         [](Play& play) {
             play.tap({"HandlerLeave", "Action1"});
         },
         "HandlerLeave", "Map0"},
        {"the last line before Dravo's hunt, with the hunt's buttons", rested(saveAs(dravo, 3)),
         [](Play& play) {
             play.game().Map3();
             play.tap({"Story5", "Story5", "HandlerLeave", "Story5"});
         },
         "Story5", "Action3"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Windowed windowed(way.save);
        app::Drawings& drawings = windowed.drawings;
        way.cue(windowed.play);
        ASSERT_TRUE(waitFor([&] { return allDrawn(drawings); }, std::string("the drawings ahead of ") + way.next));
        const std::vector<app::RasterRequest> onView = requestsOf(windowed.onView(), drawings);
        const auto held = static_cast<int>(drawings.heldAhead());
        const int taken = drawings.takenAhead();

        ASSERT_TRUE(windowed.play.player().tap(way.tap));
        ASSERT_EQ(windowed.play.screen(), way.next);
        const int before = windowed.frames;
        ASSERT_TRUE(
            waitFor([&] { return windowed.frames > before + 1; }, std::string("the first frames of ") + way.next));
        for (const app::RasterRequest& request : requestsOf(windowed.onView(), drawings)) {
            if (std::ranges::find(onView, request) == onView.end()) {
                EXPECT_TRUE(drawings.cameReady(request)) << nameOf(request) << " was not drawn ahead";
            }
        }
        EXPECT_EQ(drawings.takenAhead() - taken, held) << way.next << " asked for every drawing made ahead for it";
        EXPECT_EQ(drawings.heldAhead(), 0U);
    }
}

TEST_F(LookAhead, KeepsTheRestWhenTheScreenOnViewTakesOneOfItsDrawings) {
    ASSERT_TRUE(lookFromTheHubToTheCamp());
    // A picture of the camp comes up on the hub.
    const std::vector<app::RasterRequest> onTheHub = requestsOf(onView(), drawings);
    scene::Screen& camp = *std::ranges::find(play.session().scene().screens(), "Map0", &scene::Screen::name);
    const scene::Image* shared = nullptr;
    app::forEachRequest(camp, drawings, [&](scene::Node& node, const app::RasterRequest& request) {
        if (!shared && scene::as<scene::Image>(&node) && std::ranges::find(onTheHub, request) == onTheHub.end())
            shared = scene::as<scene::Image>(&node);
    });
    ASSERT_NE(shared, nullptr);
    const auto held = drawings.heldAhead();
    const int made = drawings.madeAhead();
    const int taken = drawings.takenAhead();
    auto& copy = onView().add<scene::Image>({0, 0, shared->size().x, shared->size().y}, shared->sprite());
    copy.setCrop(shared->crop());
    ASSERT_TRUE(waitFor([&] { return drawings.takenAhead() > taken; }, "the hub to take the camp's picture"));
    const int before = frames;
    ASSERT_TRUE(waitFor([&] { return frames > before; }, "the frame that shows it"));

    window.drawAhead(play.session().ahead()); // As the loop looks again once nothing moves.
    EXPECT_EQ(drawings.heldAhead(), held - 1);
    EXPECT_EQ(drawings.madeAhead(), made) << "the rest was drawn again";
    EXPECT_TRUE(allDrawn(drawings));
}

TEST_F(LookAheadByHand, ALookAskedBeforeANewScreensFirstFrameIsDrawnOnceThatFrameIsShown) {
    play.game().Map0();
    window.showChanges();
    const std::vector<scene::Node*> sights = play.session().ahead();
    ASSERT_FALSE(sights.empty());
    window.drawAhead(sights); // The loop may look before the render thread has shown the camp.
    EXPECT_TRUE(waitFor([&] { return drawings.heldAhead() > 0; }, "the camp's look ahead, once its frame is shown"));
}

/// Whole drawings, each a backdrop at the canvas's size.
std::vector<app::RasterRequest> backdrops(std::initializer_list<const char*> names) {
    std::vector<app::RasterRequest> requests;
    for (const char* name : names)
        requests.push_back({{name}, {}, {1680, 720}, 1});
    return requests;
}

qint64 bytesOf(std::span<const app::RasterRequest> requests) {
    qint64 bytes = 0;
    for (const app::RasterRequest& request : requests)
        bytes += qint64{4} * request.pixels.width() * request.pixels.height();
    return bytes;
}

TEST(DrawingAhead, CountsItsRoomFromWhatItKeepsAndDrawsWhatItPassedOverOnceThereIsRoom) {
    app::Drawings drawings;
    const auto barracks = backdrops({"places/barracks"});
    const auto others = backdrops({"places/forest", "places/gate"});
    drawings.drawAhead(barracks, bytesOf(barracks));
    ASSERT_TRUE(drawings.waitForAll(patience));
    ASSERT_TRUE(allDrawn(drawings));

    // Other sights on the same screen find the room that the barracks leave, enough for one of the two.
    drawings.drawAhead(others, bytesOf(barracks));
    ASSERT_TRUE(drawings.waitForAll(patience));
    EXPECT_EQ(drawings.heldAhead(), 2U);
    EXPECT_EQ(drawings.drawnAhead(), 1U);
    // Looked at again, the one that was drawn is kept, and fills the room as it did.
    drawings.drawAhead(others, bytesOf(barracks));
    ASSERT_TRUE(drawings.waitForAll(patience));
    EXPECT_EQ(drawings.drawnAhead(), 1U) << "what the look keeps was not counted against its room";

    drawings.drawAhead(others, bytesOf(others));
    ASSERT_TRUE(drawings.waitForAll(patience));
    EXPECT_EQ(drawings.drawnAhead(), 2U) << "the one passed over is drawn once there is room for it";
}

/// Asks for each as the view does, which holds what it asked for while it is on view.
std::vector<std::shared_ptr<app::SharedRaster>> askedOnView(app::Drawings& drawings,
                                                            std::span<const app::RasterRequest> requests) {
    std::vector<std::shared_ptr<app::SharedRaster>> held;
    held.reserve(requests.size());
    for (const app::RasterRequest& request : requests)
        held.push_back(drawings.request(request));
    return held;
}

/// Asks for those on view, holding them as the view would, and for those ahead, then quits at once. It quits on a
/// thread of its own, so that a quit that hangs fails aloud.
bool quitsAfterAsking(std::span<const app::RasterRequest> onView, std::span<const app::RasterRequest> ahead) {
    auto quit = std::make_shared<std::promise<void>>();
    std::future<void> quitted = quit->get_future();
    std::thread([onView = std::vector(onView.begin(), onView.end()), ahead = std::vector(ahead.begin(), ahead.end()),
                 quit] {
        std::vector<std::shared_ptr<app::SharedRaster>> held; // Until the end, so none of them is given up.
        {
            app::Drawings drawings;
            held = askedOnView(drawings, onView);
            drawings.drawAhead(ahead, bytesOf(ahead));
        }
        quit->set_value();
    }).detach();
    if (quitted.wait_for(std::chrono::milliseconds(patience)) == std::future_status::ready)
        return true;
    ADD_FAILURE() << "waited " << patience / 1000 << " s for the drawings to quit";
    return false;
}

TEST(DrawingAhead, HandsTheViewWhatItDrewAndDrawsInAHurryWhatItPassedOver) {
    app::Drawings drawings;
    const auto sights = backdrops({"places/forest", "places/gate"});
    drawings.drawAhead(sights, bytesOf(std::span(sights).first(1)));
    ASSERT_TRUE(drawings.waitForAll(patience));
    ASSERT_EQ(drawings.drawnAhead(), 1U) << "room for one of the two";
    std::vector<bool> drawnAhead;
    drawnAhead.reserve(sights.size());
    for (const app::RasterRequest& request : sights)
        drawnAhead.push_back(drawings.finishedAs(request) > 0);

    // The screen on view asks for both, and for a picture that nobody foresaw.
    const auto unforeseen = backdrops({"places/barracks"});
    const auto onView = askedOnView(drawings, sights);
    const auto alsoOnView = askedOnView(drawings, unforeseen);
    ASSERT_TRUE(drawings.waitForAll(patience));
    for (std::size_t sight = 0; sight < sights.size(); ++sight) {
        EXPECT_EQ(drawings.cameReady(sights[sight]), drawnAhead[sight])
            << nameOf(sights[sight]) << (drawnAhead[sight] ? " was drawn ahead" : " was passed over");
        EXPECT_TRUE(onView[sight]->ready().isFinished()) << nameOf(sights[sight]) << " never appears";
    }
    EXPECT_FALSE(drawings.cameReady(unforeseen.front())) << "the picture that nobody foresaw came ready";
}

TEST(DrawingAhead, QuitsWithoutDrawingWhatIsStillQueued) {
    const auto many = backdrops({"places/barracks", "places/breach", "places/captain_room", "places/card_table",
                                 "places/class_room", "places/dining_room", "places/forest", "places/gate",
                                 "places/headquarters", "places/headquarters_hall"});
    std::vector<app::RasterRequest> smaller = many;
    for (app::RasterRequest& request : smaller)
        request.pixels /= 2;
    const struct {
        const char* when;
        std::span<const app::RasterRequest> onView;
        /// Those begun before the end: one or two by the thread that draws ahead, one by each worker.
        int mostBegun;
    } quits[] = {
        {"with nothing on view to draw", {}, 2},
        {"while the view waits for its own, some of them still queued", many, 6},
    };
    for (const auto& quit : quits) {
        SCOPED_TRACE(quit.when);
        const int before = app::rasterisedSoFar();
        ASSERT_TRUE(quitsAfterAsking(quit.onView, smaller));
        EXPECT_LE(app::rasterisedSoFar() - before, quit.mostBegun);
    }
}

TEST(DrawingAhead, BeginsNothingWhileTheViewWaitsForADrawing) {
    app::Drawings drawings;
    // Four backdrops that the screen on view waits for keep every worker busy for a while; the small pictures asked
    // for next would be done long before them, if the look ahead drew beside them.
    const auto hurried = backdrops({"places/barracks", "places/breach", "places/forest", "places/gate"});
    const auto onView = askedOnView(drawings, hurried);
    std::vector<app::RasterRequest> ahead;
    for (const char* name : {"places/card_table", "places/class_room", "places/dining_room", "places/headquarters"})
        ahead.push_back({{name}, {}, {168, 72}, 1});
    drawings.drawAhead(ahead, bytesOf(ahead));
    ASSERT_TRUE(waitFor([&] { return allDrawn(drawings); }, "the small pictures, drawn ahead"));
    const auto drawn = [](const auto& raster) { return raster->ready().isFinished(); };
    ASSERT_TRUE(waitFor([&] { return std::ranges::all_of(onView, drawn); }, "the backdrops on view"));

    int lastOnView = 0;
    for (const app::RasterRequest& request : hurried)
        lastOnView = std::max(lastOnView, drawings.finishedAs(request));
    for (const app::RasterRequest& request : ahead) {
        EXPECT_GT(drawings.finishedAs(request), lastOnView)
            << nameOf(request) << " was drawn ahead while the view waited for its backdrops";
    }
}

} // namespace
} // namespace tests
