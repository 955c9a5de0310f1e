#include "app/drawings.h"

#include <QFile>
#include <QPainter>
#include <QPromise>
#include <QSvgRenderer>

#include <algorithm>
#include <atomic>
#include <future>
#include <span>

namespace app {
namespace {

constexpr qreal largestKeptArea = 400'000;

constexpr int mostPixelsForOneThread = 600'000;

/// How long a frame waits for a picture that the player would otherwise miss.
constexpr std::chrono::milliseconds framePatience{25};
/// How long after a screen opens its frames may still wait for its pictures: two frames at 60 a second.
constexpr std::chrono::milliseconds openingPatience{33};

int threadCount() {
    return std::clamp(QThread::idealThreadCount(), 2, 4);
}

std::atomic<int> rasterised = 0;
std::atomic<int> finished = 0;

/// A drawing, or some of its named groups in their places, back to front: "places/forest#sky+far+mid".
struct Source {
    explicit Source(const std::string& name)
        : file(":/" + QString::fromStdString(name).section('#', 0, 0) + ".svg"),
          groups(QString::fromStdString(name).section('#', 1).split('+', Qt::SkipEmptyParts)) {}

    /// Where its groups lie together, or the whole drawing.
    QRectF bounds(const QSvgRenderer& svg) const {
        if (groups.isEmpty())
            return svg.viewBoxF();
        QRectF united;
        for (const QString& group : groups)
            united |= svg.boundsOnElement(group);
        return united;
    }

    QString file;
    QStringList groups;
};

QImage blank(QSize size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Some rows of an image. Bands share no pixel, so they can be painted side by side.
struct Band {
    QImage rows;
    QTransform toPixels;

    void paint(QSvgRenderer& svg, const QStringList& groups, const QRectF& bounds) {
        QPainter painter(&rows);
        painter.setTransform(toPixels);
        if (groups.isEmpty())
            svg.render(&painter, bounds);
        for (const QString& group : groups)
            svg.render(&painter, group, svg.boundsOnElement(group));
    }
};

std::vector<Band> bandsOf(QImage& image, const QTransform& toPixels, int count) {
    std::vector<Band> bands;
    for (int band = 0; band < count; ++band) {
        const int top = image.height() * band / count;
        const int height = image.height() * (band + 1) / count - top;
        bands.push_back({QImage(image.scanLine(top), image.width(), height, image.bytesPerLine(), image.format()),
                         toPixels * QTransform::fromTranslate(0, -top)});
    }
    return bands;
}

Raster stretched(QSvgRenderer& svg, const Source& source, scene::Box crop, QSize pixels, bool hurried) {
    const QRectF frame = crop.width > 0
                             ? QRectF(crop.x - crop.width / 2, crop.y - crop.height / 2, crop.width, crop.height)
                             : svg.viewBoxF();
    const QTransform toPixels = QTransform::fromTranslate(-frame.x(), -frame.y()) *
                                QTransform::fromScale(pixels.width() / frame.width(), pixels.height() / frame.height());
    const QRectF bounds = source.bounds(svg);
    const QRect area = toPixels.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1) & QRect({}, pixels);

    // A screen waits for its backdrop, so several threads share a large whole drawing, each with its own renderer.
    QImage image = blank(area.size());
    const bool shared = hurried && source.groups.isEmpty() && area.width() * area.height() > mostPixelsForOneThread;
    std::vector<Band> bands =
        bandsOf(image, toPixels * QTransform::fromTranslate(-area.x(), -area.y()), shared ? threadCount() : 1);
    {
        std::vector<std::future<void>> others;
        for (Band& band : std::span(bands).subspan(1)) {
            others.push_back(std::async(std::launch::async, [&] {
                QSvgRenderer own(source.file);
                band.paint(own, source.groups, bounds);
            }));
        }
        bands.front().paint(svg, source.groups, bounds);
    }
    return {std::move(image), QTransform::fromScale(1.0 / pixels.width(), 1.0 / pixels.height()).mapRect(QRectF(area))};
}

Raster sliced(QSvgRenderer& svg, const Source& source, QSize pixels, qreal pixelsPerUnit, bool hurried) {
    const QSizeF natural = svg.viewBoxF().size() * pixelsPerUnit / 3;
    const QSize third = natural.toSize().boundedTo(pixels / 2 - QSize(1, 1)).expandedTo({1, 1});
    const QImage slices = stretched(svg, source, {}, third * 3, hurried).image;
    const std::array columns{0, third.width(), pixels.width() - third.width(), pixels.width()};
    const std::array rows{0, third.height(), pixels.height() - third.height(), pixels.height()};

    QImage image = blank(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const QRect to(QPoint(columns.at(column), rows.at(row)),
                           QPoint(columns.at(column + 1) - 1, rows.at(row + 1) - 1));
            const QPoint from(static_cast<int>(column) * third.width(), static_cast<int>(row) * third.height());
            painter.drawImage(to, slices, QRect(from, third));
        }
    }
    painter.end();
    return {std::move(image), {0, 0, 1, 1}};
}

/// The largest goes first: it decides how long the screen takes.
int priorityOf(const RasterRequest& wanted) {
    return wanted.pixels.width() * wanted.pixels.height();
}

void wash(QImage& image, scene::Color tint) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), toQt(tint));
}

} // namespace

