/*
 * Keeps a tree of Qt Quick items in step with the visible part of a scene tree. A change in a node
 * only sets flags in its view and marks the views above it; showChanges() later walks down the
 * marked path and updates pose, children and content, in that order. Skin makes the item for each
 * kind of node, and the item's QML reads text, colours and pictures back through the view, again
 * after each changed signal. The functions that choose a node's pictures stand outside the view,
 * so that drawings can be requested for nodes that have no view yet.
 */
#include "app/node_view.h"

#include "scene/scene.h"
#include "stage/theme.h"

#include <QFontDatabase>
#include <QMatrix4x4>
#include <QQmlComponent>
#include <QTimer>
#include <QtMath>

namespace app {
namespace {

using Kind = scene::Node::Kind;
using scene::as;
using scene::Property;

/// How far the eye is from a turning card, in units.
constexpr qreal eyeDistance = 320;

/// Nothing for the kinds that show only their children.
const char* componentFile(Kind kind) {
    // There is no default case, so a compiler that checks switches can point out a kind that was
    // added without an answer here.
    switch (kind) {
    case Kind::group:
    case Kind::video:
        break;
    case Kind::fill:
        return "qrc:/qml/FillNode.qml";
    case Kind::image:
    case Kind::panel:
        return "qrc:/qml/ImageNode.qml";
    case Kind::label:
        return "qrc:/qml/LabelNode.qml";
    case Kind::button:
        return "qrc:/qml/ButtonNode.qml";
    case Kind::inputField:
        return "qrc:/qml/InputFieldNode.qml";
    case Kind::dropdown:
        return "qrc:/qml/DropdownNode.qml";
    }
    return nullptr;
}

/// Past edge-on the far side is seen, and it reads the right way round.
QMatrix4x4 turned(float degrees) {
    // The remainder lies between -90 and 90, so the cosine never turns negative and mirrors the
    // card: 120 degrees becomes -60. The sine term is the perspective divisor. At 60 degrees a
    // point 100 units right of the axis lands at 50 / (1 + 86.6 / 320), about 39; at -60 it comes
    // nearer the eye and lands at about 69.
    const qreal angle = qDegreesToRadians(std::remainder(qreal{degrees}, 180));
    return QMatrix4x4(QTransform(std::cos(angle), 0, std::sin(angle) / eyeDistance, 0, 1, 0, 0, 0, 1));
}

} // namespace

/// Puts an item where its node is.
class Placement : public QQuickTransform {
public:
    // The item becomes the QObject parent and so owns the placement. NodeView's plain pointer to
    // it is good for as long as the item lives.
    explicit Placement(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    void set(const QMatrix4x4& matrix) {
        // The new matrix is stored either way, but the item is marked for redrawing only if it
        // differs from the old one.
        if (std::exchange(matrix_, matrix) != matrix)
            update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

private:
    QMatrix4x4 matrix_;
};

Skin::Skin() {
    qmlRegisterType<DrawingItem>("Vuveda", 1, 0, "Drawing");
    QFontDatabase::addApplicationFont(":/fonts/Vollkorn-Medium.ttf");
    QFontDatabase::addApplicationFont(":/fonts/Vollkorn-Bold.ttf");
    // Only the exam has dropdowns: compiled once the first screen is up, they spare its first frame a few milliseconds.
    QTimer::singleShot(std::chrono::milliseconds(800), &engine_, [this] {
        new QQmlComponent(&engine_, QUrl(componentFile(Kind::dropdown)), QQmlComponent::Asynchronous, &engine_);
    });
}

std::unique_ptr<QQuickItem> Skin::createItem(Kind kind, QObject* view) {
    const char* file = componentFile(kind);
    if (!file)
        return std::make_unique<QQuickItem>();
    // A kind's file is loaded once, and later items reuse its component. The map builds the
    // component in place, as it can be neither copied nor moved.
    QQmlComponent& component = components_.try_emplace(kind, &engine_, QUrl(file)).first->second;
    auto* item =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"node", QVariant::fromValue(view)}}));
    // A component that fails to load or to create its item ends the program here, with the QML
    // errors as the message.
    if (!item)
        qFatal("%s", qPrintable(component.errorString()));
    return std::unique_ptr<QQuickItem>(item);
}

