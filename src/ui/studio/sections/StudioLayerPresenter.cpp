/*
 * Decides which blocks of the text and emoji section are present, fills the theme icon and layer
 * lists, and turns button presses into draft edits. Visibility is nested: the library, system
 * emoji and layer blocks each require the emoji decoration first. The actions resolve the string
 * they are given before anything else and return without effect when it is unknown; each direct
 * write to the draft then has a snapshot request just before it. Layer names and counts are read
 * from the layer list itself, so they depend on refresh having filled it.
 */
#include "ui/studio/sections/StudioLayerPresenter.h"

#include "appmodel/AppModel.h"
#include "appmodel/records/RecordRoles.h"
#include "model/FolderStyleOptions.h"
#include "model/RawEnum.h"

#include <algorithm>

namespace qb {

// The label and layerName roles capture this because they need the model and the language.
// layerName also searches m_layers, the very list being built here, so these functions may run
// only after construction.
StudioLayerPresenter::StudioLayerPresenter(QObject* parent)
    : StudioSectionPresenter(parent)
    , m_themeIcons(recordroles::emojiIcon(), this)
    , m_layers({{"stickerID", [](const EmojiStickerConfiguration& s) { return recordroles::uuidText(s.id); }},
                {"label", [this](const EmojiStickerConfiguration& s) { return QVariant(chipLabel(s)); }},
                {"layerName", [this](const EmojiStickerConfiguration& s) { return QVariant(layerName(s)); }}},
               this) {}

QString StudioLayerPresenter::title() const {
    return text(QStringLiteral("内容"), QStringLiteral("Content"));
}

QString StudioLayerPresenter::overline() const {
    return text(QStringLiteral("文字与 Emoji"), QStringLiteral("Text and Emoji"));
}

QString StudioLayerPresenter::copy() const {
    return text(QStringLiteral("添加文字或图标，再在右侧预览里调整位置。"),
                QStringLiteral("Add text or icons, then adjust placement in the preview."));
}

bool StudioLayerPresenter::showsAddText() const {
    return model() && model()->currentShapeSupportsTextOverlays();
}

QString StudioLayerPresenter::addTextTitle() const {
    return text(QStringLiteral("添加文本框"), QStringLiteral("Add Text"));
}

// Gives the raw value that chooseDecoration parses, so a tile can use one string both to compare
// and to send.
QString StudioLayerPresenter::decoration() const {
    return model() ? rawValue(model()->styleDraft().selectedDecoration()) : QString();
}

QString StudioLayerPresenter::noDecorationTitle() const {
    return text(QStringLiteral("无装饰"), QStringLiteral("No Decoration"));
}

QString StudioLayerPresenter::emojiIconsTitle() const {
    return text(QStringLiteral("Emoji 图标"), QStringLiteral("Emoji Icons"));
}

bool StudioLayerPresenter::showsEmojiBlock() const {
    return model() && model()->styleDraft().selectedDecoration() == FolderDecorationOption::emoji;
}

QVariantList StudioLayerPresenter::sources() const {
    QVariantList entries;
    if (!model()) {
        return entries;
    }
    for (const StyleStickerSource source : allCases<StyleStickerSource>()) {
        // The qb:: prefix is required: inside this class a plain title would find the member
        // function, which hides the free function of that name.
        entries.append(
            QVariantMap{{QStringLiteral("source"), rawValue(source)},
                        {QStringLiteral("title"), qb::title(source, model()->context().language)}});
    }
    return entries;
}

QString StudioLayerPresenter::stickerSource() const {
    return model() ? rawValue(model()->styleDraft().stickerSource()) : QString();
}

// showsEmojiBlock must be tested first. It is false without a model, and that stops the evaluation
// before model() is dereferenced.
bool StudioLayerPresenter::showsLibrary() const {
    return showsEmojiBlock() && model()->styleDraft().stickerSource() == StyleStickerSource::library;
}

// Compares the same source value as showsLibrary, so at most one of the two blocks is present at a
// time.
bool StudioLayerPresenter::showsSystemEmoji() const {
    return showsEmojiBlock() && model()->styleDraft().stickerSource() == StyleStickerSource::systemEmoji;
}

QString StudioLayerPresenter::libraryTitle() const {
    return text(QStringLiteral("选择图标组"), QStringLiteral("Choose an Icon Set"));
}

QString StudioLayerPresenter::importTitle() const {
    return text(QStringLiteral("去“我的素材”导入图片"), QStringLiteral("Import images in My Assets"));
}

QString StudioLayerPresenter::selectedThemeID() const {
    const auto theme = model() ? model()->themes().selectedStyleEmojiTheme() : std::nullopt;
    return theme ? theme->id : QString();
}

QString StudioLayerPresenter::selectedIconID() const {
    const auto icon = model() ? model()->themes().selectedStyleEmojiIcon() : std::nullopt;
    return icon ? icon->id : QString();
}

QString StudioLayerPresenter::systemEmojiTitle() const {
    return text(QStringLiteral("输入系统 Emoji"), QStringLiteral("Use System Emoji"));
}

QString StudioLayerPresenter::emojiPlaceholder() const {
    // Input methods provide emoji here; there is no system-wide character panel key to point to.
    return text(QStringLiteral("输入或粘贴一个 emoji"), QStringLiteral("Type or paste an emoji"));
}

QString StudioLayerPresenter::addTitle() const {
    return text(QStringLiteral("添加"), QStringLiteral("Add"));
}

// The emoji decoration is tested as well as the row count, because the layer list is filled in
// refresh without regard to the decoration.
bool StudioLayerPresenter::showsLayers() const {
    return showsEmojiBlock() && m_layers.rowCount() > 0;
}

QString StudioLayerPresenter::layersTitle() const {
    return text(QStringLiteral("当前图标层"), QStringLiteral("Current Icon Layers"));
}

// With three drawn stickers this gives "3 个" in Chinese and "3" in English.
QString StudioLayerPresenter::layerCountText() const {
    const QString count = QString::number(m_layers.rowCount());
    return text(count + QStringLiteral(" 个"), count);
}

// The ID is formatted by the same uuidText as the stickerID role, so a view can compare the two
// strings directly to mark the selected chip.
QString StudioLayerPresenter::selectedStickerID() const {
    const auto sticker = model() ? model()->styleDraft().selectedSticker() : std::nullopt;
    return sticker ? recordroles::uuidText(sticker->id).toString() : QString();
}

void StudioLayerPresenter::chooseDecoration(const QString& decoration) {
    const auto option = fromRawValue<FolderDecorationOption>(decoration);
    if (!model() || !option) {
        return;
    }
    model()->recordStyleSnapshotIfNeeded();
    model()->styleDraft().setSelectedDecoration(*option);
}

void StudioLayerPresenter::chooseSource(const QString& source) {
    const auto option = fromRawValue<StyleStickerSource>(source);
    if (!model() || !option) {
        return;
    }
    model()->recordStyleSnapshotIfNeeded();
    model()->styleDraft().setStickerSource(*option);
    // At this point the draft has the new source but still the old decoration. Recording between
    // the two writes lets undo stop at that state instead of taking back both at once.
    model()->recordStyleSnapshotIfNeeded();
    model()->styleDraft().setSelectedDecoration(FolderDecorationOption::emoji);
}

void StudioLayerPresenter::chooseTheme(const QString& themeID) {
    if (!model()) {
        return;
    }
    const auto theme = model()->themes().themeWithID(themeID);
    if (!theme) {
        return;
    }
    // The theme is selected before the snapshot below is requested, so that snapshot is taken with
    // the new theme in place and separates it from the decoration change.
    model()->selectStyleEmojiTheme(*theme);
    model()->recordStyleSnapshotIfNeeded();
    model()->styleDraft().setSelectedDecoration(FolderDecorationOption::emoji);
}

void StudioLayerPresenter::refresh() {
    if (!model()) {
        m_themeIcons.setRecords({});
        m_layers.setRecords({});
        return;
    }
    const auto theme = model()->themes().selectedStyleEmojiTheme();
    // When the draft's theme is not loaded the icon list is emptied, so it does not go on showing
    // the icons of the theme before.
    m_themeIcons.setRecords(theme ? theme->items : QList<EmojiThemeIcon>());
    m_layers.setRecords(model()->styleDraft().drawableStickers());
    // Positions need this too: when one of three layers is removed, "Layer 1 of 3" must become
    // "Layer 1 of 2" although that sticker itself has not changed.
    m_layers.refreshAll(); // chip labels follow the language
}

void StudioLayerPresenter::connectModel(AppModel& appModel) {
    // Theme data feeds both the icon list and the titles on the layer chips, so a change in the
    // loaded themes has to refresh this section.
    connect(&appModel.themes(), &EmojiThemeLibrary::emojiThemesChanged, this, &StudioLayerPresenter::update);
    // A layer is named by its picture's title.
    connect(&appModel.favorites(), &FavoritesLibrary::customAssetsChanged, this,
            &StudioLayerPresenter::update);
}

QString StudioLayerPresenter::layerName(const EmojiStickerConfiguration& sticker) const {
    // Two layers may show the same emoji: the place in the stack tells them apart.
    const QList<EmojiStickerConfiguration>& layers = m_layers.records();
    // The sticker is matched by ID and must be one of the listed layers, since the position below
    // is its offset plus one: the second of three has offset 1 and reads as layer 2.
    const auto at =
        std::find_if(layers.begin(), layers.end(),
                     [&sticker](const EmojiStickerConfiguration& layer) { return layer.id == sticker.id; });
    const QString position = QString::number(at - layers.begin() + 1);
    const QString count = QString::number(layers.size());
    // The three values go into one arg call, which fills the markers in a single pass. With
    // chained calls, a picture title that itself contains "%1" would be taken for a marker.
    return text(QStringLiteral("第 %1 层，共 %2 层：%3"), QStringLiteral("Layer %1 of %2: %3"))
        .arg(position, count, chipLabel(sticker));
}

QString StudioLayerPresenter::chipLabel(const EmojiStickerConfiguration& sticker) const {
    // An emoji wins over a picture when a sticker has both. Trimming serves only to detect a blank
    // value; the emoji is returned as stored.
    if (sticker.systemEmoji && !sticker.systemEmoji->trimmed().isEmpty()) {
        return *sticker.systemEmoji;
    }
    // No path and a path without a known title both lead to an empty string here, which the next
    // line turns into the generic word.
    const QString title = sticker.assetPath ? pictureTitle(*sticker.assetPath) : QString();
    return title.isEmpty() ? text(QStringLiteral("图标"), QStringLiteral("Icon")) : title;
}

QString StudioLayerPresenter::pictureTitle(const QString& path) const {
    if (!model()) {
        return {};
    }
    // Theme titles are loaded in the language in force; an imported picture's is localised here.
    if (const auto icon = model()->themes().iconWithImagePath(path)) {
        return icon->title;
    }
    // Reached only when no theme icon has this path, so a path known to both sides takes the
    // theme's title.
    const QList<CustomAssetRecord>& assets = model()->favorites().customAssets();
    // Paths are compared as exact strings, so a different spelling of the same file does not
    // match.
    const auto asset = std::find_if(assets.begin(), assets.end(), [&path](const CustomAssetRecord& record) {
        return record.imagePath == path;
    });
    return asset != assets.end() ? model()->context().language.localizedAssetTitle(asset->title) : QString();
}

} // namespace qb
