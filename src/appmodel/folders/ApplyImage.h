#pragma once

#include "appmodel/folders/FolderApplyPayload.h"
#include "appmodel/folders/PageApplyState.h"

#include <QImage>
#include <QList>
#include <optional>

namespace qb {

class FolderIconService;

// The icon one batch puts on its folders. None when it cannot be made (an image file that is gone
// or unreadable); the batch then fails those folders instead of writing an empty icon.
namespace applyimage {

std::optional<QImage> forPayload(FolderIconService& service, const FolderApplyPayload& payload,
                                 const QList<ColorSwatch>& presetSwatches);
// What the current page shows, for a colouring batch without a payload.
std::optional<QImage> forPage(FolderIconService& service, const PageApplyState& state);

} // namespace applyimage
} // namespace qb
