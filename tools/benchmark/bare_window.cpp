// The yardstick: a Qt Quick window that shows one backdrop, and nothing of the game.
#include "tools/benchmark/probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { width: 1280; height: 720; Image { anchors.centerIn: parent; source: "file://)" BACKDROP R"(" } })");
    probe::measureLaunch(*qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)));
}
