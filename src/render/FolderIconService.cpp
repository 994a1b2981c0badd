/*
 * Renders folder icons by tinting a reference picture and laying stickers and labels over it, and
 * remembers the results. A preview request cleans up its input, builds a text key from what
 * affects the picture, looks in the cache, and renders and stores on a miss. The tinting rests on
 * a chain of values built on demand: the artwork or a fallback folder, its base colour, and
 * per-size pixel data. A background job can prepare that chain's start; the getters that begin it
 * adopt the job's result before building anything, so the two never compete.
 */
#include "render/FolderIconService.h"

#include "model/FixedNumberText.h"
#include "render/images/ReferenceFolderIcon.h"
#include "render/pixels/GrayscaleImage.h"
#include "render/pixels/IconBitmap.h"
#include "render/pixels/NeutralTint.h"
#include "render/pixels/ReferenceTint.h"

#include <QtConcurrent/qtconcurrenttask.h>

namespace qb {
namespace {

// The preview key of a gradient already sanitized.
QString gradientKeyOfSanitized(const HomeGradientConfiguration& sanitized,
                               bool prefersInteractiveResolution) {
    // The prefixes differ because the same gradient is rendered at two resolutions; under one key,
    // a small picture made during editing could be handed out as the full one. The caller
    // sanitizes first, so the key describes the gradient that is really drawn.
    return prefersInteractiveResolution
               ? QStringLiteral("system-gradient-interactive-") + sanitized.interactivePreviewCacheKey()
               : QStringLiteral("system-gradient-") + sanitized.previewCacheKey();
}

// The steps from the artwork file to the reference values, shared by the background job and the
// GUI thread's own first use.
std::optional<QImage> loadedReferenceIcon() {
    // An empty result is passed on as it is, so callers can tell missing artwork from a picture
    // and choose their own fallback.
    std::optional<QImage> loaded = loadReferenceFolderIcon();
    if (loaded) {
        *loaded = asIconImage(*loaded);
    }
    return loaded;
}

// When no tint can be estimated from the picture, system blue stands in, so callers always have a
// base colour to transfer from.
Color referenceBaseColor(const QImage& source) {
    return estimatedReferenceTintColor(source).value_or(Color::systemBlue());
}

// baseColor has to be the one estimated from this same source, since the transfer source combines
// the two.
ColorTransferSource referenceTintSource(const QImage& source, QSize pixelSize, const Color& baseColor) {
    return ColorTransferSource(iconBitmap(source, pixelSize), baseColor);
}

} // namespace

// The cache sizes come from the member initializers in the header, 32 previews and 16 image-file
// icons. The other constructor replaces both with one limit.
FolderIconService::FolderIconService(EmojiAssetStore& images, FileSystemNotifier& notifier)
    : m_images(images)
    , m_notifier(notifier) {}

FolderIconService::FolderIconService(EmojiAssetStore& images, FileSystemNotifier& notifier,
                                     qsizetype cacheLimit)
    : m_images(images)
    , m_notifier(notifier)
    , m_cache(cacheLimit)
    , m_emojiCanvasCache(cacheLimit) {}

// The constructor with a limit is private, so std::make_unique could not call it. Only the image
// store and the notifier are passed on, and by reference, so they must outlive the sibling too;
// its reference values are built anew. The limit of 2 applies to each of its two caches.
std::unique_ptr<FolderIconService> FolderIconService::sibling() const {
    constexpr qsizetype kSiblingCacheLimit = 2;
    return std::unique_ptr<FolderIconService>(
        new FolderIconService(m_images, m_notifier, kSiblingCacheLimit));
}

const QImage& FolderIconService::baseFolderIcon() {
    if (!m_baseFolderIcon) {
        m_baseFolderIcon = makeBaseFolderIcon();
    }
    return *m_baseFolderIcon;
}

QString FolderIconService::systemIconKey(const Color& color) {
    return QStringLiteral("system-") + color.hexRGB();
}

// Sanitizes just as previewSystemGradientIcon does before making its key. If the two steps drifted
// apart, a caller looking up this key would miss the stored preview.
QString FolderIconService::systemGradientKey(const HomeGradientConfiguration& gradient,
                                             bool prefersInteractiveResolution) {
    return gradientKeyOfSanitized(gradient.sanitized(HomeGradientConfiguration::defaultSwatches()),
                                  prefersInteractiveResolution);
}

// A function-local static is initialized once even when threads race for it, so the GUI thread and
// a sibling's thread can both call this.
const Color& FolderIconService::brandShadowColor() {
    static const Color color = colorFromHexOrSystemBlue(u"#6E5A61");
    return color;
}

// The cached image is copied out at once, because the pointer refers to an entry that a later
// insertion may drop. QImage shares its pixels, so the copy is cheap.
QImage FolderIconService::previewSystemIcon(const Color& color) {
    const QString key = systemIconKey(color);
    if (const QImage* cached = m_cache.find(key)) {
        return *cached;
    }
    const QImage icon = makeSystemTintedIcon(color);
    setPreviewCache(icon, key);
    return icon;
}

// The plain case is diverted before a key is built, so a bare folder is stored once under its
// "system-" key instead of again under a long style key.
QImage FolderIconService::previewIcon(const Color& color, const FolderStyleConfiguration& style) {
    if (isPlainSystemStyle(style)) {
        return previewSystemIcon(color);
    }
    const QString key = color.hexRGB() + QLatin1Char('-') + styleCacheKey(style);
    if (const QImage* cached = m_cache.find(key)) {
        return *cached;
    }
    const QImage icon = withStyleLayers(makeTintedIcon(color, style), style);
    setPreviewCache(icon, key);
    return icon;
}

// Sanitizing comes before the key, so inputs that clean up to the same gradient share an entry,
// and the picture is made from the very values the key was made from.
QImage FolderIconService::previewSystemGradientIcon(const HomeGradientConfiguration& gradient,
                                                    bool prefersInteractiveResolution) {
    const HomeGradientConfiguration sanitized =
        gradient.sanitized(HomeGradientConfiguration::defaultSwatches());
    const QString key = gradientKeyOfSanitized(sanitized, prefersInteractiveResolution);
    if (const QImage* cached = m_cache.find(key)) {
        return *cached;
    }
    const QImage icon = makeSystemGradientIcon(sanitized, prefersInteractiveResolution ? 224 : 512);
    setPreviewCache(icon, key);
    return icon;
}

// Takes one of three paths: a bare style reuses the plain gradient preview, a style with its own
// shape goes to previewIcon in one colour, and the rest is a gradient folder with layers, cached
// here. The first two keep their results under the keys of the methods they call.
QImage FolderIconService::previewStyledSystemGradientIcon(const HomeGradientConfiguration& gradient,
                                                          const FolderStyleConfiguration& style) {
    const HomeGradientConfiguration sanitized =
        gradient.sanitized(HomeGradientConfiguration::defaultSwatches());
    if (isPlainSystemStyle(style)) {
        return previewSystemGradientIcon(sanitized, false);
    }
    if (!style.usesSystemShape) {
        return previewIcon(sanitized.averageColor(), style);
    }
    const QString key = QStringLiteral("system-gradient-style-") + sanitized.previewCacheKey() +
                        QLatin1Char('-') + styleCacheKey(style);
    if (const QImage* cached = m_cache.find(key)) {
        return *cached;
    }
    // The gradient folder itself takes nothing from the style; stickers and labels are all that
    // withStyleLayers adds. This path has no interactive size and asks for 512 pixels.
    const QImage icon = withStyleLayers(makeSystemGradientIcon(sanitized, 512), style);
    setPreviewCache(icon, key);
    return icon;
}

// Anything in the style that changes the picture has to be in this text, or an edit would bring
// back the old preview from the cache. Positions, scales and angles go in as fixed-length number
// text, so changes too small to alter that text reuse the same picture.
QString FolderIconService::styleCacheKey(const FolderStyleConfiguration& style) {
    const auto uuidText = [](const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); };
    QStringList stickers;
    for (const EmojiStickerConfiguration& sticker : style.emojiStickers) {
        // A missing path or emoji still contributes an empty field, which keeps the later fields
        // in their places. List order is part of the key, so the same stickers in another order
        // make another entry.
        stickers << QStringList{uuidText(sticker.id),
                                sticker.assetPath.value_or(QString()),
                                sticker.systemEmoji.value_or(QString()),
                                fixedNumberText(sticker.normalizedCenterX, 3),
                                fixedNumberText(sticker.normalizedCenterY, 3),
                                fixedNumberText(sticker.scale, 3),
                                fixedNumberText(sticker.rotationDegrees, 3)}
                        .join(QLatin1Char('|'));
    }
    QStringList overlays;
    for (const ShapeTextOverlayConfiguration& overlay : style.textOverlays) {
        overlays << QStringList{uuidText(overlay.id), overlay.text,
                                fixedNumberText(overlay.normalizedCenterX, 3),
                                fixedNumberText(overlay.normalizedCenterY, 3),
                                fixedNumberText(overlay.scale, 3)}
                        .join(QLatin1Char('|'));
    }
    // Empty lists keep their dash as well: a style without stickers and labels that uses the
    // system shape ends in "true--".
    return QStringList{rawValue(style.shape),
                       rawValue(style.material),
                       rawValue(style.border),
                       rawValue(style.decoration),
                       style.usesSystemShape ? QStringLiteral("true") : QStringLiteral("false"),
                       stickers.join(QStringLiteral("||")),
                       overlays.join(QStringLiteral("||"))}
        .join(QLatin1Char('-'));
}

