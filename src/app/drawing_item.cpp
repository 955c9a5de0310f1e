#include "app/drawing_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace app {
namespace {

/// Keeps the shared texture of the image node under it alive, and that of the picture before.
struct TextureHolder : QSGNode {
    std::shared_ptr<QSGTexture> texture;
    std::shared_ptr<QSGTexture> previous;
};

/// What the sender draws in one frame, held until the next.
struct SentTextures : QSGNode {
    std::vector<std::shared_ptr<QSGTexture>> textures;
};

/// Shows the whole of a texture over a rectangle of the item.
void addImage(QSGNode& parent, QQuickWindow& window, QSGTexture& texture, const QRectF& rect) {
    QSGImageNode* image = window.createImageNode();
    image->setTexture(&texture);
    image->setFiltering(QSGTexture::Linear);
    image->setRect(rect);
    image->setSourceRect({{}, texture.textureSize()});
    parent.appendChildNode(image);
}

} // namespace

std::optional<RasterRequest> Picture::request(QSizeF size) const {
    if (sprite.name.empty())
        return std::nullopt;
    const qreal resolution = drawings->pixelsPerUnit();
    return RasterRequest{sprite, crop, (size * resolution).toSize().expandedTo({1, 1}), resolution};
}

DrawingItem::DrawingItem() {
    setFlag(ItemHasContents);
    connect(&arrival_, &QFutureWatcherBase::finished, this, [this] {
        if (!textureIsCurrent_)
            update();
    });
}

void DrawingItem::setPicture(const Picture& picture) {
    if (picture == picture_)
        return;
    if (!picture_.drawings)
        connect(picture.drawings, &Drawings::resolutionChanged, this, &QQuickItem::polish);
    picture_ = picture;
    textureShowsPicture_ = false;
    polish();
}

// Every item of a new screen is polished before any is painted, so their drawings are made side by side.
void DrawingItem::updatePolish() {
    const auto swungFrom = textureShowsPicture_ ? previous_ : raster_;
    if (const auto wanted = picture_.request(size())) {
        raster_ = picture_.drawings->request(*wanted);
        arrival_.setFuture(raster_->ready());
    } else {
        raster_.reset();
    }
    previous_ = swungFrom;
    textureIsCurrent_ = false;
    update();
}

bool DrawingItem::seen() const {
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() == 0)
            return false;
    }
    return true;
}

QSGNode* DrawingItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (old && textureIsCurrent_)
        return old;
    if (raster_ && picture_.drawings->skipping()) {
        update();
        return old;
    }
    // The frame waits for a drawing only if the player would otherwise see a gap or the wrong picture.
    const bool onView = seen();
    const bool missed = !textureShowsPicture_ && onView;
    if (raster_ && !raster_->await(missed ? picture_.drawings->patience() : QDeadlineTimer(0))) {
        if (missed) {
            picture_.drawings->showGap();
            // Its drawing wakes it when it is done; until then, every frame of an opening has to see the gap too,
            // whatever else it was drawn for, or that frame would end the opening with the picture still missing.
            if (picture_.drawings->opening())
                update();
        }
        return old;
    }
    const std::unique_ptr<TextureHolder> replaced(static_cast<TextureHolder*>(old));
    if (!raster_)
        return nullptr;

    auto* holder = new TextureHolder;
    holder->texture = raster_->texture(*window());
    if (!onView)
        picture_.drawings->sendAhead(holder->texture);
    if (replaced)
        holder->previous = textureShowsPicture_ ? replaced->previous : replaced->texture;
    addImage(*holder, *window(), *holder->texture, QTransform::fromScale(width(), height()).mapRect(raster_->area()));
    textureIsCurrent_ = textureShowsPicture_ = true;
    return holder;
}

SendAheadItem::SendAheadItem(Drawings& drawings) : drawings_(drawings) {
    setFlag(ItemHasContents);
    // Off the window: the graphics card takes a texture when something is drawn with it, not when it is made.
    setPosition({-8, -8});
    setSize({1, 1});
    drawings_.onSendAhead([this] { update(); });
}

SendAheadItem::~SendAheadItem() {
    drawings_.onSendAhead({});
}

QSGNode* SendAheadItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    // Those sent last frame are on the card now; their pictures hold them.
    delete old;
    if (drawings_.skipping()) {
        update();
        return nullptr;
    }
    std::vector<std::shared_ptr<QSGTexture>> textures = drawings_.toSendNow();
    if (textures.empty())
        return nullptr;
    auto* sent = new SentTextures;
    for (const auto& texture : textures)
        addImage(*sent, *window(), *texture, {0, 0, 1, 1});
    sent->textures = std::move(textures);
    update(); // Once more, to let these go and send the next.
    return sent;
}

} // namespace app
