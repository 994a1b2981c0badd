#pragma once

#include "model/Color.h"
#include "model/FolderStyleConfiguration.h"
#include "model/HomeGradientConfiguration.h"
#include "platform/folders/ChangedFolder.h"
#include "render/FolderIconError.h"
#include "render/InsertionOrderCache.h"
#include "render/pixels/ColorTransfer.h"
#include "render/pixels/NeutralTint.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace qb {

class EmojiAssetStore;
class FileSystemNotifier;

// Turns colours, gradients and folder styles into 512-point folder icons for previews and for the
// icons written onto folders. An instance is used on one thread only, so the caches need no lock: the
// application model's on the GUI thread, and a sibling() on the thread of folder batches (the one
// background job, prepareReferenceInBackground, shares nothing with the service until the GUI thread
// takes its result). Rendered previews are kept in a bounded cache that forgets in order of storing
// (reads do not refresh an entry).
class FolderIconService {
public:
    static constexpr qsizetype previewCacheLimit = 32;
    static constexpr qsizetype emojiCanvasCacheLimit = 16;

    // Sticker pictures are read through `images`; folder changes are announced through `notifier`.
    FolderIconService(EmojiAssetStore& images, FileSystemNotifier& notifier);
    FolderIconService(const FolderIconService&) = delete;
    // A service of its own for another thread (the folder batches): the same sticker pictures and
    // file manager notices, and caches of its own kept to a few entries, since it makes one icon a
    // batch. Make it on the thread that uses it.
    std::unique_ptr<FolderIconService> sibling() const;
    FolderIconService& operator=(const FolderIconService&) = delete;

    // The shadow colour shared by sticker shadows, label plates, shape drawers and paper sheets.
    static const Color& brandShadowColor();

    // The plain folder icon, shown as the preview when a folder's icon is being restored. Made at first
    // use: only restore mode needs it, and the icon theme lookup is not cheap.
    const QImage& baseFolderIcon();

    // The system-shaped folder in one colour, cached under systemIconKey.
    QImage previewSystemIcon(const Color& color);
    // The styled icon in one colour. A plain system style shares the previewSystemIcon entry.
    QImage previewIcon(const Color& color, const FolderStyleConfiguration& style);
    // The system-shaped folder tinted with the gradient; while a gradient is being edited the caller
    // asks for the interactive resolution (224 pixels, still 512 points), which has entries of its own.
    QImage previewSystemGradientIcon(const HomeGradientConfiguration& gradient,
                                     bool prefersInteractiveResolution);
    // The styled icon for a gradient. A style with its own shape is drawn in the gradient's average colour.
    QImage previewStyledSystemGradientIcon(const HomeGradientConfiguration& gradient,
                                           const FolderStyleConfiguration& style);

    // The preview cache keys of previewSystemIcon and previewSystemGradientIcon.
    static QString systemIconKey(const Color& color);
    static QString systemGradientKey(const HomeGradientConfiguration& gradient,
                                     bool prefersInteractiveResolution);
    // The style's part of a preview key; a sticker's theme takes no part.
    static QString styleCacheKey(const FolderStyleConfiguration& style);
    // The bare tinted system folder: system shape, no material, border, decoration, stickers or labels.
    static bool isPlainSystemStyle(const FolderStyleConfiguration& style);

    // Starts building the reference values below on the thread pool, so that the first system-shaped
    // preview finds them ready instead of decoding and taking apart the artwork itself. The first use
    // waits for the job. Does nothing once they are built or being built.
    void prepareReferenceInBackground();

    // The reference values every system-shaped icon is made from, built at first use.
    const std::optional<QImage>& referenceFolderIcon();
    const QImage& systemTintSourceIcon();
    const Color& systemTintBaseColor();
    const QImage& neutralShadowReferenceFolderIcon();
    const QImage& neutralHighlightReferenceFolderIcon();

