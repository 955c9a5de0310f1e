// What the benchmark's two measured programs share. Each prints its findings as lines of "name value".
#pragma once

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <iostream>

namespace probe {

inline void report(std::string_view name, double value) {
    std::cout << name << ' ' << std::fixed << value << std::endl;
}

/// On a clock that all processes share.
inline double nowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double peakMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

inline void runFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void awaitFrame(QQuickWindow& window) {
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.update();
    loop.exec();
}

inline void measureLaunch(QQuickWindow& window) {
    window.show();
    awaitFrame(window);
    report("first_picture_at", nowInMilliseconds());
    runFor(std::chrono::seconds(1));
    report("peak_mb", peakMegabytes());
}

} // namespace probe
