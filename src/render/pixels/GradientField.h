#pragma once

#include "model/HomeGradientConfiguration.h"

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace qb {

// For every pixel, the gradient colour a tinted icon takes there: the linear band along its axis, or
// the diffuse blooms over a paper-white base. Null when no image of that size can be made.
QImage makeGradientFieldImage(QSize size, const HomeGradientConfiguration& configuration);

// The diffuse field over `bounds`: the average colour lightened toward paper white, each bloom over the
// blooms before it, then a white veil that is stronger at the top. Bloom centres count y from the top.
void drawDiffuseGradientField(QPainter& painter, const QRectF& bounds,
                              const HomeGradientConfiguration& configuration);

} // namespace qb