    // Uncached: the system-shaped folder in one colour, by the neutral path for near-neutral colours.
    QImage makeSystemTintedIcon(const Color& color);
    // Uncached: the style's folder body in one colour (the system folder when the style uses it).
    QImage makeTintedIcon(const Color& color, const FolderStyleConfiguration& style);
    // Uncached: the style's drawn shape in one colour, ignoring `usesSystemShape`; the system folder
    // for `defaultFolder`. Stickers and labels are not drawn here.
    QImage stylizeIcon(const Color& color, const FolderStyleConfiguration& style);
    // The icon with the stickers or labels laid over it; the icon itself when there are none.
    QImage applyEmojiStickersIfNeeded(const QList<EmojiStickerConfiguration>& stickers, const QImage& icon);
    QImage applyTextOverlaysIfNeeded(const QList<ShapeTextOverlayConfiguration>& overlays,
                                     const QImage& icon);

    const InsertionOrderCache<QString, QImage>& previewCache() const { return m_cache; }

    // A folder icon made from an image file, cached by the path text as given; none when the file
    // cannot be read as a picture (nothing is cached then, so the next call tries again).
    std::optional<QImage> previewEmojiIcon(const QString& path);
    // The same with the file decoded on the thread pool. A cached icon is handed to `done` before this
    // returns; otherwise `done` runs later on the GUI thread, and not at all once `context` is gone.
    void previewEmojiIconAsync(const QString& path, QObject* context,
                               std::function<void(const std::optional<QImage>&)> done);
    const InsertionOrderCache<QString, QImage>& emojiCanvasCache() const { return m_emojiCanvasCache; }

    // Checks a folder before an icon is written onto it (FolderValidation): nothing when it can take one.
    static std::optional<FolderIconError> validate(const QUrl& folderURL);
    // After a folder's icon was set or removed: notices for the folder, its parent and our icon file
    // at once and again after 0.12 s and 0.35 s (FileManagerNotice), through the service's notifier.
    // Never fails.
    void refreshFinderDisplay(const QUrl& folderURL);
    // After a batch (or a restore, folders finished after waiting, a start's mending): the folders it
    // left reach file managers as one change (FileManagerNotice::refreshChanged).
    void refreshFinderDisplay(const ChangedFolders& changed);

private:
    FolderIconService(EmojiAssetStore& images, FileSystemNotifier& notifier, qsizetype cacheLimit);
    void setPreviewCache(const QImage& image, const QString& key);
    QImage makeSystemGradientIcon(const HomeGradientConfiguration& sanitizedGradient, int pixelSize);
    QImage withStyleLayers(const QImage& icon, const FolderStyleConfiguration& style);
    void setEmojiCanvasCache(const QImage& image, const QString& path);
    // The per-pixel work for systemTintSourceIcon at one pixel size, done once per size.
    const ColorTransferSource& tintSourceAtPixelSize(QSize pixelSize);
    // The per-pixel work of the neutral path for systemTintSourceIcon and its grey copies, done once.
    const NeutralTintSource& neutralTintSource();

    // The artwork as the icon canvas, its base colour and its transfer source at its own pixel size.
    struct PreparedReference {
        std::optional<QImage> icon;
        Color baseColor;
        ColorTransferSource tintSource;
    };
    static PreparedReference prepareReference();
    // Takes the background job's result into the reference values, waiting for it if need be.
    void adoptPreparedReference();

    EmojiAssetStore& m_images;
    FileSystemNotifier& m_notifier;
    std::optional<QImage> m_baseFolderIcon;
    InsertionOrderCache<QString, QImage> m_cache{previewCacheLimit};
    // Icons made from image files, keyed by file path.
    InsertionOrderCache<QString, QImage> m_emojiCanvasCache{emojiCanvasCacheLimit};
    // Parent of the watchers of pending image-file decodes: results arriving after the service is
    // gone are dropped with it.
    std::unique_ptr<QObject> m_imageIconTasks = std::make_unique<QObject>();

    std::optional<QFuture<PreparedReference>> m_preparedReference;
    std::optional<std::optional<QImage>> m_referenceFolderIcon;
    std::optional<QImage> m_systemTintSourceIcon;
    std::optional<Color> m_systemTintBaseColor;
    std::optional<QImage> m_neutralShadowReferenceFolderIcon;
    std::optional<QImage> m_neutralHighlightReferenceFolderIcon;
    std::map<std::pair<int, int>, ColorTransferSource> m_tintSources;
    std::optional<NeutralTintSource> m_neutralTintSource;
};

} // namespace qb
