/*
 * Decides by scheme and host whether an address may be fetched; Updater asks it about feeds,
 * downloads and redirects.
 */
#include "platform/updates/UpdateUrlPolicy.h"

#include <QHostAddress>

namespace qb::updateurl {

bool isAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    if (scheme != QLatin1String("http")) {
        return false;
    }
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost")) {
        return true;
    }
    // Parses literal addresses only, with no name lookup; other host names give null.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace qb::updateurl
