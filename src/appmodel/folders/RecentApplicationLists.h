#pragma once

#include "catalog/EmojiThemeCategory.h"
#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"
#include "model/StoredRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qb {

// The recent lists that successful applications feed, newest first. Every change removes the
// entries that are the same as the new one, puts the new one in front and keeps the list's limit.
namespace recentlists {

inline constexpr qsizetype kUsedSwatchLimit = 8;
inline constexpr qsizetype kAppliedSwatchLimit = 18;
inline constexpr qsizetype kGradientRecordLimit = 18;
inline constexpr qsizetype kStyleRecordLimit = 18;
inline constexpr qsizetype kEmojiIconLimit = 18;

template <class T, class Same> QList<T> withFront(QList<T> list, const T& entry, qsizetype limit, Same same) {
    list.removeIf([&](const T& existing) { return same(existing, entry); });
    list.prepend(entry);
    if (list.size() > limit) {
        list.resize(limit);
    }
    return list;
}

// Same entry: name and hex equal as exact text.
QList<ColorSwatch> withUsedSwatch(const QList<ColorSwatch>& list, const ColorSwatch& swatch);
QList<ColorSwatch> withAppliedSwatch(const QList<ColorSwatch>& list, const ColorSwatch& swatch);
// Same entry: equal cache keys.
QList<RecentGradientRecord> withGradientRecord(const QList<RecentGradientRecord>& list,
                                               const RecentGradientRecord& record);
QList<RecentStyleRecord> withStyleRecord(const QList<RecentStyleRecord>& list,
                                         const RecentStyleRecord& record);
QStringList withEmojiIcon(const QStringList& list, const QString& iconID);

// A new record of the sanitised gradient; `fallbackName` is used when no name (or an empty one) is given.
RecentGradientRecord makeGradientRecord(const HomeGradientConfiguration& configuration,
                                        const std::optional<QString>& name, const QString& fallbackName,
                                        const QList<ColorSwatch>& presetSwatches, const QDateTime& now);
// A new record; its hex in upper case, and a gradient (sanitised) only with the default shape.
RecentStyleRecord makeStyleRecord(const ColorSwatch& swatch,
                                  const std::optional<HomeGradientConfiguration>& gradientConfiguration,
                                  FolderShapeOption shape, FolderMaterialOption material,
                                  FolderBorderOption border, FolderDecorationOption decoration,
                                  const QList<ColorSwatch>& presetSwatches);
// Same colour text, same gradient look (or both none) and the same four options; ids play no part.
bool isSameStyle(const RecentStyleRecord& a, const RecentStyleRecord& b);

} // namespace recentlists
} // namespace qb
