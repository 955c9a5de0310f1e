// Runs the view's tests on a screen that exists only in memory, and fails any during which Qt or QML warns.
#include <QGuiApplication>
#include <QQuickWindow>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Where no desktop session runs, Qt remarks on its missing runtime folder.
        if (type != QtInfoMsg && type != QtDebugMsg && !message.contains("XDG_RUNTIME_DIR"))
            ADD_FAILURE() << message.toStdString();
    });
    return RUN_ALL_TESTS();
}
