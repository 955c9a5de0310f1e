// gallery: draws every screen in each language, a strip of each cutscene and a contact sheet of each family of
// drawings, all through the game's real view.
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

void drawCutscenes(const QDir& folder, QSize size) {
    Studio studio(size);
    const QSize thumbnail = size * 0.375;
    studio.session.scene().camera().position = game::grid::videoPlace;
    for (const auto& [name, video] : studio.session.game().ui.videos) {
        video->play();
        QList<QImage> frames;
        for (int frame = 0; frame < stripFrames; ++frame) {
            studio.session.frame(video->length() / stripFrames);
            frames << studio.photograph().scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        video->stop();
        save(sheetOf(frames, thumbnail, 4), folder, QString::fromStdString(name));
    }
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
    options.addOptions({{"only", "One folder of them: rus, eng, portu, spa, video, targets or sheets.", "FOLDER"},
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
    if (wanted("sheets")) {
        for (const QString& family : QDir(":/").entryList(QDir::Dirs))
            drawContactSheet(root.absoluteFilePath("sheets"), family);
        drawContactSheet(root.absoluteFilePath("sheets"), "cast", stage::theme::ink);
    }
} catch (const std::exception& failure) {
    std::cerr << "gallery: " << failure.what() << '\n';
    return 1;
}