// Creating the item already runs QML bindings that may read this view, so node_ and skin_ must
// stay declared before item_. As content is read then, contentChanged_ starts out false, while
// pose and children wait for the first showChanges().
NodeView::NodeView(scene::Node& node, Skin& skin, QQuickItem& parentItem, NodeView* parentView)
    : node_(&node), skin_(skin), parentView_(parentView), item_(skin.createItem(node.kind(), this)),
      placement_(new Placement(*item_)) {
    // The size is taken over only here; later updates move and scale the item but do not resize
    // it.
    item_->setSize({node.size().x, node.size().y});
    item_->setParentItem(&parentItem);
    node.watch(this);
}

// node_ is null if the node went first. Otherwise the node must forget this watcher before it is
// gone.
NodeView::~NodeView() {
    if (node_)
        node_->watch(nullptr);
}

void NodeView::nodeChanged(Change change) {
    poseChanged_ |= change != Change::children; // A button's pose depends on whether it is pressed.
    contentChanged_ |= change == Change::content;
    childrenChanged_ |= change == Change::children;
    // The climb stops at a view that is already stale, because the views above it were marked
    // along with it. Many changes in one frame thus cost one walk to the root.
    for (NodeView* view = this; view && !view->stale_; view = view->parentView_)
        view->stale_ = true;
}

void NodeView::showChanges() {
    if (!std::exchange(stale_, false))
        return;
    if (std::exchange(poseChanged_, false))
        showPose();
    // Children are matched before content is announced, so that a button's signal below reaches
    // the labels it has now. New children start stale, and the last loop fills them in.
    if (std::exchange(childrenChanged_, false))
        showChildren();
    if (std::exchange(contentChanged_, false)) {
        emit changed();
        if (node_->kind() == Kind::button) {
            for (const auto& child : children_)
                emit child->changed(); // Its labels show whether it is switched off.
        }
    }
    for (const auto& child : children_)
        child->showChanges();
}

void NodeView::showPose() {
    const auto* button = as<scene::Button>(node_);
    const scene::Vec2 scale = node_->scale() * (button && button->pressed() ? button->skin().pressedScale : 1);
    const QPointF parentMiddle = item_->parentItem()->boundingRect().center();
    // A button sways when it holds a tap. One without a skin of its own, a building or a card, fades while it waits.
    constexpr float waitingLight = 0.55F;
    const float nudge = button ? button->nudge() : 0;
    const bool faded = button && button->waiting() && button->skin().normal.empty();

    // Each call applies before the ones above it: the node's middle is moved to the origin, then
    // scaled, turned, rotated and put in place. Nodes count from their parent's middle with y
    // upwards, items from the top left with y downwards, hence the minus signs. In a parent of 200
    // by 100, a 40 by 20 node at (30, 10) has its middle at (130, 40) and its corner at (110, 30).
    QMatrix4x4 matrix;
    matrix.translate(static_cast<float>(parentMiddle.x()) + node_->position().x + nudge,
                     static_cast<float>(parentMiddle.y()) - node_->position().y);
    matrix.rotate(-node_->get(Property::rotation), 0, 0, 1);
    // At any multiple of 180 degrees the card lies flat and turned() would change nothing.
    if (const float turn = node_->get(Property::turn); std::fmod(turn, 180.0F) != 0)
        matrix *= turned(turn);
    matrix.scale(scale.x, scale.y);
    matrix.translate(-node_->size().x / 2, -node_->size().y / 2);
    placement_->set(matrix);
    item_->setOpacity(node_->get(Property::opacity) * (faded ? waitingLight : 1));
}

// A hidden node has no item at all, and so holds no pictures.
void NodeView::showChildren() {
    // Views still wanted are moved out of this list, which leaves null entries that the search
    // must skip. Those left over are destroyed with their items on return.
    std::vector<std::unique_ptr<NodeView>> before = std::exchange(children_, {});
    for (const auto& child : node_->children()) {
        if (!child->visible())
            continue;
        const auto known =
            std::ranges::find_if(before, [&](const auto& view) { return view && view->node_ == child.get(); });
        children_.push_back(known != before.end() ? std::move(*known)
                                                  : std::make_unique<NodeView>(*child, skin_, *item_, this));
        // A reused item keeps its old place among its siblings, so z restates the node order. With
        // the second of three children hidden, the first and third get 1 and 2.
        children_.back()->item_->setZ(static_cast<qreal>(children_.size()));
    }
}

