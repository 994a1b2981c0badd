#pragma once

#include "platform/metadata/GioFileMetadata.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace qb::test {

// The keys that hold a folder's custom icon in the file manager's metadata.
inline const QStringList kIconKeys{GioFileMetadata::customIconKey, GioFileMetadata::customIconNameKey};

// The metadata service's process, as the bus knows it; 0 when it does not run.
inline uint metadataServiceProcess() {
    const QDBusReply<uint> pid =
        QDBusConnection::sessionBus().interface()->servicePid("org.gtk.vfs.Metadata");
    return pid.isValid() ? pid.value() : 0;
}

// Reading and writing one metadata attribute for a test, asking the bus first as the app does once
// per batch.
inline bool metadataAvailable(const QString& path) {
    return !path.isEmpty() && GioFileMetadata::serviceRuns();
}
inline std::optional<QString> metadataString(const QString& path, const QString& attribute) {
    return metadataAvailable(path) ? GioFileMetadata::readString(path, attribute) : std::nullopt;
}
inline bool setMetadataString(const QString& path, const QString& attribute, const QString& value) {
    return metadataAvailable(path) && GioFileMetadata::write(path, {{attribute, value}});
}

// What the `gio` tool reports for the attribute, or nothing when the path has no such value: what
// the file managers that read through GIO see.
inline std::optional<QString> gioValue(const QString& path, const QString& attribute) {
    QProcess gio;
    gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"), attribute, path});
    if (!gio.waitForFinished() || gio.exitCode() != 0) {
        return QStringLiteral("gio failed: ") + QString::fromUtf8(gio.readAllStandardError());
    }
    const QString prefix = QStringLiteral("  ") + attribute + QStringLiteral(": ");
    for (const QString& line : QString::fromUtf8(gio.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return std::nullopt;
}

} // namespace qb::test
