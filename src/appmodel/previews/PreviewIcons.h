#pragma once

#include "model/ColorSwatch.h"
#include "model/FolderStyleOptions.h"
#include "model/HomeGradientConfiguration.h"
#include "model/WorkspaceEnums.h"
#include "render/FolderPreviewRequest.h"

#include <QImage>

namespace qb {

class FolderIconService;
class StyleDraft;

// The preview icons of the home page and the Style Studio, drawn through the icon service's caches.
namespace previewicons {

// In restore mode the plain folder; in gradient mode the folder filled with `gradient`; otherwise the
// folder tinted with the swatch (system blue when its text does not parse).
QImage homePreview(FolderIconService& icons, ActionMode mode, HomeColorApplicationMode homeMode,
                   const ColorSwatch& swatch, const HomeGradientConfiguration& gradient,
                   bool prefersInteractiveResolution);
// The draft with its stickers and labels. A draft gradient is drawn only with the default folder shape.
QImage styleStudioPreview(FolderIconService& icons, const StyleDraft& draft);
// The draft's shape and colour alone.
FolderPreviewRequest styleStudioBaseRequest(const StyleDraft& draft);
// The draft drawn with another shape, for the shape picker.
QImage previewForShape(FolderIconService& icons, const StyleDraft& draft, FolderShapeOption shape);

} // namespace previewicons
} // namespace qb
