/*
 * Makes one blocking D-Bus call and treats an error reply as the sign to open the containing
 * folder instead.
 */
#include "ui/adapters/FileManagerRevealer.h"

#include "ui/UiLogging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace qb {

void FileManagerRevealer::reveal(const QString& path) {
    const QString fileUrl = QUrl::fromLocalFile(path).toString();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of URLs and a start-up id, so the single file goes into a list of
    // one.
    call << QStringList{fileUrl} << QString();
    // Holds the calling thread for up to 5000 ms; a timeout also comes back as an error and leads
    // to the fallback.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ErrorMessage) {
        return;
    }
    // Only information, since the fallback may still succeed; its failure is the warning.
    qCInfo(qbUi) << "file manager: ShowItems failed:" << reply.errorMessage()
                 << "- opening the folder instead";
    // Only the folder is opened; the file itself is never handed to a URL handler.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()))) {
        qCWarning(qbUi) << "file manager: could not open the folder of" << path;
    }
}

} // namespace qb
