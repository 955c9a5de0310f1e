// What the benchmark's two measured programs share. Each prints its findings as lines of "name value".
#pragma once

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <string>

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

/// A window that draws no frame in this long will not draw one.
constexpr std::chrono::seconds framePatience{10};

inline void awaitFrame(QQuickWindow& window) {
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    bool drawn = true;
    QTimer::singleShot(framePatience, &loop, [&] {
        drawn = false;
        loop.quit();
    });
    window.update();
    loop.exec();
    if (!drawn)
        throw std::runtime_error("the window drew no frame in " + std::to_string(framePatience.count()) + " s");
}

inline void measureLaunch(QQuickWindow& window) {
    window.show();
    awaitFrame(window);
    report("first_picture_at", nowInMilliseconds());
    runFor(std::chrono::seconds(1));
    report("peak_mb", peakMegabytes());
}

} // namespace probe
