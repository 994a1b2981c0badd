/*
 * Keeps the favourite and recent emoji IDs, the custom assets and the current favourites
 * selection. The constructor fills the fields straight from the settings, so loading neither
 * writes back nor emits signals. After that, changes go through setters that update the field,
 * save it where it is stored, and only then emit, so a listener already finds the new state in
 * place. The selected asset and the section are held in memory only.
 */
#include "appmodel/FavoritesLibrary.h"

#include "appmodel/RecordRoles.h"
#include "appmodel/StoredKeys.h"
#include "appmodel/StoredWriting.h"
#include "model/StoredCollections.h"

#include <algorithm>

namespace qb {
namespace {

// A missing key reads as an empty set, and duplicates in the stored list collapse into one.
QSet<QString> storedSet(UserDefaults& defaults, const QString& key) {
    const QStringList list = defaults.stringList(key).value_or(QStringList());
    return QSet<QString>(list.begin(), list.end());
}

// Sets have no order of their own; a sorted list keeps the stored file stable.
QStringList sortedList(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

FavoritesLibrary::FavoritesLibrary(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_customAssets(recordroles::customAsset()) {
    m_favoriteThemeIDs = storedSet(defaults, storedkeys::kFavoriteEmojiThemes);
    m_favoriteIconIDs = storedSet(defaults, storedkeys::kFavoriteEmojiIcons);
    m_recentIconIDs = defaults.stringList(storedkeys::kRecentEmojiIcons).value_or(QStringList());
    m_customAssets.setRecords(StoredCollections::loadCustomAssets(defaults, storedkeys::kCustomAssets));
    // The selection isn't stored, so each new library starts on the first asset, or on none when
    // the list is empty.
    if (!customAssets().isEmpty()) {
        m_selectedCustomAssetID = customAssets().first().id;
    }
}

// A selected ID may outlive its record, since setCustomAssets leaves the selection alone. With
// assets A and B and a selected ID of C, the loop finds no match and A is returned.
std::optional<CustomAssetRecord> FavoritesLibrary::selectedCustomAsset() const {
    if (customAssets().isEmpty()) {
        return std::nullopt;
    }
    if (m_selectedCustomAssetID) {
        for (const CustomAssetRecord& record : customAssets()) {
            if (record.id == *m_selectedCustomAssetID) {
                return record;
            }
        }
    }
    return customAssets().first();
}

void FavoritesLibrary::setFavoriteEmojiThemeIDs(const QSet<QString>& ids) {
    // Setting an equal value is a no-op, which avoids a needless write and keeps bound views from
    // being notified for nothing.
    if (ids != m_favoriteThemeIDs) {
        m_favoriteThemeIDs = ids;
        persistEmojiFavoriteState();
        Q_EMIT emojiFavoritesChanged();
    }
}

void FavoritesLibrary::setFavoriteEmojiIconIDs(const QSet<QString>& ids) {
    if (ids != m_favoriteIconIDs) {
        m_favoriteIconIDs = ids;
        persistEmojiFavoriteState();
        Q_EMIT emojiFavoritesChanged();
    }
}

void FavoritesLibrary::setRecentEmojiIconIDs(const QStringList& ids) {
    if (ids != m_recentIconIDs) {
        m_recentIconIDs = ids;
        persistEmojiFavoriteState();
        Q_EMIT emojiFavoritesChanged();
    }
}

void FavoritesLibrary::setCustomAssets(const QList<CustomAssetRecord>& records) {
    // Must be worked out before setRecords; afterwards the two lists would be compared once they
    // already match, and the signal would be lost. The save below runs even when nothing differs.
    const bool differs = records != customAssets();
    m_customAssets.setRecords(records);
    persistCustomAssets();
    if (differs) {
        Q_EMIT customAssetsChanged();
    }
}

void FavoritesLibrary::setSelectedCustomAssetID(const std::optional<QUuid>& id) {
    if (id != m_selectedCustomAssetID) {
        m_selectedCustomAssetID = id;
        Q_EMIT selectedCustomAssetIDChanged();
    }
}

void FavoritesLibrary::setSelectedFavoritesSection(FavoritesDisplaySection section) {
    if (section != m_section) {
        m_section = section;
        Q_EMIT selectedFavoritesSectionChanged();
    }
}

// Writes all three lists whichever one changed. The recent icons are not sorted like the sets,
// because their order carries meaning.
void FavoritesLibrary::persistEmojiFavoriteState() {
    m_defaults.setStringList(storedkeys::kFavoriteEmojiThemes, sortedList(m_favoriteThemeIDs));
    m_defaults.setStringList(storedkeys::kFavoriteEmojiIcons, sortedList(m_favoriteIconIDs));
    m_defaults.setStringList(storedkeys::kRecentEmojiIcons, m_recentIconIDs);
}

void FavoritesLibrary::persistCustomAssets() {
    storedwriting::writeJson(m_defaults, storedkeys::kCustomAssets, customAssets());
}

} // namespace qb
