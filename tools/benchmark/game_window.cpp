// The game as it ships, opened on the hub and measured from within. With any argument it goes on to play.
#include "app/desktop.h"
#include "app/game_loop.h"
#include "app/qt_network.h"
#include "tools/benchmark/probe.h"
#include "tools/sandbox.h"
#include "tools/tour.h"

#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>

#include <ctime>
#include <numeric>

namespace {

using namespace std::chrono_literals;
using probe::report;

/// Times the main thread's work in each frame: the game, the items, and their hand-over to the renderer with any wait
/// for drawings. It leaves out the wait for the renderer to finish the frame before, which is the graphics card's time.
class Stopwatch : public QObject {
public:
    explicit Stopwatch(QQuickWindow& window) {
        window.installEventFilter(this);
        // The main thread stands still during the hand-over, whichever thread makes it.
        const auto on = [&](auto signal, auto handler) {
            connect(&window, signal, this, handler, Qt::DirectConnection);
        };
        on(&QQuickWindow::afterAnimating, [this] { work_ = probe::nowInMilliseconds() - began_; });
        on(&QQuickWindow::beforeSynchronizing, [this] { began_ = probe::nowInMilliseconds(); });
        on(&QQuickWindow::afterSynchronizing,
           [this] { frames.push_back(work_ + probe::nowInMilliseconds() - began_); });
    }

    std::vector<double> frames;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            began_ = probe::nowInMilliseconds();
        return false;
    }

private:
    double began_ = 0;
    double work_ = 0;
};

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

bool showsText(const QQuickItem& item, const QString& text) {
    return item.property("text") == text ||
           std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) { return showsText(*child, text); });
}

void measureBackdrops() {
    std::vector<double> times;
    for (const QString& folder : {QString("places"), QString("maps")}) {
        for (const QFileInfo& file : QDir(":/" + folder).entryInfoList()) {
            const double began = probe::nowInMilliseconds();
            app::rasterise({{(folder + "/" + file.baseName()).toStdString()}, {840, 360, 1280, 720}, {1280, 720}});
            times.push_back(probe::nowInMilliseconds() - began);
        }
    }
    report("backdrop_ms_median", percentile(times, 0.5));
    report("backdrop_ms_worst", percentile(times, 1));
}

class Trial {
public:
    Trial(stage::Session& session, app::SceneWindow& window)
        : session_(session), game_(session.game()), player_(session), window_(window), stopwatch_(window) {}

    void stillScreen() {
        constexpr auto time = 4s;
        stopwatch_.frames.clear();
        const std::clock_t before = std::clock();
        probe::runFor(time);
        report("still_cpu_percent", 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / time.count());
        report("still_frames", static_cast<double>(stopwatch_.frames.size()));
    }

    void everythingTwice() {
        std::vector<double> openings;
        std::string screen;
        for (const char* round : {"peak_mb_round1", "peak_mb_round2"}) {
            static_cast<game::Save&>(game_) = {};
            game_.next = 0;
            game_.memorial.result = false;
            game_.Lang();
            tools::tour(session_, game::Language::rus, [&](const std::string&) {
                // Only a change of screen counts, not the many cheaper stops within one.
                const double time = nextSight();
                if (std::exchange(screen, player_.screen()) != player_.screen())
                    openings.push_back(time);
            });
            for (const auto& [name, video] : game_.ui.videos) {
                const double began = probe::nowInMilliseconds();
                startFilm(*video);
                const double staging = probe::nowInMilliseconds() - began;
                openings.push_back(staging + nextSight());
                while (session_.scene().moving()) {
                    session_.frame(0.4F);
                    nextFrame();
                }
                video->stop();
                nextSight();
            }
            report(round, probe::peakMegabytes());
        }
        report("opening_ms_median", percentile(openings, 0.5));
        report("opening_ms_worst", percentile(openings, 1));
    }

