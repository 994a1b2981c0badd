#pragma once

#include "model/FolderStyleConfiguration.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace qb::layers {

// The faint plate behind a label's text: the text plus this padding, with rounded corners.
inline constexpr double kLabelPaddingX = 10;
inline constexpr double kLabelPaddingY = 6;
inline constexpr double kLabelPlateRadius = 10;

// The label font size on the 512 icon: 0.58 × scale × 512, kept within 18 … 34.
double labelFontSize(double scale);
QFont labelFont(double scale);
// The plate of a label's text (already trimmed) on the 512 icon.
QSizeF labelPlateSize(const QString& text, double scale);

// The image with every label whose text is not blank drawn over it, in list order, in bold white on
// a faint rounded plate; the given image itself when no label has text. Plates are not kept inside
// the icon: one reaching past an edge is cut off there.
QImage applyTextOverlays(const QList<ShapeTextOverlayConfiguration>& labels, const QImage& image);

} // namespace qb::layers
