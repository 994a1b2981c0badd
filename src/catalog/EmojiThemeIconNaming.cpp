/*
 * Derives an image title from a file stem in three steps: title map, cleaned stem, numbered theme
 * title. cleanedIconStem strips known debris, and looksLikeGeneratedIconName then judges the raw
 * and the cleaned stem together. "IMG_6828_024" cleans to "6828 024", counts as generated and ends
 * up numbered.
 */
#include "catalog/EmojiThemeIconNaming.h"

#include <QRegularExpression>
#include <unicode/uchar.h>

namespace qb::EmojiThemeIconNaming {
namespace {

// Theme titles too long to number images with.
QString shortThemeTitle(const QString& title) {
    if (title == QLatin1String("Pink beauty") || title == QLatin1String("Pink Beauty")) {
        return QStringLiteral("Pink");
    }
    return title;
}

// Any character with a Unicode numeric value counts, Han numerals included.
bool isNumericOrSpace(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        if (c != U' ' && u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) == U_NT_NONE) {
            return false;
        }
    }
    return true;
}

} // namespace

QString cleanedIconStem(const QString& stem) {
    QString cleaned = stem;
    // "_副本" comes before "副本" so that its underscore goes with it.
    for (const char* debris : {"IMG_", "微信图片_", "截屏", "屏幕快照", "_副本", "副本"}) {
        cleaned.remove(QString::fromUtf8(debris), Qt::CaseSensitive);
    }
    for (const char* copy : {"_copy", " copy"}) {
        cleaned.remove(QLatin1String(copy), Qt::CaseInsensitive);
    }
    cleaned.replace(QLatin1Char('_'), QLatin1Char(' '));
    return cleaned.trimmed();
}

bool looksLikeGeneratedIconName(const QString& stem, const QString& cleaned) {
    if (isNumericOrSpace(cleaned)) {
        return true;
    }
    // Tests the raw stem because cleaning has already removed some of these words: "截屏 beach"
    // cleans to "beach" but still counts as generated.
    const QString lowerStem = stem.toLower();
    for (const char* screenshot : {"截屏", "屏幕快照", "screenshot"}) {
        if (lowerStem.contains(QString::fromUtf8(screenshot))) {
            return true;
        }
    }
    static const QRegularExpression hashWithNumber(QStringLiteral("^[0-9a-f]{12,}(?:_[0-9]+)?$"));
    static const QRegularExpression hash(QStringLiteral("^[0-9a-f]{12,}$"));
    if (hashWithNumber.match(lowerStem).hasMatch()) {
        return true;
    }
    // Catches hashes that only show after cleaning: "3f2a9c0b7d1e copy" fails the raw pattern, but
    // its cleaned form has the 12 hex digits needed.
    QString squeezed = cleaned;
    squeezed.remove(QLatin1Char(' '));
    return hash.match(squeezed.toLower()).hasMatch();
}

QString iconTitle(const QString& stem, int index, const QString& themeTitle,
                  const QHash<QString, QString>& overrides) {
    const QString mapped = overrides.value(stem);
    if (!mapped.isEmpty()) {
        return mapped;
    }
    const QString cleaned = cleanedIconStem(stem);
    if (!cleaned.isEmpty() && !looksLikeGeneratedIconName(stem, cleaned)) {
        return cleaned;
    }
    // Two digits are a minimum width: index 2 gives "03", index 99 gives "100".
    return shortThemeTitle(themeTitle) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

} // namespace qb::EmojiThemeIconNaming
