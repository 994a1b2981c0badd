/*
 * Renders the icon a batch puts on its folders, either from an explicit payload or from what the
 * current page shows. Both ways choose one of the service's preview calls by the kind of look:
 * colour, gradient, styled gradient or image file.
 */
#include "appmodel/folders/ApplyImage.h"

#include "render/FolderIconService.h"

namespace qb::applyimage {
namespace {

// Joins the lambdas into one visitor, so std::visit picks one by the type the variant holds.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };

QImage colorIcon(FolderIconService& service, const Color& color, const FolderStyleConfiguration& style) {
    return FolderIconService::isPlainSystemStyle(style) ? service.previewSystemIcon(color)
                                                        : service.previewIcon(color, style);
}

// Turns a null image into an empty optional, so callers have one sign of failure to test.
std::optional<QImage> nonNull(QImage image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<QImage> forPayload(FolderIconService& service, const FolderApplyPayload& payload,
                                 const QList<ColorSwatch>& presetSwatches) {
    return std::visit(
        Overloaded{
            [&](const ColorSwatch& swatch) {
                return nonNull(colorIcon(service, colorFromHexOrSystemBlue(swatch.hex),
                                         FolderStyleConfiguration::systemDefault()));
            },
            [&](const FolderApplyPayload::Gradient& gradient) {
                // Sanitised here with the preset swatches; the home page's gradient in forPage is
                // drawn as the state holds it.
                return nonNull(service.previewSystemGradientIcon(
                    gradient.configuration.sanitized(presetSwatches), false));
            },
            [&](const FolderStyleBatchPayload& style) {
                // A gradient is drawn only on the system shape. With any other shape the style's
                // swatch is drawn, even if a gradient is set.
                if (style.gradientConfiguration && style.configuration.usesSystemShape) {
                    return nonNull(service.previewStyledSystemGradientIcon(
                        style.gradientConfiguration->sanitized(presetSwatches), style.configuration));
                }
                return nonNull(
                    colorIcon(service, colorFromHexOrSystemBlue(style.swatch.hex), style.configuration));
            },
            [&](const FolderApplyPayload::EmojiAsset& asset) {
                return service.previewEmojiIcon(asset.imagePath);
            },
        },
        payload.value);
}

std::optional<QImage> forPage(FolderIconService& service, const PageApplyState& state) {
    // A page whose selection is empty falls through to the active colour at the end.
    if (state.currentPage == WorkspacePage::templates && state.selectedEmojiIcon) {
        return service.previewEmojiIcon(state.selectedEmojiIcon->imagePath);
    }
    if (state.currentPage == WorkspacePage::myAssets && state.selectedCustomAsset) {
        return service.previewEmojiIcon(state.selectedCustomAsset->imagePath);
    }
    if (state.currentPage == WorkspacePage::home &&
        state.homeColorApplicationMode == HomeColorApplicationMode::gradient) {
        return nonNull(service.previewSystemGradientIcon(state.homeGradientConfiguration, false));
    }
    // Relies on isStyleDefaultGradientActive() being true only while a draft gradient is set.
    if (state.currentPage == WorkspacePage::styleStudio && state.isStyleDefaultGradientActive()) {
        return nonNull(service.previewStyledSystemGradientIcon(
            state.styleDraftGradientConfiguration->sanitized(state.presetSwatches),
            state.activeApplyStyleConfiguration()));
    }
    return nonNull(colorIcon(service, state.activeApplyColor(), state.activeApplyStyleConfiguration()));
}

} // namespace qb::applyimage
