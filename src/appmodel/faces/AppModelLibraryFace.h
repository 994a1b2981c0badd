#pragma once

#include "appmodel/faces/AppModelThemeFace.h"

#include <functional>

namespace qb {

// The saved and recent collections, the favourites and My Assets: SavedCollections and
// FavoritesLibrary.
class AppModelLibraryFace : public AppModelThemeFace {
    Q_OBJECT
    Q_PROPERTY(qb::RecordListModel* savedSwatches READ savedSwatchList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* savedGradientPresets READ savedGradientList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentUsedSwatches READ recentUsedSwatchList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentAppliedSwatches READ recentAppliedSwatchList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentGradientRecords READ recentGradientList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* recentStyleRecords READ recentStyleList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* savedStyleKits READ savedStyleKitList CONSTANT)
    Q_PROPERTY(qb::RecordListModel* customAssets READ customAssetList CONSTANT)
    Q_PROPERTY(QStringList favoriteEmojiThemeIDs READ favoriteEmojiThemeIDList NOTIFY emojiFavoritesChanged)
    Q_PROPERTY(QStringList favoriteEmojiIconIDs READ favoriteEmojiIconIDList NOTIFY emojiFavoritesChanged)
    Q_PROPERTY(QStringList recentEmojiIconIDs READ recentEmojiIconIDs NOTIFY emojiFavoritesChanged)
    Q_PROPERTY(QString selectedCustomAssetID READ selectedCustomAssetIDText WRITE setSelectedCustomAssetIDText
                   NOTIFY selectedCustomAssetIDChanged)
    Q_PROPERTY(QString selectedFavoritesSection READ selectedFavoritesSectionText WRITE
                   setSelectedFavoritesSectionText NOTIFY selectedFavoritesSectionChanged)

public:
    SavedCollections& collections() { return m_parts.collections; }
    const SavedCollections& collections() const { return m_parts.collections; }
    FavoritesLibrary& favorites() { return m_parts.favorites; }
    const FavoritesLibrary& favorites() const { return m_parts.favorites; }

    // Asks for image files and imports them into My Assets; a cancelled chooser changes nothing.
    Q_INVOKABLE void importCustomAssets();
    void removeCustomAsset(const CustomAssetRecord& asset);
    Q_INVOKABLE void addSelectedCustomAssetToStyleStudio();
    void toggleFavoriteEmojiTheme(const EmojiThemeCategory& theme);
    void toggleFavoriteEmojiIcon(const EmojiThemeIcon& icon);
    void openFavoriteIcon(const EmojiThemeIcon& icon);
    void registerRecentEmojiIcon(const EmojiThemeIcon& icon);
    void registerAppliedSwatch(const ColorSwatch& swatch);
    void registerUsedSwatch(const ColorSwatch& swatch);
    // Writes a recent style into the draft; records no undo step.
    void loadRecentStyle(const RecentStyleRecord& record);
    void openRecentGradientRecord(const RecentGradientRecord& record);
    // Makes the record the home gradient; shows `announce` when given and opens the home page when asked.
    void activateRecentGradientRecord(const RecentGradientRecord& record, const StatusLine::Wording& announce,
                                      bool navigateHome);
    // The selected image as a folder icon, or the Style Studio preview.
    QImage myAssetPreviewIcon();
    // The same with the file decoded off the GUI thread; `done` runs on the GUI thread, and not at all
    // once `context` is gone.
    void loadMyAssetPreviewIcon(QObject* context, std::function<void(const QImage&)> done);
    // The My Assets title of an imported image; see importedassets::importedAssetTitle.
    static QString importedAssetTitle(const QString& filePath, int fallbackIndex);
    // The favourites and recent icons found in the loaded themes, in their stored order.
    QList<EmojiThemeCategory> favoriteEmojiThemes() const;
    QList<EmojiThemeIcon> favoriteEmojiIcons() const;
    QList<EmojiThemeIcon> recentEmojiIcons() const;

Q_SIGNALS:
    void emojiFavoritesChanged();
    void selectedCustomAssetIDChanged();
    void selectedFavoritesSectionChanged();

protected:
    using AppModelThemeFace::AppModelThemeFace;

private:
    RecordListModel* savedSwatchList() { return &m_parts.collections.savedSwatchList(); }
    RecordListModel* savedGradientList() { return &m_parts.collections.savedGradientList(); }
    RecordListModel* recentUsedSwatchList() { return &m_parts.collections.recentUsedSwatchList(); }
    RecordListModel* recentAppliedSwatchList() { return &m_parts.collections.recentAppliedSwatchList(); }
    RecordListModel* recentGradientList() { return &m_parts.collections.recentGradientList(); }
    RecordListModel* recentStyleList() { return &m_parts.collections.recentStyleList(); }
    RecordListModel* savedStyleKitList() { return &m_parts.collections.savedStyleKitList(); }
    RecordListModel* customAssetList() { return &m_parts.favorites.customAssetList(); }
    QStringList favoriteEmojiThemeIDList() const;
    QStringList favoriteEmojiIconIDList() const;
    QStringList recentEmojiIconIDs() const { return m_parts.favorites.recentEmojiIconIDs(); }
    QString selectedCustomAssetIDText() const;
    void setSelectedCustomAssetIDText(const QString& id);
    QString selectedFavoritesSectionText() const;
    void setSelectedFavoritesSectionText(const QString& raw);
};

} // namespace qb
