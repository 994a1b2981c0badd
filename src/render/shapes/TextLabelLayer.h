#pragma once

#include "model/FolderStyleConfiguration.h"

#include <QImage>
#include <QList>

namespace qb::layers {

// The label font size on the 512 icon: 0.58 × scale × 512, kept within 18 … 34.
double labelFontSize(double scale);

// The image with every label whose text is not blank drawn over it, in list order, in bold white on
// a faint rounded plate; the given image itself when no label has text. Plates are not kept inside
// the icon: one reaching past an edge is cut off there.
QImage applyTextOverlays(const QList<ShapeTextOverlayConfiguration>& labels, const QImage& image);

} // namespace qb::layers
