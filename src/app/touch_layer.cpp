#include "app/touch_layer.h"

#include <QQuickWindow>

namespace app {

TouchLayer::TouchLayer(scene::Scene& scene) : scene_(scene) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void TouchLayer::deliver(QPointerEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        scene_.cancelPresses();
        return;
    }
    for (const QEventPoint& finger : event.points()) {
        const scene::Vec2 point{static_cast<float>(finger.position().x() - width() / 2),
                                static_cast<float>(height() / 2 - finger.position().y())};
        if (finger.state() == QEventPoint::Released) {
            scene_.release(finger.id(), point);
        } else if (finger.state() == QEventPoint::Pressed) {
            if (scene::as<scene::Control>(scene_.hit(point))) {
                event.ignore(); // The text field or dropdown underneath takes it from here.
                return;
            }
            forceActiveFocus(); // Puts the keyboard away.
            // The device stamps the touch where it landed, which may be a while before it reaches the game.
            scene_.press(finger.id(), point, static_cast<double>(finger.timestamp()) / 1000);
        }
    }
    window()->requestUpdate();
}

} // namespace app
