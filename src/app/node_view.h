// The Qt Quick item of one visible node. QML reads the node through this, and only what changed is passed on.
#pragma once

#include "app/drawing_item.h"

#include <QColor>
#include <QQmlEngine>

#include <map>

namespace app {

/// The QML component for each kind of node, loaded when it is first needed.
class Skin {
public:
    Skin();

    Drawings& drawings() { return drawings_; }
    std::unique_ptr<QQuickItem> createItem(scene::Node::Kind kind, QObject* view);

private:
    Drawings drawings_;
    QQmlEngine engine_;
    std::map<scene::Node::Kind, QQmlComponent> components_;
};

class Placement;

/// The pictures that the items of a node show, for the view and for whatever foresees it: an image's own, a button's
/// skin. Without one, no sprite.
Picture pictureOf(scene::Node& node, Drawings& drawings);
Picture skinOf(scene::Node& node, Drawings& drawings);
/// What the items of a node and of all its visible children ask the drawings for, with the node that asks.
void forEachRequest(scene::Node& root, Drawings& drawings,
                    const std::function<void(scene::Node&, const RasterRequest&)>& visit);

class NodeView : public QObject, private scene::Watcher {
    Q_OBJECT
    Q_PROPERTY(app::Picture picture READ picture NOTIFY changed)
    Q_PROPERTY(app::Picture skin READ skinPicture NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(app::Picture veil READ veil NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QStringList options READ options NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(int smallestText READ smallestText CONSTANT)
    Q_PROPERTY(int alignment READ alignment CONSTANT)
public:
    NodeView(scene::Node& node, Skin& skin, QQuickItem& parentItem, NodeView* parentView = nullptr);
    ~NodeView() override;

    const scene::Node* node() const { return node_; }
    QQuickItem& item() const { return *item_; }
    /// Brings the items up to date. It costs nothing where nothing changed.
    void showChanges();

    Picture picture() const;
    Picture skinPicture() const;
    bool waiting() const;
    Picture veil() const;
    QString text() const;
    QStringList options() const;
    QColor color() const;
    QColor outline() const;
    QFont font() const;
    static int smallestText();
    int alignment() const;

    Q_INVOKABLE void type(const QString& text);
    Q_INVOKABLE void choose(int option);

signals:
    void changed();

private:
    void nodeChanged(Change change) override;
    void nodeDestroyed() override { node_ = nullptr; }

    scene::TextStyle style() const;
    void showPose();
    void showChildren();

    scene::Node* node_;
    Skin& skin_;
    NodeView* parentView_;
    std::unique_ptr<QQuickItem> item_;
    Placement* placement_;
    std::vector<std::unique_ptr<NodeView>> children_;
    bool poseChanged_ = true;
    bool contentChanged_ = false;
    bool childrenChanged_ = true;
    /// Something changed here or further down.
    bool stale_ = true;
};

} // namespace app
