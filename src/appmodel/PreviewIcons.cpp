/*
 * Chooses which of the icon service's previews to ask for on the home page and in the style
 * studio. The three studio functions differ only in the shape and style they pass to draftIcon,
 * which decides between gradient and solid colour.
 */
#include "appmodel/PreviewIcons.h"

#include "appmodel/StyleDraft.h"
#include "render/FolderIconService.h"

namespace qb::previewicons {
namespace {

QImage draftIcon(FolderIconService& icons, const StyleDraft& draft, FolderShapeOption shape,
                 const FolderStyleConfiguration& style) {
    // A gradient needs both the default folder shape and a usable gradient in the draft; otherwise
    // the draft's swatch colour is used.
    if (shape == FolderShapeOption::defaultFolder) {
        if (const auto gradient = draft.sanitizedGradient()) {
            return icons.previewStyledSystemGradientIcon(*gradient, style);
        }
    }
    return icons.previewIcon(colorFromHexOrSystemBlue(draft.swatch().hex), style);
}

} // namespace

QImage homePreview(FolderIconService& icons, ActionMode mode, HomeColorApplicationMode homeMode,
                   const ColorSwatch& swatch, const HomeGradientConfiguration& gradient,
                   bool prefersInteractiveResolution) {
    // Restore is tested first, so swatch and gradient have no effect in that mode.
    if (mode == ActionMode::restore) {
        return icons.baseFolderIcon();
    }
    if (homeMode == HomeColorApplicationMode::gradient) {
        return icons.previewSystemGradientIcon(gradient, prefersInteractiveResolution);
    }
    return icons.previewSystemIcon(colorFromHexOrSystemBlue(swatch.hex));
}

QImage styleStudioPreview(FolderIconService& icons, const StyleDraft& draft) {
    return draftIcon(icons, draft, draft.selectedShape(), draft.currentStyleConfiguration());
}

QImage styleStudioBasePreview(FolderIconService& icons, const StyleDraft& draft) {
    return draftIcon(icons, draft, draft.selectedShape(), draft.baseStyleConfiguration());
}

// Shape and style come from the argument, so a shape can be previewed without being selected in
// the draft.
QImage previewForShape(FolderIconService& icons, const StyleDraft& draft, FolderShapeOption shape) {
    return draftIcon(icons, draft, shape, draft.styleForShape(shape));
}

} // namespace qb::previewicons
