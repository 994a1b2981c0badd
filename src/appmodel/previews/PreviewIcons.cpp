/*
 * Turns the state of the home page or of a style draft into a folder icon. The home preview goes
 * straight to the icon service, while the Style Studio functions share draftRequest() and differ
 * in the shape and style they pass. Two of those render at once; the base request is returned
 * undrawn for the caller to render.
 */
#include "appmodel/previews/PreviewIcons.h"

#include "appmodel/studio/StyleDraft.h"
#include "render/FolderIconService.h"

namespace qb::previewicons {
namespace {

// A draft gradient is drawn only with the default folder shape.
FolderPreviewRequest draftRequest(const StyleDraft& draft, FolderShapeOption shape,
                                  const FolderStyleConfiguration& style) {
    FolderPreviewRequest request{draft.swatch().hex, std::nullopt, style};
    // The shape asked for decides, not the draft's selected one. The default folder's tile in the
    // shape picker can thus show the gradient while another shape is selected; other shapes keep
    // the solid colour.
    if (shape == FolderShapeOption::defaultFolder) {
        request.gradient = draft.sanitizedGradient();
    }
    return request;
}

QImage draftIcon(FolderIconService& icons, const StyleDraft& draft, FolderShapeOption shape,
                 const FolderStyleConfiguration& style) {
    return draftRequest(draft, shape, style).render(icons);
}

} // namespace

QImage homePreview(FolderIconService& icons, ActionMode mode, HomeColorApplicationMode homeMode,
                   const ColorSwatch& swatch, const HomeGradientConfiguration& gradient,
                   bool prefersInteractiveResolution) {
    // Tested before the colour mode, so restore wins even when the home page is set to a gradient.
    if (mode == ActionMode::restore) {
        return icons.baseFolderIcon();
    }
    if (homeMode == HomeColorApplicationMode::gradient) {
        // Only the gradient takes the resolution flag; the other two branches ignore it.
        return icons.previewSystemGradientIcon(gradient, prefersInteractiveResolution);
    }
    return icons.previewSystemIcon(colorFromHexOrSystemBlue(swatch.hex));
}

QImage styleStudioPreview(FolderIconService& icons, const StyleDraft& draft) {
    return draftIcon(icons, draft, draft.selectedShape(), draft.currentStyleConfiguration());
}

FolderPreviewRequest styleStudioBaseRequest(const StyleDraft& draft) {
    return draftRequest(draft, draft.selectedShape(), draft.baseStyleConfiguration());
}

QImage previewForShape(FolderIconService& icons, const StyleDraft& draft, FolderShapeOption shape) {
    // The same shape goes in twice, for the gradient rule and for the style, and the two must
    // agree.
    return draftIcon(icons, draft, shape, draft.styleForShape(shape));
}

} // namespace qb::previewicons
