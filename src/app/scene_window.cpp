#include "app/scene_window.h"

#include "app/desktop.h"
#include "stage/theme.h"

#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace app {
namespace {

void polishNow(QQuickItem& item) {
    item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        polishNow(*child);
}

} // namespace

void SceneWindow::configureRenderer() {
    // Flat pictures, most of them large, need neither a depth buffer nor a large atlas.
    qputenv("QSG_NO_DEPTH_BUFFER", "1");
    qputenv("QSG_NO_STENCIL_BUFFER", "1");
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "512");
}

SceneWindow::SceneWindow(scene::Scene& scene) : scene_(scene), touchLayer_(scene) {
    setTitle("Vuveda");
    setIcon(QPixmap::fromImage(rasterise({{"icons/app"}, {}, {128, 128}}).image));
    setColor(toQt(stage::theme::ink));
    setMinimumSize({480, 270});
    resize(QSizeF(scene::canvasSize.x, scene::canvasSize.y).toSize());

    canvas_.setParentItem(contentItem());
    canvas_.setSize({scene::wideCanvasSize.x, scene::wideCanvasSize.y});
    touchLayer_.setParentItem(&canvas_);
    touchLayer_.setSize(canvas_.size());
    touchLayer_.setZ(1);
    connect(this, &QQuickWindow::beforeSynchronizing, &skin_.drawings(), &Drawings::beginFrame, Qt::DirectConnection);
    connect(this, &QWindow::screenChanged, this, &SceneWindow::fitCanvas);
    fitCanvas();
    showChanges();
    polishNow(canvas_); // The first screen is then drawn while the graphics start up.
}

SceneWindow::~SceneWindow() {
    hide(); // Stops the render thread before the items that it draws are gone.
}

void SceneWindow::showChanges() {
    scene::Screen* onView = scene_.onView();
    if (screen_ && screen_->node() != onView) {
        screen_.reset();
        skin_.drawings().skipFrame();
        QTimer::singleShot(std::chrono::milliseconds(50), this, trimHeap);
    }
    if (!screen_ && onView)
        screen_ = std::make_unique<NodeView>(*onView, skin_, canvas_);
    if (screen_)
        screen_->showChanges();
}

void SceneWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    fitCanvas();
}

void SceneWindow::fitCanvas() {
    const qreal zoom = std::min(width() / qreal{scene::canvasSize.x}, height() / qreal{scene::canvasSize.y});
    canvas_.setScale(zoom);
    canvas_.setPosition({(width() - canvas_.width()) / 2, (height() - canvas_.height()) / 2});
    // Only a window that shows more than the canvas can see what is parked beside it.
    canvas_.setClip(height() > canvas_.height() * zoom || width() > canvas_.width() * zoom);
    skin_.drawings().setPixelsPerUnit(zoom * devicePixelRatio());
}

} // namespace app
