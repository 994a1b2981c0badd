#pragma once

#include "appmodel/records/RecordList.h"
#include "catalog/EmojiThemeCategory.h"
#include "model/FolderStyleConfiguration.h"
#include "ui/studio/sections/StudioSectionPresenter.h"

#include <QVariantList>

namespace qb {

// What the Style Studio's text and emoji section shows: its texts, which blocks are present, the
// icons of the draft's theme, the sticker layers that are drawn with their chip labels (what each
// holds); plus the actions that write the decoration, the sticker source or the theme together with
// undo steps.
class StudioLayerPresenter : public StudioSectionPresenter {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString overline READ overline NOTIFY changed)
    Q_PROPERTY(QString copy READ copy NOTIFY changed)
    Q_PROPERTY(bool showsAddText READ showsAddText NOTIFY changed)
    Q_PROPERTY(QString addTextTitle READ addTextTitle NOTIFY changed)
    Q_PROPERTY(QString decoration READ decoration NOTIFY changed)
    Q_PROPERTY(QString noDecorationTitle READ noDecorationTitle NOTIFY changed)
    Q_PROPERTY(QString emojiIconsTitle READ emojiIconsTitle NOTIFY changed)
    Q_PROPERTY(bool showsEmojiBlock READ showsEmojiBlock NOTIFY changed)
    // One entry per sticker source: {source: raw value, title}.
    Q_PROPERTY(QVariantList sources READ sources NOTIFY changed)
    Q_PROPERTY(QString stickerSource READ stickerSource NOTIFY changed)
    Q_PROPERTY(bool showsLibrary READ showsLibrary NOTIFY changed)
    Q_PROPERTY(bool showsSystemEmoji READ showsSystemEmoji NOTIFY changed)
    Q_PROPERTY(QString libraryTitle READ libraryTitle NOTIFY changed)
    Q_PROPERTY(QString importTitle READ importTitle NOTIFY changed)
    Q_PROPERTY(QString selectedThemeID READ selectedThemeID NOTIFY changed)
    Q_PROPERTY(qb::RecordListModel* themeIcons READ themeIconList CONSTANT)
    Q_PROPERTY(QString selectedIconID READ selectedIconID NOTIFY changed)
    Q_PROPERTY(QString systemEmojiTitle READ systemEmojiTitle NOTIFY changed)
    Q_PROPERTY(QString emojiPlaceholder READ emojiPlaceholder NOTIFY changed)
    Q_PROPERTY(QString addTitle READ addTitle NOTIFY changed)
    Q_PROPERTY(bool showsLayers READ showsLayers NOTIFY changed)
    Q_PROPERTY(QString layersTitle READ layersTitle NOTIFY changed)
    Q_PROPERTY(QString layerCountText READ layerCountText NOTIFY changed)
    Q_PROPERTY(qb::RecordListModel* layers READ layerList CONSTANT)
    Q_PROPERTY(QString selectedStickerID READ selectedStickerID NOTIFY changed)

public:
    explicit StudioLayerPresenter(QObject* parent = nullptr);

    QString title() const;
    QString overline() const;
    QString copy() const;
    bool showsAddText() const;
    QString addTextTitle() const;
    QString decoration() const;
    QString noDecorationTitle() const;
    QString emojiIconsTitle() const;
    bool showsEmojiBlock() const;
    QVariantList sources() const;
    QString stickerSource() const;
    bool showsLibrary() const;
    bool showsSystemEmoji() const;
    QString libraryTitle() const;
    QString importTitle() const;
    // The draft's theme when it is loaded, else empty.
    QString selectedThemeID() const;
    QString selectedIconID() const;
    QString systemEmojiTitle() const;
    QString emojiPlaceholder() const;
    QString addTitle() const;
    bool showsLayers() const;
    QString layersTitle() const;
    // The number of drawn stickers, with the counting word in Chinese.
    QString layerCountText() const;
    // The selected sticker when it is drawn, else empty.
    QString selectedStickerID() const;

    RecordListModel* themeIconList() { return &m_themeIcons; }
    RecordListModel* layerList() { return &m_layers; }

    // A decoration tile: records an undo step, then sets the decoration (also when it is already set).
    Q_INVOKABLE void chooseDecoration(const QString& decoration);
    // A source button: records, sets the source, records again, then shows the emoji decoration.
    Q_INVOKABLE void chooseSource(const QString& source);
    // A theme chip: the model selects the theme (one step), then records and shows the emoji
    // decoration. A theme that is not loaded changes nothing.
    Q_INVOKABLE void chooseTheme(const QString& themeID);

protected:
    void refresh() override;
    void connectModel(AppModel& model) override;

private:
    // What the layer holds: its emoji, its picture's title (a theme icon's or an imported
    // picture's), or "Icon" for a picture that neither names.
    QString chipLabel(const EmojiStickerConfiguration& sticker) const;
    QString pictureTitle(const QString& path) const;
    // What assistive tools call a layer's chip: its place among the layers and what it shows.
    QString layerName(const EmojiStickerConfiguration& sticker) const;

    RecordList<EmojiThemeIcon> m_themeIcons;
    RecordList<EmojiStickerConfiguration> m_layers;
};

} // namespace qb
