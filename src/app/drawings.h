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

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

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
/// In a hurry, a large whole drawing is shared out among several threads.
Raster rasterise(const RasterRequest& request, bool hurried = true);
/// How many drawings have been turned into pixels since the start, by any thread.
int rasterisedSoFar();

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
    /// Draws it once, however often it is queued. Unhurried, it draws only while the look ahead has room left.
    std::function<void(bool hurried)> draw_;
    /// Asked only for what may come next, and not yet for anything on view.
    bool ahead_ = false;
    /// Asked for on view only after the look ahead had drawn it.
    bool cameReady_ = false;
    /// Waiting in the look ahead's queue. Its thread clears it once it takes the raster up, whether there is room or
    /// not.
    std::atomic<bool> queuedAhead_ = false;
    /// What its pixels take of the look ahead's room, and whether the look ahead holds it; under the room's lock.
    qint64 chargedAhead_ = 0;
    bool countsAhead_ = false;
    /// Opens when `ready_` finishes; unlike the future, it can be waited on for a limited time.
    QSemaphore drawn_;
    Raster raster_;
    std::atomic<int> finishedAs_ = 0;
    std::weak_ptr<QSGTexture> texture_;
};

class Drawings : public QObject {
    Q_OBJECT
public:
    Drawings();
    /// Waits only for the drawings under way: nobody will see those still queued.
    ~Drawings() override;
    Drawings(const Drawings&) = delete;
    Drawings& operator=(const Drawings&) = delete;

    /// Equal requests share one raster for as long as anybody holds it.
    std::shared_ptr<SharedRaster> request(const RasterRequest& wanted);
    /// Has what may come on view next drawn by a thread of its own, in this order until the pictures fill `bytes`,
    /// and holds it until it is asked for or let go. What an earlier look ahead holds and these do not want is let
    /// go; what it holds and these want is kept, and counts against `bytes`. A raster already on view is left out:
    /// only its texture is kept, and holding it would not spare the next screen the drawing.
    void drawAhead(std::span<const RasterRequest> wanted, qint64 bytes);
    /// Once another screen is on view, it has taken what it wanted of the look ahead.
    void dropAhead() { holdAhead({}); }
    std::size_t heldAhead() const { return heldAhead_.size(); }
    /// How many of those are drawn.
    std::size_t drawnAhead() const;
    /// Whether the raster in use for that request came from the look ahead, drawn before the view asked for it.
    bool cameReady(const RasterRequest& wanted);
    /// Where the raster in use for that request stands among all the drawings finished since the start, from 1; 0 until
    /// it is done.
    int finishedAs(const RasterRequest& wanted);
    /// How many drawings of all the looks ahead the view has asked for since the start.
    int takenAhead() const { return takenAhead_; }
    /// How many rasters the looks ahead have made since the start, drawn or not.
    int madeAhead() const { return madeAhead_; }
    /// The threads that draw what is on view. Holding them all is how a test sees a frame miss a picture.
    QThreadPool& workers() { return workers_; }
    /// Whether every queued drawing was done within the bound.
    bool waitForAll(int milliseconds = -1) {
        return aheadWorker_.waitForDone(milliseconds) && workers_.waitForDone(milliseconds);
    }

    /// A frame waits only so long for its drawings. Those that come later are filled in under the opening curtain.
    void beginFrame();
    QDeadlineTimer patience() const { return patience_; }
    /// A picture on view was still being drawn when this frame's patience ran out.
    void showGap() { gap_ = true; }

    /// A new screen is on view. The next frame makes no textures, so that those of the screen that has just closed
    /// are gone before any are made. The frames of the opening then wait for its pictures until a short while after
    /// it began at the latest, and once that is out none waits again until one has shown them all: a screen that
    /// opens unforeseen holds the game up for about as long however many frames its slowest drawing spans.
    void openScreen();
    bool skipping() const { return skipping_; }
    /// Whether this frame belongs to an opening, which goes on until a frame has shown every picture.
    bool opening() const { return !opening_.isForever(); }

    /// A texture made for a picture that is not seen yet, such as the next shot of a film while the last one plays,
    /// goes to the graphics card a few at a time in the frames before it is seen. Otherwise all of them would go in
    /// the frame that shows them, each held twice, as pixels and as the card's copy, until that frame is done.
    void sendAhead(const std::shared_ptr<QSGTexture>& texture);
    /// Those to send in this frame. For the render thread, while the main thread stands still.
    std::vector<std::shared_ptr<QSGTexture>> toSendNow();
    void onSendAhead(std::function<void()> wake) { wakeSender_ = std::move(wake); }
    /// Whether some are still to go, and how many have gone since the start. For the main thread, between frames.
    bool sending() const { return !toSend_.empty(); }
    int sentAhead() const { return sent_; }

    qreal pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(qreal value);

signals:
    void resolutionChanged();

private:
    /// What the pictures drawn ahead may still fill, in bytes. The thread that draws ahead charges each picture that
    /// it draws while the look ahead holds it, and the main thread gives back what the look ahead lets go.
    struct Room {
        std::mutex lock;
        qint64 bytes = 0;
        qint64 left = 0;
    };
    /// The drawings that the view waits for, queued or under way. The look ahead begins none of its own while there
    /// are any, and none at all once the game quits.
    struct Hurry {
        std::mutex lock;
        std::condition_variable calm;
        int waitedFor = 0;
        bool quitting = false;
    };

    std::shared_ptr<SharedRaster> find(const RasterRequest& wanted);
    /// Queues it for the workers, the largest first.
    void drawNow(const SharedRaster& raster);
    void queueAhead(const std::shared_ptr<SharedRaster>& raster, int turn);
    /// Lets go of what the look ahead held and is not among these, and counts the room that these leave.
    void holdAhead(std::vector<std::shared_ptr<SharedRaster>> held);
    std::shared_ptr<SharedRaster> make(const RasterRequest& wanted, bool ahead);

    qreal pixelsPerUnit_ = 1;
    QDeadlineTimer patience_;
    // The main thread opens a screen between frames; the frames' synchronisation reads and ends the opening.
    QDeadlineTimer opening_{QDeadlineTimer::Forever};
    bool skipNext_ = false;
    bool skipping_ = false;
    bool showsOpening_ = false;
    bool gap_ = false;
    // `toSend_`, `sent_` and `wakeSender_` belong to the scene graph's synchronisation, where items make their
    // textures: the render thread fills and empties the queue while the main thread stands still for it (or the main
    // thread itself, where there is no render thread). The main thread reads them only between frames, through
    // `sending()` and `sentAhead()`, and so needs no lock.
    /// Once sent, a texture needs nothing more; one that is gone before its turn is passed over.
    std::vector<std::weak_ptr<QSGTexture>> toSend_;
    std::function<void()> wakeSender_;
    std::atomic<int> sent_ = 0;
    std::vector<std::weak_ptr<SharedRaster>> inUse_;
    std::vector<std::shared_ptr<SharedRaster>> heldAhead_;
    int takenAhead_ = 0;
    int madeAhead_ = 0;
    std::shared_ptr<Room> roomAhead_ = std::make_shared<Room>();
    std::shared_ptr<Hurry> hurry_ = std::make_shared<Hurry>();

    QThreadPool workers_;
    /// One thread of its own for what is drawn ahead, so that a screen that opens unforeseen never waits for it. It
    /// gives way to the workers, which draw what is on view, by waiting for them rather than by a lower priority: the
    /// threads that it happens to start would inherit that, and go on to serve the screen on view.
    QThreadPool aheadWorker_;
};

} // namespace app
