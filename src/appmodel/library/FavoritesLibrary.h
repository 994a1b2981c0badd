#pragma once

#include "appmodel/records/RecordList.h"
#include "model/FolderStyleOptions.h"
#include "model/StoredRecords.h"
#include "platform/settings/UserDefaults.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <optional>

class QUrl;

namespace qb {

class Clock;
class EmojiAssetStore;

class AppLanguage;

// Favourite themes and icons, recently applied icons, and the imported images of My Assets.
class FavoritesLibrary : public QObject {
    Q_OBJECT
public:
    // Asset records whose image file is gone are left out; the first remaining one is selected.
    FavoritesLibrary(UserDefaults& defaults, const AppLanguage& language, QObject* parent = nullptr);

    const QSet<QString>& favoriteEmojiThemeIDs() const { return m_favoriteThemeIDs; }
    const QSet<QString>& favoriteEmojiIconIDs() const { return m_favoriteIconIDs; }
    const QStringList& recentEmojiIconIDs() const { return m_recentIconIDs; }
    const QList<CustomAssetRecord>& customAssets() const { return m_customAssets.records(); }
    const std::optional<QUuid>& selectedCustomAssetID() const { return m_selectedCustomAssetID; }
    FavoritesDisplaySection selectedFavoritesSection() const { return m_section; }
    // The selected record, or the first one when the selection names none; absent only with no records.
    std::optional<CustomAssetRecord> selectedCustomAsset() const;

    RecordList<CustomAssetRecord>& customAssetList() { return m_customAssets; }
    // Display titles follow the language: every row is read again.
    void refreshTexts() { m_customAssets.refreshAll(); }

    // These write the identifier lists at once.
    void setFavoriteEmojiThemeIDs(const QSet<QString>& ids);
    void setFavoriteEmojiIconIDs(const QSet<QString>& ids);
    void setRecentEmojiIconIDs(const QStringList& ids);
    // Writes the asset list at once.
    void setCustomAssets(const QList<CustomAssetRecord>& records);
    void setSelectedCustomAssetID(const std::optional<QUuid>& id);
    void setSelectedFavoritesSection(FavoritesDisplaySection section);

    void persistEmojiFavoriteState();
    void persistCustomAssets();

    static constexpr qsizetype kRecentEmojiIconLimit = 18;

    // Adds or removes the identifier and writes the lists, also when nothing changed; true when the
    // item is a favourite afterwards.
    bool toggleFavoriteEmojiTheme(const QString& themeID);
    bool toggleFavoriteEmojiIcon(const QString& iconID);
    // The identifier leaves its list; the lists are written even when it was not there.
    void removeFavoriteEmojiTheme(const QString& themeID);
    void removeFavoriteEmojiIcon(const QString& iconID);
    void removeRecentEmojiIcon(const QString& iconID);
    // Moves the icon to the front of the recent icons, keeping the newest 18.
    void registerRecentEmojiIcon(const QString& iconID);

    // Copies each readable picture into My Assets, in the given order; unreadable ones are skipped.
    // The new records go to the front with the last file first, the first new one is selected, and the
    // list is written. Returns the number of new records.
    int importCustomAssets(const QList<QUrl>& files, EmojiAssetStore& store, const Clock& clock);
    // Every record with the asset's id leaves; its file is deleted only when it lies inside My Assets.
    // A removed selection falls to the first remaining record.
    void removeCustomAsset(const CustomAssetRecord& asset, EmojiAssetStore& store);

Q_SIGNALS:
    void emojiFavoritesChanged();
    void customAssetsChanged();
    void selectedCustomAssetIDChanged();
    void selectedFavoritesSectionChanged();

private:
    UserDefaults& m_defaults;
    QSet<QString> m_favoriteThemeIDs;
    QSet<QString> m_favoriteIconIDs;
    QStringList m_recentIconIDs;
    RecordList<CustomAssetRecord> m_customAssets;
    std::optional<QUuid> m_selectedCustomAssetID;
    FavoritesDisplaySection m_section = FavoritesDisplaySection::favorites;
};

} // namespace qb