QColor toQt(scene::Color color) {
    QColor converted = QColor::fromRgb(color.rgb);
    converted.setAlphaF(color.alpha);
    return converted;
}

bool drawingExists(const std::string& name) {
    const Source source(name);
    if (!QFile::exists(source.file))
        return false;
    const QSvgRenderer svg(source.file);
    return svg.isValid() &&
           std::ranges::all_of(source.groups, [&svg](const QString& group) { return svg.elementExists(group); });
}

QRectF drawnShare(const std::string& name) {
    const Source source(name);
    QSvgRenderer svg(source.file);
    const QRectF frame = svg.viewBoxF();
    if (!svg.isValid() || frame.isEmpty())
        return {};
    const QRectF bounds = source.bounds(svg);
    return {(bounds.x() - frame.x()) / frame.width(), (bounds.y() - frame.y()) / frame.height(),
            bounds.width() / frame.width(), bounds.height() / frame.height()};
}

int rasterisedSoFar() {
    return rasterised;
}

Raster rasterise(const RasterRequest& request, bool hurried) {
    ++rasterised;
    const Source source(request.sprite.name);
    QSvgRenderer svg(source.file);
    if (!svg.isValid())
        return {blank({}), {}};
    Raster raster = request.sprite.sliced ? sliced(svg, source, request.pixels, request.pixelsPerUnit, hurried)
                                          : stretched(svg, source, request.crop, request.pixels, hurried);
    if (request.sprite.tint.alpha > 0)
        wash(raster.image, request.sprite.tint);
    return raster;
}

bool SharedRaster::await(QDeadlineTimer deadline) {
    if (!drawn_.tryAcquire(1, static_cast<int>(deadline.remainingTime())))
        return false;
    drawn_.release();
    return true;
}

std::shared_ptr<QSGTexture> SharedRaster::texture(QQuickWindow& window) {
    if (auto made = texture_.lock())
        return made;

    // A phone may take all textures away while the game is in the background.
    if (raster_.image.isNull())
        raster_ = rasterise(request_);
    std::shared_ptr<QSGTexture> made(window.createTextureFromImage(raster_.image));
    texture_ = made;
    raster_.image = {}; // The pixels need not be held twice.
    return made;
}

Drawings::Drawings() {
    workers_.setMaxThreadCount(threadCount());
    aheadWorker_.setMaxThreadCount(1);
}

Drawings::~Drawings() {
    {
        // The hurried drawings that are cleared from the queue below never end, so the look ahead must not wait for
        // them: nobody will see what it would draw.
        const std::scoped_lock quitting(hurry_->lock);
        hurry_->quitting = true;
    }
    hurry_->calm.notify_all();
    aheadWorker_.clear();
    workers_.clear();
    heldAhead_.clear();
}

std::shared_ptr<SharedRaster> Drawings::find(const RasterRequest& wanted) {
    std::erase_if(inUse_, [](const auto& raster) { return raster.expired(); });
    for (const auto& known : inUse_) {
        if (auto raster = known.lock(); raster && raster->request_ == wanted)
            return raster;
    }
    return nullptr;
}

std::shared_ptr<SharedRaster> Drawings::make(const RasterRequest& wanted, bool ahead) {
    auto raster = std::make_shared<SharedRaster>(wanted);
    const auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    raster->ready_ = promise->future();
    raster->ahead_ = ahead;
    inUse_.push_back(raster);

    // Asked for on view while it is being drawn ahead, it is drawn again in a hurry: whichever is done first counts.
    raster->draw_ = [promise, done = std::make_shared<std::atomic_flag>(), wantedBy = std::weak_ptr(raster),
                     room = roomAhead_](bool hurried) {
        const auto target = wantedBy.lock();
        if (target && !hurried)
            target->queuedAhead_ = false;
        if (done->test())
            return;
        if (!hurried) {
            const std::scoped_lock counting(room->lock);
            if (room->left <= 0)
                return;
        }
        if (target) {
            Raster drawn = rasterise(target->request_, hurried);
            if (done->test_and_set())
                return;
            if (!hurried) {
                const std::scoped_lock counting(room->lock);
                target->chargedAhead_ = drawn.image.sizeInBytes();
                if (target->countsAhead_)
                    room->left -= target->chargedAhead_;
            }
            target->raster_ = std::move(drawn);
            target->finishedAs_ = ++finished;
            target->drawn_.release();
        } else if (done->test_and_set()) {
            return;
        }
        promise->finish();
    };
    return raster;
}

std::shared_ptr<SharedRaster> Drawings::request(const RasterRequest& wanted) {
    if (auto known = find(wanted)) {
        if (std::exchange(known->ahead_, false)) {
            ++takenAhead_;
            known->cameReady_ = known->ready_.isFinished();
            auto rest = heldAhead_; // The rest stays ahead, with the room that this one leaves.
            std::erase(rest, known);
            holdAhead(std::move(rest));
            if (!known->cameReady_)
                drawNow(*known);
        }
        return known;
    }
    auto raster = make(wanted, false);
    drawNow(*raster);
    return raster;
}

