// The window. It holds items only for the screen under the camera, and scales the canvas to fit.
#pragma once

#include "app/node_view.h"
#include "app/touch_layer.h"

#include <QQuickWindow>

namespace app {

class SceneWindow : public QQuickWindow {
public:
    /// Call it before the application is made.
    static void configureRenderer();

    explicit SceneWindow(scene::Scene& scene);
    ~SceneWindow() override;

    /// Passes on whatever has changed in the scene. If nothing has, no frame is drawn.
    void showChanges();
    Skin& skin() { return skin_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCanvas();

    scene::Scene& scene_;
    Skin skin_;
    QQuickItem canvas_;
    TouchLayer touchLayer_;
    std::unique_ptr<NodeView> screen_;
};

} // namespace app
