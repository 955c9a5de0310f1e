// The window. It holds items only for the screen under the camera, and scales the canvas to fit.
#pragma once

#include "app/drawing_item.h"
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
    /// Has the workers draw what may come on view next (screens, or films from their first frame) while nothing on
    /// view waits for them. The largest drawings go first, up to a bound on memory; all are let go once another screen
    /// is on view, whether it took them or not. Asked again for the same sights, it does nothing. Asked before a new
    /// screen's first frame is shown, it draws them just after.
    void drawAhead(const std::vector<scene::Node*>& sights);
    Skin& skin() { return skin_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCanvas();

    scene::Scene& scene_;
    Skin skin_;
    QQuickItem canvas_;
    TouchLayer touchLayer_;
    SendAheadItem sendAhead_{skin_.drawings()};
    std::unique_ptr<NodeView> screen_;
    std::vector<scene::Node*> sightsAhead_;
    std::optional<std::vector<scene::Node*>> sightsWaiting_;
    /// The screen has changed: its items have taken what they wanted by the time that the frame is shown.
    bool screenChanged_ = false;
};

} // namespace app
