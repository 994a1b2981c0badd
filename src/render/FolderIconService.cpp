#include "render/FolderIconService.h"

#include "render/GrayscaleImage.h"
#include "render/IconBitmap.h"
#include "render/NeutralTint.h"
#include "render/ReferenceFolderIcon.h"
#include "render/ReferenceTint.h"

namespace qb {

FolderIconService::FolderIconService()
    : m_baseFolderIcon(makeBaseFolderIcon()) {}

const Color& FolderIconService::brandShadowColor() {
    static const Color color = colorFromHexOrSystemBlue(u"#6E5A61");
    return color;
}

QImage FolderIconService::previewSystemIcon(const Color& color) {
    const QString key = QStringLiteral("system-") + color.hexRGB();
    if (const QImage* cached = m_cache.find(key)) {
        return *cached;
    }
    const QImage icon = makeSystemTintedIcon(color);
    setPreviewCache(icon, key);
    return icon;
}

QImage FolderIconService::makeSystemTintedIcon(const Color& color) {
    if (shouldUseNeutralSystemTint(color)) {
        return tintNeutralReferenceIcon(systemTintSourceIcon(), neutralShadowReferenceFolderIcon(),
                                        neutralHighlightReferenceFolderIcon(),
                                        adjustedNeutralSystemTintColor(color));
    }
    const QImage& source = systemTintSourceIcon();
    return tintReferenceIcon(source, tintSourceAtPixelSize(source.size()), color, systemTintBaseColor());
}

void FolderIconService::setPreviewCache(const QImage& image, const QString& key) {
    m_cache.insert(key, image);
}

const std::optional<QImage>& FolderIconService::referenceFolderIcon() {
    if (!m_referenceFolderIcon) {
        std::optional<QImage> loaded = loadReferenceFolderIcon();
        if (loaded) {
            *loaded = asIconImage(*loaded);
        }
        m_referenceFolderIcon = std::move(loaded);
    }
    return *m_referenceFolderIcon;
}

const QImage& FolderIconService::systemTintSourceIcon() {
    if (!m_systemTintSourceIcon) {
        m_systemTintSourceIcon = referenceFolderIcon().value_or(m_baseFolderIcon);
    }
    return *m_systemTintSourceIcon;
}

const Color& FolderIconService::systemTintBaseColor() {
    if (!m_systemTintBaseColor) {
        m_systemTintBaseColor =
            estimatedReferenceTintColor(systemTintSourceIcon()).value_or(Color::systemBlue());
    }
    return *m_systemTintBaseColor;
}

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

const ColorTransferSource& FolderIconService::tintSourceAtPixelSize(QSize pixelSize) {
    const auto key = std::make_pair(pixelSize.width(), pixelSize.height());
    auto found = m_tintSources.find(key);
    if (found == m_tintSources.end()) {
        found = m_tintSources
                    .emplace(key, ColorTransferSource(iconBitmap(systemTintSourceIcon(), pixelSize),
                                                      systemTintBaseColor()))
                    .first;
    }
    return found->second;
}

} // namespace qb
