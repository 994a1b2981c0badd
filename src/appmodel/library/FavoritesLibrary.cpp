/*
 * Holds the favourite emoji themes and icons, the recently used icons and the imported assets, and
 * keeps them in step with UserDefaults. The constructor loads them; after that, a change updates
 * the member, writes it out, and only then emits its signal, so slots find memory and store in
 * agreement. The three emoji lists are written together and share one signal, while the assets
 * have their own. The selected asset and the selected section are kept in memory and not written
 * here.
 */
#include "appmodel/library/FavoritesLibrary.h"

#include "appmodel/library/ImportedAssetTitle.h"
#include "appmodel/records/RecentListRule.h"
#include "appmodel/records/RecordRoles.h"
#include "appmodel/records/StoredKeys.h"
#include "appmodel/records/StoredWriting.h"
#include "model/StoredCollections.h"
#include "platform/Clock.h"
#include "render/images/EmojiAssetStore.h"

#include <QUrl>

#include <algorithm>

namespace qb {
namespace {

// A key that was never stored gives an empty set, and repeated entries collapse into one.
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

// Returns the new state: true when the id is now in the set, false when it was taken out.
bool toggled(QSet<QString>& set, const QString& id) {
    if (set.remove(id)) {
        return false;
    }
    set.insert(id);
    return true;
}

} // namespace

FavoritesLibrary::FavoritesLibrary(UserDefaults& defaults, const AppLanguage& language, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_customAssets(recordroles::customAsset(language)) {
    // The members are filled directly, not through the setters, so loading writes nothing back and
    // emits nothing.
    m_favoriteThemeIDs = storedSet(defaults, storedkeys::kFavoriteEmojiThemes);
    m_favoriteIconIDs = storedSet(defaults, storedkeys::kFavoriteEmojiIcons);
    m_recentIconIDs = defaults.stringList(storedkeys::kRecentEmojiIcons).value_or(QStringList());
    m_customAssets.setRecords(StoredCollections::loadCustomAssets(defaults, storedkeys::kCustomAssets));
    // The first asset starts out selected; with no assets there is no selection.
    if (!customAssets().isEmpty()) {
        m_selectedCustomAssetID = customAssets().first().id;
    }
}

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
    // Reached when nothing is selected or the selected id is no longer in the list, so a list with
    // entries always yields a record.
    return customAssets().first();
}

void FavoritesLibrary::setFavoriteEmojiThemeIDs(const QSet<QString>& ids) {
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
    // Compared before setRecords replaces the old list. The list is written in any case, but the
    // signal is sent only for a real difference.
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

// Writes all three lists whichever one changed. The recent icons are not sorted, because their
// order carries meaning.
void FavoritesLibrary::persistEmojiFavoriteState() {
    m_defaults.setStringList(storedkeys::kFavoriteEmojiThemes, sortedList(m_favoriteThemeIDs));
    m_defaults.setStringList(storedkeys::kFavoriteEmojiIcons, sortedList(m_favoriteIconIDs));
    m_defaults.setStringList(storedkeys::kRecentEmojiIcons, m_recentIconIDs);
}

bool FavoritesLibrary::toggleFavoriteEmojiTheme(const QString& themeID) {
    // A toggle always changes the set, so the signal needs no check.
    const bool isFavorite = toggled(m_favoriteThemeIDs, themeID);
    persistEmojiFavoriteState();
    Q_EMIT emojiFavoritesChanged();
    return isFavorite;
}

bool FavoritesLibrary::toggleFavoriteEmojiIcon(const QString& iconID) {
    const bool isFavorite = toggled(m_favoriteIconIDs, iconID);
    persistEmojiFavoriteState();
    Q_EMIT emojiFavoritesChanged();
    return isFavorite;
}

void FavoritesLibrary::removeFavoriteEmojiTheme(const QString& themeID) {
    // An id that is not a favourite still leads to a write, but to no signal.
    const bool removed = m_favoriteThemeIDs.remove(themeID);
    persistEmojiFavoriteState();
    if (removed) {
        Q_EMIT emojiFavoritesChanged();
    }
}

void FavoritesLibrary::removeFavoriteEmojiIcon(const QString& iconID) {
    const bool removed = m_favoriteIconIDs.remove(iconID);
    persistEmojiFavoriteState();
    if (removed) {
        Q_EMIT emojiFavoritesChanged();
    }
}

void FavoritesLibrary::removeRecentEmojiIcon(const QString& iconID) {
    // Takes out every occurrence of the id, should the stored list hold it more than once.
    const bool removed = m_recentIconIDs.removeAll(iconID) > 0;
    persistEmojiFavoriteState();
    if (removed) {
        Q_EMIT emojiFavoritesChanged();
    }
}

void FavoritesLibrary::registerRecentEmojiIcon(const QString& iconID) {
    const QStringList ids = recentlist::withNewestFirst(m_recentIconIDs, iconID, kRecentEmojiIconLimit);
    // Compared before the assignment; a list that comes out the same is written but not signalled.
    const bool changed = ids != m_recentIconIDs;
    m_recentIconIDs = ids;
    persistEmojiFavoriteState();
    if (changed) {
        Q_EMIT emojiFavoritesChanged();
    }
}

int FavoritesLibrary::importCustomAssets(const QList<QUrl>& files, EmojiAssetStore& store,
                                         const Clock& clock) {
    QList<CustomAssetRecord> made;
    for (const QUrl& file : files) {
        const std::optional<QString> path = store.importCustomAsset(file.toLocalFile());
        // A file that cannot be imported is passed over, and the rest go on.
        if (!path) {
            continue;
        }
        // Counts from one past the assets held so far: with 3 in the library and 1 made in this
        // run, the next gets 3 + 1 + 1 = 5. Skipped files use up no number.
        const int fallbackIndex = int(customAssets().size() + made.size() + 1);
        made.append({QUuid::createUuid(),
                     importedassets::importedAssetTitle(file.toLocalFile(), fallbackIndex), *path,
                     clock.now()});
    }
    // With nothing imported, the list and the selection stay as they were.
    if (made.isEmpty()) {
        return 0;
    }
    // The batch goes in front, reversed: importing A, B, C into a library holding X gives C, B, A,
    // X. The selection then goes to A, the first file imported.
    QList<CustomAssetRecord> records(made.crbegin(), made.crend());
    records += customAssets();
    setCustomAssets(records);
    // Selected after the list is set, so a slot reacting to the selection finds the record.
    setSelectedCustomAssetID(made.first().id);
    return int(made.size());
}

void FavoritesLibrary::removeCustomAsset(const CustomAssetRecord& asset, EmojiAssetStore& store) {
    const QList<CustomAssetRecord> remaining = recentlist::without(
        customAssets(), [&](const CustomAssetRecord& record) { return record.id == asset.id; });
    setCustomAssets(remaining); // written even when the record was gone already
    // The file goes only after the list without it has been written, so the stored list does not
    // name a deleted file.
    store.deleteCustomAsset(asset.imagePath);
    // The selection moves only if it pointed at the removed asset: to the first one left, or to
    // none.
    if (m_selectedCustomAssetID == asset.id) {
        setSelectedCustomAssetID(remaining.isEmpty() ? std::nullopt : std::optional(remaining.first().id));
    }
}

void FavoritesLibrary::persistCustomAssets() {
    storedwriting::writeJson(m_defaults, storedkeys::kCustomAssets, customAssets());
}

} // namespace qb
