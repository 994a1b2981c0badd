#include "catalog/FeaturedIconFiles.h"

#include "catalog/CatalogLogging.h"
#include "catalog/EmojiThemeTables.h"

#include <QDir>
#include <QFile>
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
    QFile file(QDir(themeDirectory).filePath(QString::fromUtf8(EmojiThemeTables::featuredListFileName)));
    if (!file.exists()) {
        return {};
    }
    if (file.size() > kMaximumListBytes || !file.open(QIODevice::ReadOnly)) {
        qCWarning(qbCatalog) << "featured icons: cannot read" << file.fileName() << file.errorString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isArray()) {
        qCWarning(qbCatalog) << "featured icons: not a list of file names in" << file.fileName()
                             << error.errorString();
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