// A default folder whose usesSystemShape is off does not count as plain. A new style field that
// affects the picture must be tested here as well as in styleCacheKey, or styles using it would be
// shown as the bare folder.
bool FolderIconService::isPlainSystemStyle(const FolderStyleConfiguration& style) {
    return style.shape == FolderShapeOption::defaultFolder && style.material == FolderMaterialOption::none &&
           style.border == FolderBorderOption::none && style.decoration == FolderDecorationOption::none &&
           style.emojiStickers.isEmpty() && style.textOverlays.isEmpty() && style.usesSystemShape;
}

QImage FolderIconService::makeSystemTintedIcon(const Color& color) {
    if (shouldUseNeutralSystemTint(color)) {
        // If the neutral tint yields no image, the untinted source icon is returned, so the caller
        // still gets a folder.
        QImage tinted = neutralTintSource().tinted(adjustedNeutralSystemTintColor(color));
        return tinted.isNull() ? systemTintSourceIcon() : asIconImage(std::move(tinted));
    }
    // Fetching the source first also adopts a finished background job, so the calls below have
    // nothing left to adopt and do not reassign the image this reference points to. Its own size
    // is the size the job prepared pixel data for, which makes that lookup a hit.
    const QImage& source = systemTintSourceIcon();
    return tintReferenceIcon(source, tintSourceAtPixelSize(source.size()), color, systemTintBaseColor());
}

