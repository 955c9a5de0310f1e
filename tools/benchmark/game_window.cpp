// The game as it ships, opened on the hub and measured from within. With "play" it goes on to play every trial;
// with "brief" it plays them all with few samples.
#include "app/desktop.h"
#include "app/game_loop.h"
#include "app/qt_network.h"
#include "tools/benchmark/probe.h"
#include "tools/sandbox.h"
#include "tools/tour.h"

#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>

#include <fmt/format.h>

#include <ctime>
#include <numeric>
#include <span>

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

/// A figure with nothing to count is a trial that went wrong: it is not a zero.
double percentile(std::vector<double> values, double share, std::string_view figure) {
    if (values.empty())
        throw std::runtime_error(fmt::format("{} has no samples", figure));
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

void reportShare(std::string_view figure, const std::vector<double>& values, double share) {
    report(figure, percentile(values, share, figure));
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
    reportShare("backdrop_ms_median", times, 0.5);
    reportShare("backdrop_ms_worst", times, 1);
}

class Trial {
public:
    /// A brief trial goes through the same steps with fewer samples: its figures show that it ran, not how fast.
    Trial(stage::Session& session, app::SceneWindow& window, bool brief)
        : session_(session), game_(session.game()), player_(session), window_(window), stopwatch_(window),
          brief_(brief) {}

    void stillScreen() {
        const auto time = brief_ ? 1s : 4s;
        stopwatch_.frames.clear();
        const std::clock_t before = std::clock();
        probe::runFor(time);
        report("still_cpu_percent",
               100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / static_cast<double>(time.count()));
        report("still_frames", static_cast<double>(stopwatch_.frames.size()));
    }

    void everythingTwice() {
        std::string screen;
        for (const char* round : {"peak_mb_round1", "peak_mb_round2"}) {
            static_cast<game::Save&>(game_) = {};
            game_.next = 0;
            tools::clearCardTable(game_);
            game_.Lang();
            tools::tour(session_, game::Language::rus, [&](const std::string&) {
                // Only a change of screen counts, not the many cheaper stops within one.
                const double time = nextSight();
                if (std::exchange(screen, player_.screen()) != player_.screen())
                    opened(player_.screen(), time);
            });
            // The films follow one another on their own screen, where nothing else is foreseen.
            session_.scene().camera().position = game::grid::videoPlace;
            nextSight();
            for (const auto& [name, video] : game_.ui.videos) {
                cue(*video);
                const double began = probe::nowInMilliseconds();
                startFilm(*video);
                const double staging = probe::nowInMilliseconds() - began;
                opened(name, staging + nextSight());
                // Briefly, a film goes by in a few long steps.
                while (session_.scene().moving()) {
                    session_.frame(brief_ ? 2.0F : 0.4F);
                    nextFrame();
                    if (!brief_)
                        landDrawings();
                }
                video->stop();
                nextSight();
            }
            report(round, probe::peakMegabytes());
        }
        reportShare("opening_ms_median", openings_, 0.5);
        reportShare("opening_ms_worst", openings_, 1);
        std::cerr << fmt::format("the slowest opening: {} in {:.0f} ms\n", slowest_,
                                 percentile(openings_, 1, "openings"));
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
        measureMotion("fight_ms_p99", brief_ ? 6 : 20, [this](int) {
            // A bout ends with its last hit, or when a ring closes: then the next tap begins another.
            if (!player_.button("Fight3Click")) {
                game_.fights[3].settle();
                game_.Fight3();
                player_.settle();
            }
            tap("Fight3Click");
        });
        tools::clearCardTable(game_);
        game_.Action15();
        player_.settle();
        tap("HideInfo");
        player_.settle();
        measureMotion("cards_ms_p99", brief_ ? 6 : 24, [this](int turn) {
            // A face-up card takes no tap: turn the next of those still face down.
            std::vector<scene::Button*> cards = player_.buttons();
            std::erase_if(cards, [](const scene::Button* card) { return !card->name().starts_with("Click_item"); });
            if (cards.empty())
                throw std::runtime_error("no card can be turned on " + player_.screen());
            tap(cards.at(static_cast<std::size_t>(turn) % cards.size())->name());
        });
        std::vector<double> frames;
        const std::vector<const char*> films = {"tovan_wall", "selra_end", "pello_head", "dravo_lane"};
        for (const char* name : std::span(films).first(brief_ ? 1 : films.size())) {
            scene::VideoPlayer& video = *game_.ui.videos.at(name);
            startFilm(video);
            nextFrame();
            // Briefly, the first seconds of one film show that its frames are counted.
            const double until = probe::nowInMilliseconds() + (brief_ ? 3000 : 1e9);
            while (session_.scene().moving() && probe::nowInMilliseconds() < until)
                frames.push_back(nextFrame());
            video.stop();
        }
        reportShare("cutscene_ms_p99", frames, 0.99);
    }

private:
    /// A tap that lands on nothing would measure nothing.
    void tap(const std::string& name) {
        if (!player_.tap(name))
            throw std::runtime_error(fmt::format("{} is not on view on {}", name, player_.screen()));
    }

    double nextFrame() {
        stopwatch_.frames.clear();
        while (stopwatch_.frames.empty())
            probe::awaitFrame(window_);
        return *std::ranges::max_element(stopwatch_.frames);
    }

    /// In play, a film's next shot comes on unseen 0.6 s before its cut, some 36 frames in which its pictures are
    /// drawn and go to the graphics card. A step of a film here is over when they have, so that its memory is the
    /// player's.
    void landDrawings() {
        app::Drawings& drawings = window_.skin().drawings();
        drawings.waitForAll();
        nextFrame();
        for (int frame = 0; drawings.sending(); ++frame) {
            if (frame == 100)
                throw std::runtime_error(
                    "the pictures drawn ahead in a film were still going to the card 100 frames on");
            nextFrame();
        }
    }

    /// The main thread's work in all the frames that it takes to show a change and fill in its drawings.
    double nextSight() {
        nextFrame();
        probe::runFor(brief_ ? 0ms : 150ms);
        return std::accumulate(stopwatch_.frames.begin(), stopwatch_.frames.end(), 0.0);
    }

    void opened(const std::string& sight, double time) {
        if (openings_.empty() || time > *std::ranges::max_element(openings_))
            slowest_ = sight;
        openings_.push_back(time);
    }

    /// A film opens in play after its cue, a line or a fight's result, has been on view: the game names it there as
    /// what may come next (the playthrough test holds it to that), and the window draws its first shot ahead. The
    /// cue is on view here for as long as a quick player gives it.
    void cue(scene::VideoPlayer& video) {
        // Once the screen is still, its own look ahead (of nothing, between films) has been made.
        probe::runFor(50ms);
        window_.drawAhead({&video});
        probe::runFor(brief_ ? 100ms : 800ms);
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

    void measureMotion(std::string_view name, int taps, const std::function<void(int)>& tapNumber) {
        nextFrame();
        stopwatch_.frames.clear();
        for (int number = 0; number < taps; ++number) {
            probe::runFor(450ms);
            tapNumber(number);
        }
        reportShare(name, stopwatch_.frames, 0.99);
    }

    stage::Session& session_;
    game::Game& game_;
    tools::Player player_;
    app::SceneWindow& window_;
    Stopwatch stopwatch_;
    bool brief_;
    std::vector<double> openings_;
    std::string slowest_;
};

} // namespace

int main(int argc, char** argv) try {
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
    // The trials tap as a player does and rest by frames, which come far faster than the watch: the finger goes by the
    // frames.
    session.scene().timeFingersBy({});
    probe::measureLaunch(window);

    if (argc > 1) {
        Trial trial(session, window, std::string_view(argv[1]) == "brief");
        trial.stillScreen();
        trial.everythingTwice();
        trial.tapToPicture();
        trial.motion();
        measureBackdrops();
    }
} catch (const std::exception& failure) {
    std::cerr << "game_window: " << failure.what() << '\n';
    return 1;
}
