#include "app/desktop.h"

#include <QCoreApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void app::keepHeapSmall() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
}

void app::trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_ANDROID)

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace app {

void quitOnSignals(QCoreApplication& application) {
    // A signal handler can do little more than write to a pipe, and can reach only what is static.
    static std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] { QCoreApplication::exit(0); });
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, [](int) { [[maybe_unused]] const auto written = ::write(ends[1], "q", 1); });
}

} // namespace app

#else

void app::quitOnSignals(QCoreApplication&) {}

#endif
