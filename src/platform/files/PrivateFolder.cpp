/*
 * Creates a path's folders from the root down, so every parent exists before its child.
 */
#include "platform/files/PrivateFolder.h"

#include "platform/PlatformLogging.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace qb::PrivateFolder {

bool makePath(const QString& path) {
    QString made;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        made += QLatin1Char('/') + part;
        // EEXIST says only that the name is taken, perhaps by a file, so the isDir() check at the
        // end decides.
        if (::mkdir(QFile::encodeName(made).constData(), 0700) != 0 && errno != EEXIST) {
            qCWarning(qbPlatform) << "cannot create" << made << ":" << std::strerror(errno);
            return false;
        }
    }
    return QFileInfo(path).isDir();
}

} // namespace qb::PrivateFolder
