/*
 * Removes marks from a file's base name in a fixed order, then keeps the remainder as the title or
 * swaps in a numbered one when too little is left.
 */
#include "appmodel/library/ImportedAssetTitle.h"

#include "platform/text/PerceivedCharacters.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qb::importedassets {
namespace {

constexpr int kMaximumTitleLength = 24;

// Spaces are dropped before the patterns run, so "2024 01 05" counts as digits only. The
// screenshot test reads the uncleaned base name in any letter case.
bool saysNothing(const QString& baseName, const QString& cleaned) {
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression longHex(QStringLiteral("^[0-9a-f]{12,}$"));
    const QString compact = QString(cleaned).remove(QLatin1Char(' ')).toLower();
    return compact.isEmpty() || digitsOnly.match(compact).hasMatch() || longHex.match(compact).hasMatch() ||
           baseName.toLower().contains(QStringLiteral("screenshot"));
}

} // namespace

QString importedAssetTitle(const QString& filePath, int fallbackIndex) {
    // The last extension only: "photo.final.png" keeps "photo.final".
    const QString fileName = QFileInfo(filePath).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name whose only dot comes first, such as ".png", is kept whole instead of becoming empty.
    const QString baseName = dot > 0 ? fileName.left(dot) : fileName;

    QString cleaned = baseName;
    for (const QString& mark :
         {QStringLiteral("IMG_"), QStringLiteral("微信图片_"), QStringLiteral("截屏"),
          QStringLiteral("屏幕快照"), QStringLiteral("_副本"), QStringLiteral("副本")}) {
        cleaned.remove(mark, Qt::CaseSensitive);
    }
    cleaned.remove(QStringLiteral("_copy"), Qt::CaseInsensitive);
    cleaned.remove(QStringLiteral(" copy"), Qt::CaseInsensitive);
    // Must follow the removals, since "IMG_" no longer matches once its underscore is a space.
    cleaned.replace(QLatin1Char('_'), QLatin1Char(' '));
    cleaned = cleaned.trimmed();

    if (saysNothing(baseName, cleaned)) {
        // "IMG_2041.jpg" is cut to "2041", so index 7 gives "Asset 07".
        return QStringLiteral("Asset %1").arg(fallbackIndex, 2, 10, QLatin1Char('0'));
    }
    return perceivedcharacters::leading(cleaned, kMaximumTitleLength);
}

} // namespace qb::importedassets
