/*
 * Passes log lines to Qt's message handler, with explicit lengths because a string_view need not
 * end in a null.
 */
#include "app/qt_log.h"

#include <QtGlobal>

namespace app {

void QtLog::info(std::string_view line) {
    qInfo("%.*s", static_cast<int>(line.size()), line.data());
}

void QtLog::error(std::string_view line) {
    qCritical("error: %.*s", static_cast<int>(line.size()), line.data());
}

} // namespace app