Picture pictureOf(scene::Node& node, Drawings& drawings) {
    const auto* image = as<scene::Image>(&node);
    return image ? Picture{&drawings, image->sprite(), image->crop()} : Picture{&drawings};
}

Picture skinOf(scene::Node& node, Drawings& drawings) {
    const auto* button = as<scene::Button>(&node);
    if (!button)
        return {&drawings};
    return {&drawings, {.name = std::string(button->skinNow()), .sliced = true}};
}

void forEachRequest(scene::Node& root, Drawings& drawings,
                    const std::function<void(scene::Node&, const RasterRequest&)>& visit) {
    // Goes through the same two functions as the view's properties, so a new rule for choosing a
    // picture belongs in them, not here.
    scene::forEachVisible(root, [&](scene::Node& node) {
        for (const Picture& picture : {pictureOf(node, drawings), skinOf(node, drawings)}) {
            if (const auto request = picture.request({node.size().x, node.size().y}))
                visit(node, *request);
        }
    });
}

Picture NodeView::picture() const {
    return pictureOf(*node_, skin_.drawings());
}

Picture NodeView::skinPicture() const {
    return skinOf(*node_, skin_.drawings());
}

bool NodeView::waiting() const {
    const auto* button = as<scene::Button>(node_);
    return button && button->waiting();
}

Picture NodeView::veil() const {
    // The button's own shape in ink, laid thinly over it and all it holds while it waits for a steady finger.
    const auto* button = as<scene::Button>(node_);
    // A waiting button without a skin has no shape to lay over it; showPose() fades it instead, by
    // the same test.
    if (!button || !button->waiting() || button->skin().normal.empty())
        return {};
    return {&skin_.drawings(), {.name = std::string(button->skin().normal), .tint = stage::theme::ink, .sliced = true}};
}

QString NodeView::text() const {
    if (const auto* label = as<scene::Label>(node_))
        return QString::fromStdString(label->text())
            .replace(" - ", u"\u00a0\u2011\u00a0"_qs); // A range stays on one line.
    if (const auto* field = as<scene::InputField>(node_))
        return QString::fromStdString(field->text());
    if (const auto* dropdown = as<scene::Dropdown>(node_))
        return QString::fromStdString(dropdown->caption());
    return {};
}

QStringList NodeView::options() const {
    QStringList texts;
    if (const auto* dropdown = as<scene::Dropdown>(node_)) {
        for (const std::string& option : dropdown->options())
            texts << QString::fromStdString(option);
    }
    return texts;
}

scene::TextStyle NodeView::style() const {
    if (const auto* label = as<scene::Label>(node_))
        return label->style();
    const auto* control = as<scene::Control>(node_);
    return control ? control->style() : scene::TextStyle{};
}

QColor NodeView::color() const {
    if (const auto* fill = as<scene::Fill>(node_))
        return toQt(fill->color());
    // Only the direct parent counts: a label deeper inside a disabled button keeps its own colour.
    const auto* button = as<scene::Button>(node_->parent());
    return toQt(button && !button->enabled() ? button->skin().offText : style().color);
}

// Like font and alignment, this is a CONSTANT property: bindings do not follow a style that
// changes while the item lives.
QColor NodeView::outline() const {
    return toQt(style().outline);
}

QFont NodeView::font() const {
    QFont font("Vollkorn Vuveda"); // Our own cut, so that an installed Vollkorn cannot stand in for it.
    font.setPixelSize(qRound(style().size));
    font.setWeight(style().bold ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting); // Text then breaks alike at every window size.
    return font;
}

int NodeView::smallestText() {
    return qRound(stage::theme::smallestText);
}

int NodeView::alignment() const {
    using Align = scene::TextStyle::Align;
    const Align align = style().align;
    // Only centre centres sideways, and only topLeft goes to the top; any other value means left,
    // and midway down.
    const int horizontal = align == Align::centre ? Qt::AlignHCenter : Qt::AlignLeft;
    const int vertical = align == Align::topLeft ? Qt::AlignTop : Qt::AlignVCenter;
    return horizontal | vertical;
}

void NodeView::type(const QString& text) {
    if (auto* field = as<scene::InputField>(node_))
        field->setText(text.toStdString());
}

void NodeView::choose(int option) {
    if (auto* dropdown = as<scene::Dropdown>(node_))
        dropdown->choose(static_cast<std::size_t>(option));
}

} // namespace app
