// Lies over the canvas and hands every finger, and the mouse, to the scene's own hit test.
#pragma once

#include "scene/scene.h"

#include <QQuickItem>

namespace app {

class TouchLayer : public QQuickItem {
public:
    explicit TouchLayer(scene::Scene& scene);

protected:
    void mousePressEvent(QMouseEvent* event) override { deliver(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { deliver(*event); }
    void touchEvent(QTouchEvent* event) override { deliver(*event); }
    void mouseUngrabEvent() override { scene_.cancelPresses(); }

private:
    void deliver(QPointerEvent& event);

    scene::Scene& scene_;
};

} // namespace app
