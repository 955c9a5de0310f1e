// gallery: draws every screen in each language, a strip of each cutscene, a sheet of every head where it is drawn and
// a contact sheet of each family of drawings, all through the game's real view.
#include "app/scene_window.h"
#include "tools/fight_openings.h"
#include "tools/sandbox.h"
#include "tools/tour.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <iostream>
#include <map>
#include <optional>

namespace {

constexpr int stripFrames = 12;

/// A first launch in a window.
struct Studio {
    explicit Studio(QSize size) {
        window.resize(size);
        window.show();
    }

    QImage photograph() {
        window.showChanges();
        window.grabWindow(); // Asks for the drawings, also those that nothing waits for.
        window.skin().drawings().waitForAll();
        QCoreApplication::processEvents();
        return window.grabWindow();
    }

    tools::Sandbox sandbox;
    stage::Session session{sandbox.device()};
    app::SceneWindow window{session.scene()};
};

void save(const QImage& image, const QDir& folder, const QString& name) {
    constexpr int fastCompression = 80;
    if (!folder.mkpath(".") || !image.save(folder.filePath(name + ".png"), nullptr, fastCompression))
        throw std::runtime_error("cannot write " + folder.filePath(name).toStdString());
}

QImage sheetOf(const QList<QImage>& images, QSize cell, int columns) {
    const QSize pitch = cell + QSize(8, 8);
    const auto rows = static_cast<int>((images.size() + columns - 1) / columns);
    QImage sheet(pitch.width() * columns, pitch.height() * rows, QImage::Format_RGB32);
    sheet.fill(QColor::fromRgb(stage::theme::haze.rgb));
    QPainter painter(&sheet);
    for (int index = 0; const QImage& image : images) {
        painter.drawImage(index % columns * pitch.width() + 4, index / columns * pitch.height() + 4, image);
        ++index;
    }
    return sheet;
}

void drawScreens(const QDir& folder, game::Language language, QSize size) {
    Studio studio(size);
    tools::tour(studio.session, language,
                [&](const std::string& name) { save(studio.photograph(), folder, QString::fromStdString(name)); });
}

/// Plays each cutscene, and stops at each frame that its strip shows.
void forEachStripFrame(Studio& studio, const std::function<void(const std::string& video, int frame)>& stop) {
    studio.session.scene().camera().position = game::grid::videoPlace;
    for (const auto& [name, video] : studio.session.game().ui.videos) {
        video->play();
        for (int frame = 0; frame < stripFrames; ++frame) {
            studio.session.frame(video->length() / stripFrames);
            stop(name, frame);
        }
        video->stop();
    }
}

void drawCutscenes(const QDir& folder, QSize size) {
    Studio studio(size);
    const QSize thumbnail = size * 0.375;
    QList<QImage> frames;
    forEachStripFrame(studio, [&](const std::string& name, int frame) {
        frames << studio.photograph().scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (frame + 1 == stripFrames)
            save(sheetOf(std::exchange(frames, {}), thumbnail, 4), folder, QString::fromStdString(name));
    });
}

/// Each target fight with its target at the corners, at the middles of the edges and in the middle of where it can
/// land, its countdown's ring at its widest: a sheet of nine a fight.
void drawTargetPlaces(const QDir& folder, QSize size) {
    Studio studio(size);
    game::Game& game = studio.session.game();
    game.Setting(game::Language::eng); // The first lesson's sheet then reads.
    tools::Player player(studio.session);
    const QSize thumbnail = size * 0.5;
    for (const tools::FightOpening& opening : tools::fightOpenings) {
        if (!game.fights.target.contains(opening.number))
            continue;
        (game.*opening.open)();
        player.settle();
        const std::string name = player.screen();
        game::panel::TargetFight& fight = game.fights.target.at(opening.number);
        player.tap(name + "Click");
        player.wait(0.3); // The blow is over, and the countdown has only begun.
        // The first lesson has its own countdown; a hunt's goes by the titan, which is of middle size here.
        const std::string countdown = fight.object_tutorial    ? "_0"
                                      : fight.object_character ? "_1b"
                                                               : fight.countdownSuffix();
        const game::panel::TargetFight::Area& area = fight.area();
        QList<QImage> shots;
        for (const int y : {area.top - 1, (area.bottom + area.top) / 2, area.bottom}) {
            for (const int x : {area.left, (area.left + area.right) / 2, area.right - 1}) {
                // Stopped first, since a clip that is replaced runs to its end, and this one's end is a time-out.
                fight.fade_fight->stop(name + countdown);
                fight.fade_fight->play(name + countdown);
                fight.placeTarget({static_cast<float>(x), static_cast<float>(y)});
                shots << studio.photograph().scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
        }
        fight.fade_fight->stop(name + countdown);
        fight.settle();
        save(sheetOf(shots, thumbnail, 3), folder, QString::fromStdString(name));
    }
}

/// Where a drawing's head lies, in the drawing's own units with y down, within its frame.
struct HeadPlace {
    QRectF head;
    QRectF frame;
};

/// The heads of the drawings that have one: the cast, the jointed figures and the titans.
class HeadPlaces {
public:
    const std::optional<HeadPlace>& of(const QString& drawing) {
        const auto [known, added] = places_.try_emplace(drawing);
        if (added) {
            const QSvgRenderer svg(":/" + drawing + ".svg");
            if (svg.isValid() && svg.elementExists("head"))
                known->second = HeadPlace{svg.boundsOnElement("head"), svg.viewBoxF()};
        }
        return known->second;
    }

private:
    std::map<QString, std::optional<HeadPlace>> places_;
};

struct Head {
    /// In window pixels.
    QRectF box;
    QString who;
};

float opacityOf(const scene::Node& node) {
    float opacity = 1;
    for (const scene::Node* level = &node; level; level = level->parent())
        opacity *= level->get(scene::Property::opacity);
    if (const auto* fill = dynamic_cast<const scene::Fill*>(&node))
        opacity *= fill->color().alpha;
    return opacity;
}

/// Where a part of a node is drawn, in window pixels: the part in shares of the node's frame across and down from its
/// top left corner, carried through everything that it stands in and the window's scale of the canvas about the
/// camera.
QRectF inWindow(const scene::Node& node, const QRectF& part, QSizeF window) {
    const qreal zoom = std::min(window.width() / scene::canvasSize.x, window.height() / scene::canvasSize.y);
    QPolygonF corners;
    for (const QPointF share : {part.topLeft(), part.topRight(), part.bottomLeft(), part.bottomRight()}) {
        scene::Vec2 corner{node.size().x * static_cast<float>(share.x() - 0.5),
                           node.size().y * static_cast<float>(0.5 - share.y())};
        for (const scene::Node* level = &node; level; level = level->parent())
            corner = level->toParent(corner);
        corners << QPointF(window.width() / 2 + corner.x * zoom, window.height() / 2 - corner.y * zoom);
    }
    return corners.boundingRect();
}

/// Each head on view: a picture of a whole person or titan, or the head part of a jointed one, unless a sheet or a
/// veil drawn over it hides all of it.
std::vector<Head> headsOnView(Studio& studio, HeadPlaces& places) {
    constexpr float unseen = 0.1F;
    constexpr float hiding = 0.8F;
    std::vector<Head> heads;
    scene::Screen* screen = studio.session.scene().onView();
    if (!screen)
        return heads;
    const QSizeF window = studio.window.size();
    const QRectF frameOfWindow({}, window);
    scene::forEachVisible(*screen, [&](scene::Node& node) {
        const bool sheet =
            node.kind() == scene::Node::Kind::panel && !scene::as<scene::Panel>(&node)->sprite().name.empty();
        if ((sheet || node.kind() == scene::Node::Kind::fill) && opacityOf(node) >= hiding) {
            const QRectF cover = inWindow(node, {0, 0, 1, 1}, window);
            std::erase_if(heads, [&](const Head& head) { return cover.contains(head.box & frameOfWindow); });
            return;
        }
        const auto* image = scene::as<scene::Image>(&node);
        if (!image || image->sprite().name.empty())
            return;
        const QString name = QString::fromStdString(image->sprite().name);
        const QString group = name.section('#', 1);
        const std::optional<HeadPlace>& place = places.of(name.section('#', 0, 0));
        if (!place || (!group.isEmpty() && group != "head") || opacityOf(node) < unseen)
            return;
        // A bust shows only a piece of its drawing.
        const scene::Box crop = image->crop();
        const QRectF frame = crop.width > 0
                                 ? QRectF(crop.x - crop.width / 2, crop.y - crop.height / 2, crop.width, crop.height)
                                 : place->frame;
        const QRectF shown = place->head & frame;
        const QRectF share((shown.x() - frame.x()) / frame.width(), (shown.y() - frame.y()) / frame.height(),
                           shown.width() / frame.width(), shown.height() / frame.height());
        if (const QRectF box = inWindow(node, share, window); !shown.isEmpty() && box.intersects(frameOfWindow))
            heads.push_back({box, name.section('#', 0, 0)});
    });
    return heads;
}

/// Captioned cells laid out in rows on sheets of a bounded size, each saved as it fills.
class Sheets {
public:
    Sheets(const QDir& folder, QString name) : folder_(folder), name_(std::move(name)) {}

    void add(const QImage& cell, const QString& caption) {
        const QSize slot = cell.size().expandedTo({narrowest, 0}) + QSize(gap, gap + captionHeight);
        if (next_.x() + slot.width() > width) {
            next_ = {0, next_.y() + row_};
            row_ = 0;
        }
        if (next_.y() + slot.height() > height && !cells_.empty())
            finish();
        cells_.push_back({cell, caption, next_, slot.width()});
        next_.rx() += slot.width();
        row_ = std::max(row_, slot.height());
    }

    /// Saves what is not saved yet.
    void finish() {
        if (cells_.empty())
            return;
        int right = 0;
        for (const Cell& cell : cells_)
            right = std::max(right, cell.at.x() + cell.slot);
        QImage sheet(right + gap, next_.y() + row_ + gap, QImage::Format_RGB32);
        sheet.fill(QColor::fromRgb(stage::theme::haze.rgb));
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(lineHeight - 4);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(stage::theme::ink.rgb));
        for (const Cell& cell : cells_) {
            const QPoint at = cell.at + QPoint(gap, gap);
            painter.drawImage(at + QPoint((cell.slot - gap - cell.image.width()) / 2, 0), cell.image);
            for (int index = 0; const QString& text : cell.caption.split('\n')) {
                const QRect line(at.x(), at.y() + cell.image.height() + lineHeight * index++, cell.slot - gap,
                                 lineHeight);
                painter.drawText(line, Qt::AlignCenter,
                                 painter.fontMetrics().elidedText(text, Qt::ElideMiddle, line.width()));
            }
        }
        painter.end();
        save(sheet, folder_, name_ + QString("%1").arg(++saved_, 2, 10, QChar('0')));
        cells_.clear();
        next_ = {};
        row_ = 0;
    }

private:
    static constexpr int width = 2400;
    static constexpr int height = 2400;
    static constexpr int gap = 8;
    static constexpr int lineHeight = 18;
    static constexpr int captionHeight = 2 * lineHeight;
    /// Room enough for a caption under a small head.
    static constexpr int narrowest = 220;

    struct Cell {
        QImage image;
        QString caption;
        /// Where its slot is, and how wide.
        QPoint at;
        int slot;
    };

    QDir folder_;
    QString name_;
    std::vector<Cell> cells_;
    QPoint next_;
    int row_ = 0;
    int saved_ = 0;
};

/// Each head on view, with about as much again of what surrounds it on every side, at the size drawn.
void cutHeads(Studio& studio, HeadPlaces& places, const QString& sight, Sheets& sheets) {
    // Only a giant's head, seen close, is shrunk to this.
    constexpr QSize largest{720, 720};
    const QImage photograph = studio.photograph();
    for (const Head& head : headsOnView(studio, places)) {
        const QRectF around = head.box.adjusted(-head.box.width() / 2, -head.box.height() / 2, head.box.width() / 2,
                                                head.box.height() / 2);
        const QRect cut = around.toAlignedRect() & photograph.rect();
        QImage cell = photograph.copy(cut);
        QString caption = sight + '\n' + head.who;
        if (cell.width() > largest.width() || cell.height() > largest.height()) {
            cell = cell.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            caption += QString("  at %1%").arg(100 * cell.height() / cut.height());
        }
        sheets.add(cell, caption);
    }
}

/// Every head on each screen and fight picture of the tour and on each frame of the cutscenes' strips, each with its
/// surroundings: the places where something behind or in front of a head may meet it.
void drawHeads(const QDir& folder, QSize size) {
    HeadPlaces places;
    {
        Studio studio(size);
        Sheets screens(folder, "screens"), fights(folder, "fights");
        tools::tour(studio.session, game::Language::eng, [&](const std::string& name) {
            const QString sight = QString::fromStdString(name);
            cutHeads(studio, places, sight, sight.startsWith("Fight") ? fights : screens);
        });
        screens.finish();
        fights.finish();
    }
    Studio studio(size);
    Sheets films(folder, "films");
    forEachStripFrame(studio, [&](const std::string& video, int frame) {
        cutHeads(studio, places, QString("%1 %2").arg(QString::fromStdString(video)).arg(frame + 1), films);
    });
    films.finish();
}

void drawContactSheet(const QDir& folder, const QString& family, scene::Color tint = scene::transparent) {
    QList<QImage> images;
    QSize cell;
    for (const QFileInfo& file : QDir(":/" + family).entryInfoList({"*.svg"})) {
        const QSize natural = QSvgRenderer(file.filePath()).defaultSize();
        const QSize pixels = natural.boundedTo(natural.scaled(560, 300, Qt::KeepAspectRatio));
        images << app::rasterise({{(family + "/" + file.baseName()).toStdString(), tint}, {}, pixels}).image;
        cell = cell.expandedTo(pixels);
    }
    if (!images.empty())
        save(sheetOf(images, cell, 1760 / cell.width()), folder, tint.alpha > 0 ? family + "_silhouettes" : family);
}

} // namespace

