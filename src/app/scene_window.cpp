#include "app/scene_window.h"

#include "app/desktop.h"
#include "scene/video_player.h"
#include "stage/theme.h"

#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace app {
namespace {

/// What is drawn ahead at most, in bytes at one pixel to the unit: three backdrops, as much as the first shot of most
/// films.
constexpr qreal bytesAhead = 3 * 1680 * 720 * 4;

void polishNow(QQuickItem& item) {
    item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        polishNow(*child);
}

/// Whether a node of a sight would be seen, and not only given an item.
bool seen(const scene::Node& node) {
    for (const scene::Node* at = &node; at; at = at->parent()) {
        if (at->get(scene::Property::opacity) == 0)
            return false;
    }
    return true;
}

struct Wanted {
    RasterRequest request;
    bool seen;
    int pixels;
};

/// The requests that the items of a sight's nodes would make.
void collectRequests(scene::Node& root, Drawings& drawings, std::vector<Wanted>& wanted) {
    forEachRequest(root, drawings, [&](scene::Node& node, const RasterRequest& request) {
        wanted.push_back({request, seen(node), request.pixels.width() * request.pixels.height()});
    });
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
    sendAhead_.setParentItem(contentItem());
    connect(this, &QQuickWindow::beforeSynchronizing, &skin_.drawings(), &Drawings::beginFrame, Qt::DirectConnection);
    connect(this, &QWindow::screenChanged, this, &SceneWindow::fitCanvas);
    connect(this, &QQuickWindow::frameSwapped, this, [this] {
        if (!std::exchange(screenChanged_, false))
            return;
        skin_.drawings().dropAhead();
        sightsAhead_.clear();
        if (auto sights = std::exchange(sightsWaiting_, std::nullopt))
            drawAhead(*sights);
    });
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
        screenChanged_ = true;
        sightsWaiting_.reset(); // They were seen from the screen before.
        skin_.drawings().openScreen();
        QTimer::singleShot(std::chrono::milliseconds(50), this, trimHeap);
    }
    if (!screen_ && onView)
        screen_ = std::make_unique<NodeView>(*onView, skin_, canvas_);
    if (screen_)
        screen_->showChanges();
}

void SceneWindow::drawAhead(const std::vector<scene::Node*>& sights) {
    if (screenChanged_) {
        sightsWaiting_ = sights; // Until the new screen's first frame has taken what it wants of the last look.
        return;
    }
    if (sights == sightsAhead_)
        return;
    sightsAhead_ = sights;
    const qreal pixelsPerUnit = skin_.drawings().pixelsPerUnit();
    std::vector<Wanted> wanted;
    for (scene::Node* sight : sights) {
        std::vector<Wanted> ofSight;
        if (const auto* film = scene::as<scene::VideoPlayer>(sight))
            collectRequests(*film->firstFrame(), skin_.drawings(), ofSight);
        else
            collectRequests(*sight, skin_.drawings(), ofSight);
        // Within a sight, what is seen and large decides how long it takes to open.
        std::ranges::stable_sort(ofSight, [](const Wanted& one, const Wanted& other) {
            return std::tie(one.seen, one.pixels) > std::tie(other.seen, other.pixels);
        });
        wanted.insert(wanted.end(), ofSight.begin(), ofSight.end());
    }

    std::vector<RasterRequest> chosen;
    for (const Wanted& want : wanted) {
        if (std::ranges::find(chosen, want.request) == chosen.end())
            chosen.push_back(want.request);
    }
    skin_.drawings().drawAhead(chosen, static_cast<qint64>(bytesAhead * pixelsPerUnit * pixelsPerUnit));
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
