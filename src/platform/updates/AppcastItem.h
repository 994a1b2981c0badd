#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace qb {

// One release offered by an appcast: its enclosure and the Ed25519 signature of the enclosed file.
struct AppcastItem {
    QString version;        // the build number compared with ours
    QString displayVersion; // shown to people: the short version, else the build number
    QUrl url;
    qint64 length = 0;      // the announced size in bytes; 0 when the feed gives none
    QByteArray edSignature; // raw signature bytes (decoded from base64)
};

} // namespace qb
