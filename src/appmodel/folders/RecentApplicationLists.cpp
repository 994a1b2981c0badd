/*
 * Works out the new recent lists and the records that go into them. Each list function hands the
 * old list to the header's withFront, differing only in its limit and in what counts as the same
 * entry, and returns a new list; keeping that result is left to the caller. The make functions
 * bring gradients and colour text into one form first, because the lists later compare records by
 * gradient cache key and by exact text.
 */
#include "appmodel/folders/RecentApplicationLists.h"

#include <QUuid>

namespace qb::recentlists {

QList<ColorSwatch> withUsedSwatch(const QList<ColorSwatch>& list, const ColorSwatch& swatch) {
    return withFront(list, swatch, kUsedSwatchLimit, std::equal_to<ColorSwatch>());
}

QList<ColorSwatch> withAppliedSwatch(const QList<ColorSwatch>& list, const ColorSwatch& swatch) {
    return withFront(list, swatch, kAppliedSwatchLimit, std::equal_to<ColorSwatch>());
}

QList<RecentGradientRecord> withGradientRecord(const QList<RecentGradientRecord>& list,
                                               const RecentGradientRecord& record) {
    // The key of the new record is worked out once, not for each entry compared. Name, id and time
    // play no part, so the same gradient used under another name replaces its older record. With
    // 18 records and no match the list grows to 19 and the last one is cut.
    const QString key = record.configuration.cacheKey();
    return withFront(list, record, kGradientRecordLimit, [&](const RecentGradientRecord& existing, auto&) {
        return existing.configuration.cacheKey() == key;
    });
}

QList<RecentStyleRecord> withStyleRecord(const QList<RecentStyleRecord>& list,
                                         const RecentStyleRecord& record) {
    return withFront(list, record, kStyleRecordLimit, isSameStyle);
}

QStringList withEmojiIcon(const QStringList& list, const QString& iconID) {
    return withFront(list, iconID, kEmojiIconLimit, std::equal_to<QString>());
}

RecentGradientRecord makeGradientRecord(const HomeGradientConfiguration& configuration,
                                        const std::optional<QString>& name, const QString& fallbackName,
                                        const QList<ColorSwatch>& presetSwatches, const QDateTime& now) {
    RecentGradientRecord record;
    record.id = QUuid::createUuid();
    record.name = name && !name->isEmpty() ? *name : fallbackName;
    record.configuration = configuration.sanitized(presetSwatches);
    record.lastUsedAt = now;
    return record;
}

RecentStyleRecord makeStyleRecord(const ColorSwatch& swatch,
                                  const std::optional<HomeGradientConfiguration>& gradientConfiguration,
                                  FolderShapeOption shape, FolderMaterialOption material,
                                  FolderBorderOption border, FolderDecorationOption decoration,
                                  const QList<ColorSwatch>& presetSwatches) {
    RecentStyleRecord record;
    record.id = QUuid::createUuid();
    // isSameStyle compares the hex as exact text, so "#ff8800" and "#FF8800" would otherwise stay
    // as two entries.
    record.colorHex = swatch.hex.toUpper();
    // A gradient passed with another shape is dropped, so it cannot make two otherwise equal
    // styles differ.
    if (shape == FolderShapeOption::defaultFolder && gradientConfiguration) {
        record.gradientConfiguration = gradientConfiguration->sanitized(presetSwatches);
    }
    record.shape = shape;
    record.material = material;
    record.border = border;
    record.decoration = decoration;
    return record;
}

bool isSameStyle(const RecentStyleRecord& a, const RecentStyleRecord& b) {
    // Once both have a gradient or both have none, testing `a` alone is enough before reading both
    // below.
    if (a.gradientConfiguration.has_value() != b.gradientConfiguration.has_value()) {
        return false;
    }
    if (a.gradientConfiguration &&
        a.gradientConfiguration->cacheKey() != b.gradientConfiguration->cacheKey()) {
        return false;
    }
    return a.colorHex == b.colorHex && a.shape == b.shape && a.material == b.material &&
           a.border == b.border && a.decoration == b.decoration;
}

} // namespace qb::recentlists
