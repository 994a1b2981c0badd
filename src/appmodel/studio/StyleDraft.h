#pragma once

#include "appmodel/records/RecordList.h"
#include "model/ColorSwatch.h"
#include "model/FolderStyleConfiguration.h"
#include "model/HomeGradientConfiguration.h"
#include "model/StoredRecords.h"
#include "model/StyleDraftSnapshot.h"

#include <QObject>
#include <QUuid>
#include <optional>

namespace qb {

// The Style Studio's draft look. Never stored: every launch starts it from the home colour.
// Setters change only the state; the actions around them record undo steps first.
class StyleDraft : public QObject {
    Q_OBJECT
public:
    StyleDraft(const ColorSwatch& swatch, const std::optional<HomeGradientConfiguration>& gradient,
               QObject* parent = nullptr);

    const ColorSwatch& swatch() const { return m_swatch; }
    // Absent: a solid base. Drawn only with the default folder shape.
    const std::optional<HomeGradientConfiguration>& gradientConfiguration() const { return m_gradient; }
    FolderShapeOption selectedShape() const { return m_shape; }
    FolderMaterialOption selectedMaterial() const { return m_material; }
    FolderBorderOption selectedBorder() const { return m_border; }
    FolderDecorationOption selectedDecoration() const { return m_decoration; }
    StyleStickerSource stickerSource() const { return m_stickerSource; }
    const std::optional<QString>& emojiThemeID() const { return m_emojiThemeID; }
    const std::optional<QString>& emojiAssetPath() const { return m_emojiAssetPath; }
    const QString& systemEmoji() const { return m_systemEmoji; }
    const QList<EmojiStickerConfiguration>& stickers() const { return m_stickers.records(); }
    const std::optional<QUuid>& selectedStickerID() const { return m_selectedStickerID; }
    const QList<ShapeTextOverlayConfiguration>& textOverlays() const { return m_textOverlays.records(); }
    const std::optional<QUuid>& selectedTextID() const { return m_selectedTextID; }

    RecordList<EmojiStickerConfiguration>& stickerList() { return m_stickers; }
    RecordList<ShapeTextOverlayConfiguration>& textOverlayList() { return m_textOverlays; }

    void setSwatch(const ColorSwatch& swatch);
    void setGradientConfiguration(const std::optional<HomeGradientConfiguration>& gradient);
    void setSelectedShape(FolderShapeOption shape);
    void setSelectedMaterial(FolderMaterialOption material);
    void setSelectedBorder(FolderBorderOption border);
    void setSelectedDecoration(FolderDecorationOption decoration);
    void setStickerSource(StyleStickerSource source);
    void setEmojiThemeID(const std::optional<QString>& themeID);
    void setEmojiAssetPath(const std::optional<QString>& path);
    void setSystemEmoji(const QString& emoji);
    void setStickers(const QList<EmojiStickerConfiguration>& stickers);
    void setSelectedStickerID(const std::optional<QUuid>& id);
    void setTextOverlays(const QList<ShapeTextOverlayConfiguration>& overlays);
    void setSelectedTextID(const std::optional<QUuid>& id);

    // A recent style's colour, gradient (kept only with the default folder shape, repaired with
    // `fallbackSwatches`) and options; stickers and labels are cleared. The emoji choice stays, and an
    // unreadable colour text leaves the colour as it is.
    void loadRecentStyle(const RecentStyleRecord& record, const QList<ColorSwatch>& fallbackSwatches);

    // The draft as one undo entry; the selected text label is not part of it.
    StyleDraftSnapshot snapshot() const;
    // Writes a snapshot back. The selection falls to the last sticker and the last text label when
    // the snapshot names none.
    void restore(const StyleDraftSnapshot& snapshot);

    // What the draft stands for when drawn.
    bool isDefaultGradientActive() const;
    // The draft gradient repaired with the built-in colours, when there is one.
    std::optional<HomeGradientConfiguration> sanitizedGradient() const;
    bool currentShapeSupportsTextOverlays() const { return supportsTextOverlays(m_shape); }
    static bool supportsTextOverlays(FolderShapeOption shape);
    // Only with the emoji decoration, and only stickers that have something to draw.
    QList<EmojiStickerConfiguration> drawableStickers() const;
    // The labels with visible text, on shapes that carry labels.
    QList<ShapeTextOverlayConfiguration> drawableTextOverlays(FolderShapeOption shape) const;
    FolderStyleConfiguration currentStyleConfiguration() const;
    // The draft drawn with another shape, as the shape picker's thumbnails show it.
    FolderStyleConfiguration styleForShape(FolderShapeOption shape) const;
    // Shape only: no finishes, stickers or labels.
    FolderStyleConfiguration baseStyleConfiguration() const;
    // The selected sticker among those drawn; absent when it is not drawn.
    std::optional<EmojiStickerConfiguration> selectedSticker() const;

Q_SIGNALS:
    // Any member of the draft changed.
    void changed();

private:
    template <typename T> void assign(T& member, const T& value) {
        if (!(member == value)) {
            member = value;
            Q_EMIT changed();
        }
    }

    ColorSwatch m_swatch;
    std::optional<HomeGradientConfiguration> m_gradient;
    FolderShapeOption m_shape = FolderShapeOption::classic;
    FolderMaterialOption m_material = FolderMaterialOption::none;
    FolderBorderOption m_border = FolderBorderOption::none;
    FolderDecorationOption m_decoration = FolderDecorationOption::none;
    StyleStickerSource m_stickerSource = StyleStickerSource::library;
    std::optional<QString> m_emojiThemeID;
    std::optional<QString> m_emojiAssetPath;
    QString m_systemEmoji;
    RecordList<EmojiStickerConfiguration> m_stickers;
    std::optional<QUuid> m_selectedStickerID;
    RecordList<ShapeTextOverlayConfiguration> m_textOverlays;
    std::optional<QUuid> m_selectedTextID;
};

} // namespace qb