QImage FolderIconService::makeSystemGradientIcon(const HomeGradientConfiguration& sanitizedGradient,
                                                 int pixelSize) {
    // The pixel data is looked up by this adjusted side, not by the requested size, so requests
    // that map to the same side share one entry.
    const int side = gradientTintPixelSide(pixelSize);
    return tintReferenceIcon(systemTintSourceIcon(), tintSourceAtPixelSize(QSize(side, side)),
                             sanitizedGradient);
}

// Stickers go on first and labels second, so a label that overlaps a sticker stays on top.
QImage FolderIconService::withStyleLayers(const QImage& icon, const FolderStyleConfiguration& style) {
    return applyTextOverlaysIfNeeded(style.textOverlays,
                                     applyEmojiStickersIfNeeded(style.emojiStickers, icon));
}

void FolderIconService::setPreviewCache(const QImage& image, const QString& key) {
    m_cache.insert(key, image);
}

void FolderIconService::prepareReferenceInBackground() {
    // m_referenceFolderIcon is set even when no artwork was found, so a failed load also counts as
    // done and starts no new job.
    if (m_referenceFolderIcon || m_preparedReference) {
        return;
    }
    // prepareReference is static and works on values of its own, so the job needs no lock and
    // touches no member.
    m_preparedReference = QtConcurrent::task(&FolderIconService::prepareReference).spawn();
}

// Without artwork the GUI thread falls back to the theme's folder.
FolderIconService::PreparedReference FolderIconService::prepareReference() {
    PreparedReference prepared;
    prepared.icon = loadedReferenceIcon();
    // Without artwork the other two fields keep their defaults, and adoptPreparedReference leaves
    // them unused. With it the order matters: the tint source needs the base colour from the line
    // before.
    if (prepared.icon) {
        prepared.baseColor = referenceBaseColor(*prepared.icon);
        prepared.tintSource = referenceTintSource(*prepared.icon, prepared.icon->size(), prepared.baseColor);
    }
    return prepared;
}