void Drawings::drawNow(const SharedRaster& raster) {
    {
        const std::scoped_lock counting(hurry_->lock);
        ++hurry_->waitedFor;
    }
    workers_.start(
        [draw = raster.draw_, hurry = hurry_] {
            draw(true);
            {
                const std::scoped_lock counting(hurry->lock);
                --hurry->waitedFor;
            }
            hurry->calm.notify_all();
        },
        priorityOf(raster.request_));
}

void Drawings::queueAhead(const std::shared_ptr<SharedRaster>& raster, int turn) {
    raster->queuedAhead_ = true;
    aheadWorker_.start(
        [draw = raster->draw_, hurry = hurry_] {
            {
                // A drawing begun goes on to its end, but none is begun while the view waits for one: the cores are
                // the workers' until the screen on view has all its pictures.
                std::unique_lock waiting(hurry->lock);
                hurry->calm.wait(waiting, [&] { return hurry->waitedFor == 0 || hurry->quitting; });
                if (hurry->quitting)
                    return;
            }
            draw(false);
        },
        -turn);
}

void Drawings::drawAhead(std::span<const RasterRequest> wanted, qint64 bytes) {
    std::vector<std::shared_ptr<SharedRaster>> held;
    std::vector<std::shared_ptr<SharedRaster>> toQueue;
    for (const RasterRequest& request : wanted) {
        auto known = find(request);
        if (known && !known->ahead_)
            continue;
        if (!known) {
            known = make(request, true);
            ++madeAhead_;
            toQueue.push_back(known);
        } else if (!known->ready_.isFinished() && !known->queuedAhead_) {
            toQueue.push_back(known); // Passed over for want of room by an earlier look.
        }
        if (std::ranges::find(held, known) == held.end())
            held.push_back(std::move(known));
    }
    {
        const std::scoped_lock counting(roomAhead_->lock);
        roomAhead_->bytes = bytes;
    }
    holdAhead(std::move(held));
    int turn = 0;
    for (const auto& raster : toQueue)
        queueAhead(raster, ++turn);
}

void Drawings::holdAhead(std::vector<std::shared_ptr<SharedRaster>> held) {
    // A drawing under way charges what it takes once it is done, if it is still held then.
    const std::scoped_lock counting(roomAhead_->lock);
    for (const auto& before : heldAhead_)
        before->countsAhead_ = false;
    roomAhead_->left = roomAhead_->bytes;
    for (const auto& kept : held) {
        kept->countsAhead_ = true;
        roomAhead_->left -= kept->chargedAhead_;
    }
    heldAhead_ = std::move(held);
}

std::size_t Drawings::drawnAhead() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(heldAhead_, [](const auto& raster) { return raster->ready_.isFinished(); }));
}

bool Drawings::cameReady(const RasterRequest& wanted) {
    const auto known = find(wanted);
    return known && known->cameReady_;
}

int Drawings::finishedAs(const RasterRequest& wanted) {
    const auto known = find(wanted);
    return known ? known->finishedAs_.load() : 0;
}

void Drawings::openScreen() {
    skipNext_ = true;
    opening_.setRemainingTime(openingPatience);
}

void Drawings::beginFrame() {
    skipping_ = std::exchange(skipNext_, false);
    // The frame that skips shows no pictures, so it cannot end the opening.
    if (showsOpening_ && !gap_)
        opening_ = QDeadlineTimer(QDeadlineTimer::Forever);
    showsOpening_ = !opening_.isForever() && !skipping_;
    gap_ = false;
    patience_.setRemainingTime(framePatience);
    patience_ = std::min(patience_, opening_);
}

void Drawings::sendAhead(const std::shared_ptr<QSGTexture>& texture) {
    toSend_.emplace_back(texture);
    if (wakeSender_)
        wakeSender_();
}

std::vector<std::shared_ptr<QSGTexture>> Drawings::toSendNow() {
    // Less than a backdrop at the window's resolution: a shot's pictures go in a handful of frames.
    const qint64 room = static_cast<qint64>(4 * 1024 * 1024 * pixelsPerUnit_ * pixelsPerUnit_);
    std::vector<std::shared_ptr<QSGTexture>> now;
    qint64 bytes = 0;
    std::size_t taken = 0;
    for (; taken < toSend_.size() && bytes < room; ++taken) {
        if (auto texture = toSend_[taken].lock()) {
            const QSize size = texture->textureSize();
            bytes += qint64{4} * size.width() * size.height();
            now.push_back(std::move(texture));
        }
    }
    toSend_.erase(toSend_.begin(), toSend_.begin() + static_cast<std::ptrdiff_t>(taken));
    sent_ += static_cast<int>(now.size());
    return now;
}

void Drawings::setPixelsPerUnit(qreal value) {
    if (std::exchange(pixelsPerUnit_, value) != value)
        emit resolutionChanged();
}

} // namespace app
