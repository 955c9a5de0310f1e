#include "app/game_loop.h"

#include <QGuiApplication>

#include <chrono>

namespace app {
namespace {

/// While anything moves, the display paces the frames. A still screen draws none, but its countdowns must run.
constexpr std::chrono::milliseconds stillFrameTime{33};

} // namespace

GameLoop::GameLoop(stage::Session& session, SceneWindow& window) : session_(session), window_(window) {
    // The frames come by the device's watch, and a finger lands between them: the steady finger goes by it too.
    session_.scene().timeFingersBy(
        [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); });
    heartbeat_.setInterval(stillFrameTime);
    connect(&heartbeat_, &QTimer::timeout, this, &GameLoop::frame);
    // A frame is drawn only after a change. Once nothing moves, what the player may see next can be drawn.
    lookAhead_.setSingleShot(true);
    lookAhead_.setInterval(0);
    connect(&lookAhead_, &QTimer::timeout, this, [this] {
        if (!session_.scene().moving())
            window_.drawAhead(session_.ahead());
    });
    connect(&window, &QWindow::visibilityChanged, this, &GameLoop::followDevice);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameLoop::followDevice);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] { session_.quit(); });
    // The clock starts with the first picture, so that none of the opening is lost to the launch.
    connect(
        &window, &QQuickWindow::frameSwapped, this,
        [this] {
            clock_.start();
            frame();
        },
        Qt::SingleShotConnection);
    window.installEventFilter(this);
}

bool GameLoop::eventFilter(QObject* /*watched*/, QEvent* event) {
    // The game's frame runs just before the window's, so that a tap is on screen in the very next picture.
    if (event->type() == QEvent::UpdateRequest) {
        frame();
        if (!session_.scene().moving())
            lookAhead_.start();
    }
    return false;
}

void GameLoop::frame() {
    if (paused_ || !clock_.isValid())
        return;
    const std::chrono::duration<float> elapsed = std::chrono::nanoseconds(clock_.nsecsElapsed());
    clock_.start();
    session_.frame(elapsed.count());
    window_.showChanges();
    if (session_.scene().moving())
        window_.requestUpdate();
    heartbeat_.start();
}

void GameLoop::followDevice() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool away = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden ||
                      window_.visibility() == QWindow::Minimized || window_.visibility() == QWindow::Hidden;
    if (away == paused_ || !clock_.isValid())
        return;
    paused_ = away;
    session_.pause(away);
    if (away) {
        session_.scene().cancelPresses();
        heartbeat_.stop();
    } else {
        clock_.start(); // The time spent away is no frame time.
        heartbeat_.start();
    }
}

} // namespace app