int main(int argc, char** argv) try {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument("DIR", "Where the pictures go.");
    options.addOptions(
        {{"only", "One folder of them: rus, eng, portu, spa, video, targets, heads or sheets.", "FOLDER"},
         {"width", "Of the window, which is 720 high.", "PIXELS", "1280"}});
    options.process(application);
    if (options.positionalArguments().size() != 1)
        options.showHelp(2);

    const QDir root(options.positionalArguments().front());
    const QSize size(options.value("width").toInt(), 720);
    const auto wanted = [&](const QString& folder) {
        return !options.isSet("only") || options.value("only") == folder;
    };
    for (const game::Language language : game::languages) {
        if (const auto key = QString::fromStdString(std::string(keyOf(language))); wanted(key))
            drawScreens(root.absoluteFilePath(key), language, size);
    }
    if (wanted("video"))
        drawCutscenes(root.absoluteFilePath("video"), size);
    if (wanted("targets"))
        drawTargetPlaces(root.absoluteFilePath("targets"), size);
    if (wanted("heads"))
        drawHeads(root.absoluteFilePath("heads"), size);
    if (wanted("sheets")) {
        for (const QString& family : QDir(":/").entryList(QDir::Dirs))
            drawContactSheet(root.absoluteFilePath("sheets"), family);
        drawContactSheet(root.absoluteFilePath("sheets"), "cast", stage::theme::ink);
    }
} catch (const std::exception& failure) {
    std::cerr << "gallery: " << failure.what() << '\n';
    return 1;
}
