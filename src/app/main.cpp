// The game's program: the device's services, one session, one window.
#include "app/desktop.h"
#include "app/file_storage.h"
#include "app/game_loop.h"
#include "app/qt_log.h"
#include "app/qt_network.h"

#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    app::keepHeapSmall();
    app::SceneWindow::configureRenderer();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("vuveda");
    QGuiApplication::setDesktopFileName("vuveda");
    app::quitOnSignals(application);

    // Qt builds this path from the application name, so the name has to be set by now.
    app::FileStorage storage(
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString());
    app::QtNetwork network;
    app::QtLog log;
    platform::Random random;
    // Declared after the services it is given and before the window and loop: destruction runs
    // backwards, so loop, window and session go before the services.
    stage::Session session({storage, network, log, random});

    app::SceneWindow window(session.scene());
    // Made before show(), since its clock starts on the window's first swapped frame.
    const app::GameLoop loop(session, window);
    window.show();
    return QGuiApplication::exec();
}
