#include "catalog/FeaturedIconFiles.h"

#include "catalog/CatalogLogging.h"
#include "catalog/EmojiThemeTables.h"
#include "platform/files/RegularFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace qb::featurediconfiles {
namespace {

// A list names a dozen files; anything far larger is not ours.
constexpr qint64 kMaximumListBytes = 64 * 1024;

} // namespace

QStringList curatedFileNames(const QString& themeDirectory) {
    if (themeDirectory.isEmpty()) {
        return {};
    }
    const QString path =
        QDir(themeDirectory).filePath(QString::fromUtf8(EmojiThemeTables::featuredListFileName));
    // Read on the GUI thread when the library opens: a FIFO or device there must neither block nor
    // flood it.
    const regular_file::ReadResult file = regular_file::read(path, kMaximumListBytes);
    if (file.status == regular_file::ReadStatus::absent) {
        return {};
    }
    if (file.status == regular_file::ReadStatus::unreadable) {
        qCWarning(qbCatalog) << "featured icons: no regular file, too large or not readable:" << path;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &error);
    if (!document.isArray()) {
        qCWarning(qbCatalog) << "featured icons: not a list of file names in" << path << error.errorString();
        return {};
    }
    QStringList names;
    QSet<QString> seen;
    for (const QJsonValue& value : document.array()) {
        const QString name = value.toString();
        // Only plain file names of the theme folder itself.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || seen.contains(name)) {
            continue;
        }
        seen.insert(name);
        names << name;
    }
    return names;
}

} // namespace qb::featurediconfiles
