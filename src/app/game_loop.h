// Gives a session its frames, and the device's notices of pause and quit.
#pragma once

#include "app/scene_window.h"
#include "stage/session.h"

#include <QElapsedTimer>
#include <QTimer>

namespace app {

class GameLoop : public QObject {
public:
    GameLoop(stage::Session& session, SceneWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frame();
    void followDevice();

    stage::Session& session_;
    SceneWindow& window_;
    QTimer heartbeat_;
    /// Looks ahead just after a frame, when nothing moves, so that no frame waits for it.
    QTimer lookAhead_;
    QElapsedTimer clock_;
    bool paused_ = false;
};

} // namespace app
