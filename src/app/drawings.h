// Turns the game's SVG drawings into pixels, off the main thread, at the size at which they are seen.
#pragma once

#include "scene/widgets.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QFuture>
#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace app {

/// A sprite at a size.
struct RasterRequest {
    scene::Sprite sprite;
    scene::Box crop;
    QSize pixels;
    qreal pixelsPerUnit = 1;

    bool operator==(const RasterRequest&) const = default;
};

struct Raster {
    QImage image;
    /// The share of the whole picture that the image covers: a group of a drawing needs only a part of it.
    QRectF area;
};

QColor toQt(scene::Color color);

/// Whether the build has the drawing, and the group of it, that a sprite names.
bool drawingExists(const std::string& name);
/// The part of a sprite's frame that its drawing, or the group of it, covers, as shares of the frame with y down.
QRectF drawnShare(const std::string& name);
Raster rasterise(const RasterRequest& request);

/// One request's pixels, shared by all the items that show them.
class SharedRaster {
public:
    explicit SharedRaster(RasterRequest request) : request_(std::move(request)) {}

    const RasterRequest& request() const { return request_; }
    const QFuture<void>& ready() const { return ready_; }

    /// Whether the pixels are there by the deadline.
    bool await(QDeadlineTimer deadline);
    /// Once they are. For the render thread, while the main thread stands still.
    std::shared_ptr<QSGTexture> texture(QQuickWindow& window);
    /// Known once there is a texture.
    QRectF area() const { return raster_.area; }

private:
    friend class Drawings;

    RasterRequest request_;
    QFuture<void> ready_;
    /// Opens when `ready_` finishes; unlike the future, it can be waited on for a limited time.
    QSemaphore drawn_;
    Raster raster_;
    std::weak_ptr<QSGTexture> texture_;
};

class Drawings : public QObject {
    Q_OBJECT
public:
    Drawings();

    /// Equal requests share one raster for as long as anybody holds it.
    std::shared_ptr<SharedRaster> request(const RasterRequest& wanted);
    void waitForAll() { workers_.waitForDone(); }

    /// A frame waits only so long for its drawings. Those that come later are filled in under the opening curtain.
    void beginFrame();
    QDeadlineTimer patience() const { return patience_; }

    /// The next frame makes no textures, so that those of the screen that has just closed are gone before any are made.
    void skipFrame() { skipNext_ = true; }
    bool skipping() const { return skipping_; }

    qreal pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(qreal value);

signals:
    void resolutionChanged();

private:
    qreal pixelsPerUnit_ = 1;
    QDeadlineTimer patience_;
    bool skipNext_ = false;
    bool skipping_ = false;
    std::vector<std::weak_ptr<SharedRaster>> inUse_;

    QThreadPool workers_;
};

} // namespace app