void FolderIconService::adoptPreparedReference() {
    if (!m_preparedReference) {
        return;
    }
    // takeResult waits for the job and moves the result out, after which the future is no longer
    // valid. Hence the reset, which also turns later calls into an early return.
    PreparedReference prepared = m_preparedReference->takeResult();
    m_preparedReference.reset();
    // The outer optional is filled even if the inner one is empty: that records "looked for and
    // not found", so referenceFolderIcon does not load again. The fallback icon and its colour are
    // then built by their own getters.
    m_referenceFolderIcon = std::move(prepared.icon);
    if (const std::optional<QImage>& icon = *m_referenceFolderIcon) {
        m_systemTintSourceIcon = *icon;
        m_systemTintBaseColor = prepared.baseColor;
        // Stored under the artwork's own pixel size, the size prepareReference built it for, so
        // tintSourceAtPixelSize finds it there.
        m_tintSources.emplace(std::make_pair(icon->width(), icon->height()), std::move(prepared.tintSource));
    }
}

const std::optional<QImage>& FolderIconService::referenceFolderIcon() {
    adoptPreparedReference();
    if (!m_referenceFolderIcon) {
        m_referenceFolderIcon = loadedReferenceIcon();
    }
    return *m_referenceFolderIcon;
}

const QImage& FolderIconService::systemTintSourceIcon() {
    adoptPreparedReference();
    if (!m_systemTintSourceIcon) {
        // Falls back to the theme's folder when there is no artwork; base colour, grey copies and
        // tint sources are then all derived from that picture.
        const std::optional<QImage>& reference = referenceFolderIcon();
        m_systemTintSourceIcon = reference ? *reference : baseFolderIcon();
    }
    return *m_systemTintSourceIcon;
}

// Without a prepared value the estimate is made from systemTintSourceIcon, so it also fits the
// fallback folder.
const Color& FolderIconService::systemTintBaseColor() {
    adoptPreparedReference();
    if (!m_systemTintBaseColor) {
        m_systemTintBaseColor = referenceBaseColor(systemTintSourceIcon());
    }
    return *m_systemTintBaseColor;
}

// Needs no adoptPreparedReference of its own, because systemTintSourceIcon does that before
// handing out the picture.
const QImage& FolderIconService::neutralShadowReferenceFolderIcon() {
    if (!m_neutralShadowReferenceFolderIcon) {
        m_neutralShadowReferenceFolderIcon = makeGrayscaleImage(systemTintSourceIcon(), -0.01f, 1.12f);
    }
    return *m_neutralShadowReferenceFolderIcon;
}

const QImage& FolderIconService::neutralHighlightReferenceFolderIcon() {
    if (!m_neutralHighlightReferenceFolderIcon) {
        m_neutralHighlightReferenceFolderIcon = makeGrayscaleImage(systemTintSourceIcon(), 0.05f, 1.2f);
    }
    return *m_neutralHighlightReferenceFolderIcon;
}

// Entries of a std::map stay where they are when others are added, so a returned reference remains
// valid while sources for more sizes are built.
const ColorTransferSource& FolderIconService::tintSourceAtPixelSize(QSize pixelSize) {
    adoptPreparedReference();
    const auto key = std::make_pair(pixelSize.width(), pixelSize.height());
    auto found = m_tintSources.find(key);
    // The lookup comes first because emplace would have its arguments built, the costly per-pixel
    // work included, even for a size already present.
    if (found == m_tintSources.end()) {
        found =
            m_tintSources
                .emplace(key, referenceTintSource(systemTintSourceIcon(), pixelSize, systemTintBaseColor()))
                .first;
    }
    return found->second;
}

const NeutralTintSource& FolderIconService::neutralTintSource() {
    // Built from three pictures that must share one origin: the source icon and the two grey
    // copies made from it. Replacing the source later would leave this value outdated, since it is
    // made only once.
    if (!m_neutralTintSource) {
        m_neutralTintSource.emplace(systemTintSourceIcon(), neutralShadowReferenceFolderIcon(),
                                    neutralHighlightReferenceFolderIcon());
    }
    return *m_neutralTintSource;
}

} // namespace qb
