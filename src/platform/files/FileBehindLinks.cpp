#include "platform/files/FileBehindLinks.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <unistd.h>

namespace qb {
namespace {

// The kernel's own bound before it gives up with ELOOP.
constexpr int kMostLinks = 40;

QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return QStringLiteral(".");
    }
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// `..` after a folder that is itself a symlink leads where that link points, so the folder part
// is resolved by the file system, never by editing the text. The name stays as it is.
QString withResolvedFolder(const QString& path) {
    const QString folder = QFileInfo(folderOf(path)).canonicalFilePath();
    if (folder.isEmpty()) {
        return path;
    }
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return (folder == QStringLiteral("/") ? QString() : folder) + QLatin1Char('/') + name;
}

} // namespace

std::optional<QString> fileBehindLinks(const QString& path) {
    QString current = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(QFile::encodeName(current).constData(), target, sizeof target);
        if (length < 0) {
            // No symlink there, or nothing at all.
            return current;
        }
        if (size_t(length) == sizeof target) {
            return std::nullopt;
        }
        const QString link = QFile::decodeName(QByteArray(target, length));
        current = withResolvedFolder(
            link.startsWith(QLatin1Char('/')) ? link : folderOf(current) + QLatin1Char('/') + link);
    }
    return std::nullopt;
}

} // namespace qb
