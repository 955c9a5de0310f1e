// `Drawing` in QML: an item that shows one sprite, sharp at any window size.
#pragma once

#include "app/drawings.h"

#include <QFutureWatcher>
#include <QQuickItem>

namespace app {

/// What QML hands from a node to a `Drawing` without looking inside.
struct Picture {
    Drawings* drawings = nullptr;
    scene::Sprite sprite{};
    scene::Box crop{};

    bool operator==(const Picture&) const = default;
    /// What an item of that size asks the drawings for: its own pixels at the window's resolution. Nothing if there
    /// is no picture.
    std::optional<RasterRequest> request(QSizeF size) const;
};

class DrawingItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(app::Picture picture READ picture WRITE setPicture)
public:
    DrawingItem();

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    bool seen() const;

    Picture picture_;
    std::shared_ptr<SharedRaster> raster_;
    /// Most pictures swing between two, such as a speaker's poses, so the one before is kept at hand.
    std::shared_ptr<SharedRaster> previous_;
    QFutureWatcher<void> arrival_;
    /// Whether the texture is that raster's, and whether it at least shows the right picture, if at another resolution.
    bool textureIsCurrent_ = false;
    bool textureShowsPicture_ = false;
};

/// Draws, a pixel each and out of sight, the textures that pictures not yet seen have made, so that they reach the
/// graphics card before their pictures come on view.
class SendAheadItem : public QQuickItem {
public:
    explicit SendAheadItem(Drawings& drawings);
    ~SendAheadItem() override;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    Drawings& drawings_;
};

} // namespace app

Q_DECLARE_METATYPE(app::Picture)