    void tapToPicture() {
        game_.player = game::Who::tovan;
        game_.quest[game::Who::tovan] = game_.next = 0;
        game_.Story0();
        probe::runFor(600ms);
        double worst = 0;
        for (int line = 1; line < 10; ++line)
            worst = std::max(worst, framesToShow("Story0", *game_.ui.dialogStory[0]));
        game_.Fight9();
        probe::runFor(600ms);
        for (int blow = 0; blow < 10; ++blow)
            worst = std::max(worst, framesToShow("Fight9Click", *game_.fights.counter.at(9).counters.front().text_aim));
        report("frames_from_tap_to_picture", worst);
    }

    void motion() {
        game_.Fight3();
        measureMotion("fight_ms_p99", 20, [this](int) { player_.tap("Fight3Click"); });
        game_.Action15();
        player_.settle();
        player_.tap("HideInfo");
        player_.settle();
        measureMotion("cards_ms_p99", 24, [this](int card) { player_.tap("Click_item" + std::to_string(card % 12)); });
        std::vector<double> frames;
        for (const char* name : {"tovan_wall", "selra_end", "pello_head", "dravo_lane"}) {
            scene::VideoPlayer& video = *game_.ui.videos.at(name);
            startFilm(video);
            nextFrame();
            while (session_.scene().moving())
                frames.push_back(nextFrame());
            video.stop();
        }
        report("cutscene_ms_p99", percentile(frames, 0.99));
    }

private:
    double nextFrame() {
        stopwatch_.frames.clear();
        while (stopwatch_.frames.empty())
            probe::awaitFrame(window_);
        return *std::ranges::max_element(stopwatch_.frames);
    }

    /// The main thread's work in all the frames that it takes to show a change and fill in its drawings.
    double nextSight() {
        nextFrame();
        probe::runFor(150ms);
        return std::accumulate(stopwatch_.frames.begin(), stopwatch_.frames.end(), 0.0);
    }

    void startFilm(scene::VideoPlayer& video) {
        session_.scene().camera().position = game::grid::videoPlace;
        video.play();
    }

    double framesToShow(std::string_view button, const scene::Label& label) {
        const scene::Vec2 middle = scene::Scene::middleOf(*player_.button(button));
        const QPointF at(window_.width() / 2.0 + middle.x, window_.height() / 2.0 - middle.y);
        const QString before = QString::fromStdString(label.text());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, window_.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(&window_, &event);
        }
        int frames = 0;
        do {
            nextFrame();
        } while (++frames < 10 && (label.text() == before.toStdString() ||
                                   !showsText(*window_.contentItem(), QString::fromStdString(label.text()))));
        return frames;
    }

    void measureMotion(std::string_view name, int taps, const std::function<void(int)>& tap) {
        nextFrame();
        stopwatch_.frames.clear();
        for (int number = 0; number < taps; ++number) {
            probe::runFor(450ms);
            tap(number);
        }
        report(name, percentile(stopwatch_.frames, 0.99));
    }

    stage::Session& session_;
    game::Game& game_;
    tools::Player player_;
    app::SceneWindow& window_;
    Stopwatch stopwatch_;
};

} // namespace

int main(int argc, char** argv) {
    app::keepHeapSmall();
    app::SceneWindow::configureRenderer();
    const QGuiApplication application(argc, argv);
    game::Save save;
    save.lang = game::Language::eng;
    save.player = game::Who::selra;
    tools::Sandbox sandbox(save);
    app::QtNetwork network;
    stage::Session session({sandbox.storage, network, sandbox.log, sandbox.random});
    app::SceneWindow window(session.scene());
    const app::GameLoop loop(session, window);
    probe::measureLaunch(window);

    if (argc > 1) {
        Trial trial(session, window);
        trial.stillScreen();
        trial.everythingTwice();
        trial.tapToPicture();
        trial.motion();
        measureBackdrops();
    }
}
