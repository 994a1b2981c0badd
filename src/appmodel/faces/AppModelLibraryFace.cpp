/*
 * Carries out the library actions behind QML: each takes the user's request to the favourites,
 * collections, theme, draft or home parts and, for the actions that report, says the outcome on
 * the status line. Status texts are mostly passed as callbacks that look up the language when
 * called, so they can be worded again after a language switch. Image choosing and preview decoding
 * finish in callbacks that hold a QPointer to the model, because it may be destroyed first. The
 * getters at the end turn stored ids into theme records or text for QML, and the setters parse
 * that text back.
 */
#include "appmodel/faces/AppModelLibraryFace.h"

#include "appmodel/library/ImportedAssetTitle.h"
#include "appmodel/records/RecordRoles.h"
#include "model/AppLanguage.h"
#include "model/EnglishCount.h"
#include "platform/desktop/ImagePicker.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

#include <QPointer>
#include <QSet>
#include <algorithm>

// Favourites, recent items and My Assets, and the lists and selections QML reads of them.
namespace qb {
namespace {

using namespace Qt::Literals::StringLiterals;

// A QSet has no fixed iteration order, so the ids are sorted to give QML the same list for the
// same set of favourites.
QStringList sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

void AppModelLibraryFace::importCustomAssets() {
    // Without a picker in the context the call ends silently, with no status.
    ImagePicker* picker = m_context.imagePicker;
    if (!picker) {
        return;
    }
    const AppLanguage& l = m_context.language;
    const ImagePickerRequest request{l.text(u"导入我的图片素材"_s, u"Import My Image Assets"_s),
                                     l.text(u"导入素材"_s, u"Import Assets"_s),
                                     l.text(u"图片"_s, u"Images"_s), m_parts.imageStartFolder.folder()};
    // The answer arrives through a callback, so the model is held by QPointer and checked before
    // anything is touched. A nullopt answer means the chooser was cancelled.
    picker->pickImages(request, [model =
                                     QPointer<AppModelLibraryFace>(this)](std::optional<QList<QUrl>> files) {
        if (!model || !files) {
            return;
        }
        // Remembered before the import, so the next chooser starts from this folder even when
        // nothing new comes in.
        model->m_parts.imageStartFolder.remember(*files);
        const AppLanguage& l = model->m_context.language;
        const int imported = model->m_parts.favorites.importCustomAssets(*files, model->m_context.imageStore,
                                                                         model->m_context.clock);
        if (imported == 0) {
            // The captured reference is bound to the context's language object, not to the local
            // name, so the wording stays callable after this callback returns.
            model->showStatus([&l] {
                return l.text(u"这次没有导入新的图片素材，请换一批文件再试。"_s,
                              u"No new image assets were imported. Please try a different set of files."_s);
            });
            return;
        }
        // The count is captured by value, while the sentence is built on each call. With imported
        // = 1 the English text ends in "Apply it directly", and with 3 it ends in "Apply them
        // directly".
        model->showStatus([&l, imported] {
            return l.text(u"已导入 "_s + QString::number(imported) +
                              u" 个图片素材。可直接应用或送至样式页。"_s,
                          u"Imported "_s + englishCount(imported, u"image asset", u"image assets") +
                              (imported == 1 ? u". Apply it directly or send it to Style Studio."_s
                                             : u". Apply them directly or send them to Style Studio."_s));
        });
    });
}

void AppModelLibraryFace::removeCustomAsset(const CustomAssetRecord& asset) {
    m_parts.favorites.removeCustomAsset(asset, m_context.imageStore);
    // The raw title is copied into the wording and localized inside it, so the name follows a
    // language switch along with the sentence.
    showStatus([&l = m_context.language, raw = asset.title] {
        const QString title = l.localizedAssetTitle(raw);
        return l.text(u"已从我的素材移除 "_s + title + u"。"_s,
                      u"Removed "_s + title + u" from My Assets."_s);
    });
}

// Turns the selected asset into a new sticker on the draft. Without a selection it only shows a
// hint: no undo step is recorded and the page stays as it is.
void AppModelLibraryFace::addSelectedCustomAssetToStyleStudio() {
    const AppLanguage& l = m_context.language;
    const auto asset = m_parts.favorites.selectedCustomAsset();
    if (!asset) {
        showStatus([&l] { return l.text(u"请先选中一个素材。"_s, u"Please select one asset first."_s); });
        return;
    }
    // Must come before the draft setters below, so that the recorded step holds the draft as it
    // was without the sticker.
    m_parts.undo.recordStyleSnapshotIfNeeded();
    navigate(WorkspacePage::styleStudio);
    // The decoration and sticker source are switched to the library emoji kind first, then the
    // sticker carrying the asset's image path is appended.
    m_parts.draft.setSelectedDecoration(FolderDecorationOption::emoji);
    m_parts.draft.setStickerSource(StyleStickerSource::library);
    EmojiStickerConfiguration sticker;
    sticker.assetPath = asset->imagePath;
    m_parts.stickerActions.appendSticker(std::move(sticker));
    showStatus([&l, title = asset->title] {
        return l.text(u"已将 "_s + title + u" 加入当前样式，可调整位置和大小。"_s,
                      u"Added "_s + title + u" to the current style. Position and size remain adjustable."_s);
    });
}

namespace {
// `isFavorite` is the state after the toggle: true gives the "Saved" text, false the "Removed"
// text. It is called from inside the status wordings, so it takes the language as an argument.
QString favoriteToggleText(bool isFavorite, const QString& title, const AppLanguage& l) {
    using namespace Qt::Literals::StringLiterals;
    return isFavorite
               ? l.text(u"已收藏 "_s + title + u"。"_s, u"Saved "_s + title + u" to Favorites."_s)
               : l.text(u"已将 "_s + title + u" 移出收藏。"_s, u"Removed "_s + title + u" from Favorites."_s);
}
} // namespace

// The toggle returns the new state, which is captured by value so that a later rewording still
// describes this action, even if the favourite has been toggled again since.
void AppModelLibraryFace::toggleFavoriteEmojiTheme(const EmojiThemeCategory& theme) {
    const bool isFavorite = m_parts.favorites.toggleFavoriteEmojiTheme(theme.id);
    showStatus([&l = m_context.language, isFavorite, title = theme.title] {
        return favoriteToggleText(isFavorite, title, l);
    });
}

void AppModelLibraryFace::toggleFavoriteEmojiIcon(const EmojiThemeIcon& icon) {
    const bool isFavorite = m_parts.favorites.toggleFavoriteEmojiIcon(icon.id);
    showStatus([&l = m_context.language, isFavorite, title = icon.title] {
        return favoriteToggleText(isFavorite, title, l);
    });
}

// Shows a favourite icon within its theme on the templates page. If no loaded theme has the icon's
// category id, the theme selection is left alone but the icon id is still set.
void AppModelLibraryFace::openFavoriteIcon(const EmojiThemeIcon& icon) {
    // The themes are requested before the search below, which looks only through the list held at
    // that moment.
    m_parts.themes.ensureEmojiThemesLoaded(false);
    navigate(WorkspacePage::templates);
    const auto& themes = m_parts.themes.emojiThemes();
    const auto theme = std::find_if(themes.begin(), themes.end(),
                                    [&](const EmojiThemeCategory& t) { return t.id == icon.categoryID; });
    if (theme != themes.end()) {
        m_parts.themes.selectEmojiTheme(*theme);
    }
    // Set after the theme, so the icon id is the last selection written.
    m_parts.themes.setSelectedEmojiIconID(icon.id);
}

void AppModelLibraryFace::registerRecentEmojiIcon(const EmojiThemeIcon& icon) {
    m_parts.favorites.registerRecentEmojiIcon(icon.id);
}

void AppModelLibraryFace::registerAppliedSwatch(const ColorSwatch& swatch) {
    m_parts.collections.registerAppliedSwatch(swatch);
}

void AppModelLibraryFace::registerUsedSwatch(const ColorSwatch& swatch) {
    m_parts.collections.registerUsedSwatch(swatch);
}

void AppModelLibraryFace::loadRecentStyle(const RecentStyleRecord& record) {
    m_parts.draft.loadRecentStyle(record, presetSwatchValues());
}

void AppModelLibraryFace::openRecentGradientRecord(const RecentGradientRecord& record) {
    // The record is captured by copy because the wording can be called again after the caller's
    // reference has ended.
    const StatusLine::Wording message = [&l = m_context.language, record] {
        const QString name = l.localizedGradientName(record.name, record.configuration);
        return l.text(u"已打开 "_s + name + u"。"_s, u"Opened "_s + name + u"."_s);
    };
    activateRecentGradientRecord(record, message, true);
}

// Normalises the stored gradient, writes it to the home part, registers its colours as used, and
// only then persists. An empty `announce` leaves the status line untouched, so a caller can apply
// a record quietly.
void AppModelLibraryFace::activateRecentGradientRecord(const RecentGradientRecord& record,
                                                       const StatusLine::Wording& announce,
                                                       bool navigateHome) {
    // The record itself is not changed: the colour count is set to 2 and the result sanitized on a
    // copy, and everything below uses that copy.
    const HomeGradientConfiguration gradient =
        record.configuration.updatingColorCount(2, presetSwatchValues()).sanitized(presetSwatchValues());
    m_parts.home.setHomeGradientConfiguration(gradient);
    m_parts.home.setHomeColorApplicationMode(HomeColorApplicationMode::gradient);
    // The single home swatch is kept in step with the gradient's primary colour.
    m_parts.home.setHomeSwatch(gradient.primarySwatch());
    // Last to first, so the first colour ends up in front.
    for (auto swatch = gradient.swatches.crbegin(); swatch != gradient.swatches.crend(); ++swatch) {
        // For colours A, B the calls are B, then A.
        registerUsedSwatch(*swatch);
    }
    // Only restore mode is replaced, since a gradient is something to colour with; another mode
    // stays as chosen.
    if (m_parts.workspace.mode() == ActionMode::restore) {
        m_parts.workspace.setMode(ActionMode::colorize);
    }
    if (navigateHome) {
        navigate(WorkspacePage::home);
    }
    // Both values are saved after the setters above, so what is stored is the new gradient and the
    // gradient mode.
    m_parts.home.persistHomeGradientConfiguration();
    m_parts.home.persistHomeColorApplicationMode();
    if (announce) {
        showStatus(announce);
    }
}

// Falls back to the Style Studio preview in two cases: no asset is selected, or the icon service
// returns no image for its path.
QImage AppModelLibraryFace::myAssetPreviewIcon() {
    if (const auto asset = m_parts.favorites.selectedCustomAsset()) {
        if (auto icon = m_context.iconService.previewEmojiIcon(asset->imagePath)) {
            return *icon;
        }
    }
    return styleStudioPreviewIcon();
}

// With no selection `done` runs at once, before this method returns; otherwise it runs from the
// icon service's callback. Callers must cope with both orders.
void AppModelLibraryFace::loadMyAssetPreviewIcon(QObject* context, std::function<void(const QImage&)> done) {
    const auto asset = m_parts.favorites.selectedCustomAsset();
    if (!asset) {
        done(styleStudioPreviewIcon());
        return;
    }
    m_context.iconService.previewEmojiIconAsync(asset->imagePath, context,
                                                [model = QPointer<AppModelLibraryFace>(this),
                                                 done = std::move(done)](const std::optional<QImage>& icon) {
                                                    // A decoded icon is delivered even if the model is
                                                    // gone, as it needs nothing from it. The fallback
                                                    // preview does need the model, so without either one
                                                    // `done` is not called.
                                                    if (icon) {
                                                        done(*icon);
                                                    } else if (model) {
                                                        done(model->styleStudioPreviewIcon());
                                                    }
                                                });
}

QList<EmojiThemeCategory> AppModelLibraryFace::favoriteEmojiThemes() const {
    return m_parts.themes.themesWithIDs(m_parts.favorites.favoriteEmojiThemeIDs());
}

QList<EmojiThemeIcon> AppModelLibraryFace::favoriteEmojiIcons() const {
    return m_parts.themes.iconsWithIDs(m_parts.favorites.favoriteEmojiIconIDs());
}

// Recent ids are an ordered list rather than a set, hence the lookup that keeps their order.
QList<EmojiThemeIcon> AppModelLibraryFace::recentEmojiIcons() const {
    return m_parts.themes.iconsInOrder(m_parts.favorites.recentEmojiIconIDs());
}

QString AppModelLibraryFace::importedAssetTitle(const QString& filePath, int fallbackIndex) {
    return importedassets::importedAssetTitle(filePath, fallbackIndex);
}

QStringList AppModelLibraryFace::favoriteEmojiThemeIDList() const {
    return sorted(m_parts.favorites.favoriteEmojiThemeIDs());
}

QStringList AppModelLibraryFace::favoriteEmojiIconIDList() const {
    return sorted(m_parts.favorites.favoriteEmojiIconIDs());
}

QString AppModelLibraryFace::selectedCustomAssetIDText() const {
    return recordroles::uuidText(m_parts.favorites.selectedCustomAssetID());
}

// Text that does not parse as a UUID, including an empty string, gives a null QUuid and is stored
// as nullopt, which clears the selection.
void AppModelLibraryFace::setSelectedCustomAssetIDText(const QString& id) {
    const QUuid uuid = QUuid::fromString(id);
    m_parts.favorites.setSelectedCustomAssetID(uuid.isNull() ? std::nullopt : std::optional(uuid));
}

QString AppModelLibraryFace::selectedFavoritesSectionText() const {
    return rawValue(m_parts.favorites.selectedFavoritesSection());
}

// Unknown section text is ignored and the current section stays, unlike the asset id setter, where
// unreadable text clears the selection.
void AppModelLibraryFace::setSelectedFavoritesSectionText(const QString& raw) {
    if (const auto section = fromRawValue<FavoritesDisplaySection>(raw)) {
        m_parts.favorites.setSelectedFavoritesSection(*section);
    }
}

} // namespace qb
