/*
 * Asks Qt whether the device is connected, and hands links to the desktop to open.
 */
#include "app/qt_network.h"

#include <QDesktopServices>
#include <QNetworkInformation>
#include <QUrl>

namespace app {

bool QtNetwork::reachable() const {
    // Without a backend instance() is null, so a failed load has to answer true before the right
    // side is reached.
    return !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability) ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void QtNetwork::openLink(std::string_view link) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(link.data(), static_cast<qsizetype>(link.size()))));
}

} // namespace app
