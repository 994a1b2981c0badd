#pragma once

#include "model/HomeGradientConfiguration.h"
#include "render/pixels/IconBitmap.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <optional>

class QPainter;

namespace qb {

// For every pixel, the gradient colour a tinted icon takes there: the linear band along its axis, or
// the diffuse blooms over a paper-white base. Null when no image of that size can be made. The colour
// transfer reads fields fastest in ARGB32 premultiplied, which is also what the painter draws natively.
QImage makeGradientFieldImage(QSize size, const HomeGradientConfiguration& configuration,
                              QImage::Format format = kIconPixelFormat);

// The axis along which a linear field changes: Qt::Horizontal for left to right, Qt::Vertical for top
// to bottom. None for a diffuse field, which changes both ways.
std::optional<Qt::Orientation> gradientFieldAxis(const HomeGradientConfiguration& configuration);
// One line of the linear field of `size` along its axis, with the same pixels as that line of the whole
// field (ARGB32 premultiplied; size.width() × 1 or 1 × size.height()). Null for a diffuse gradient.
QImage makeGradientFieldLine(QSize size, const HomeGradientConfiguration& configuration);

// The diffuse field over `bounds`: the average colour lightened toward paper white, each bloom over the
// blooms before it, then a white veil that is stronger at the top. Bloom centres count y from the top.
void drawDiffuseGradientField(QPainter& painter, const QRectF& bounds,
                              const HomeGradientConfiguration& configuration);

} // namespace qb
