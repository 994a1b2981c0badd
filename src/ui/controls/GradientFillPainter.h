#pragma once

#include "model/HomeGradientConfiguration.h"

#include <QRectF>
#include <QStringView>
#include <optional>

class QPainter;

// Quick pictures of a gradient for swatches, cards and bars: drawn gradients only, never a rendered
// folder icon.
namespace qb::gradientfills {

enum class FillKind {
    // Linear: the rendered stops along the direction. Diffuse: a light base with additive blooms.
    general,
    // The built-in diffuse template cards: softer, blurred blooms over a tinted base.
    diffuseTemplate,
    // Small swatches: linear as general; diffuse with stronger, lightly blurred blooms.
    compact,
};

// "general", "template" or "compact".
std::optional<FillKind> fillKindNamed(QStringView name);

// Fills `frame` (item coordinates); `cornerRadius` > 0 clips it to a rounded rectangle.
void paint(QPainter& painter, const QRectF& frame, const HomeGradientConfiguration& configuration,
           FillKind kind, double cornerRadius = 0);

// Where the linear fill starts and ends for the configuration's direction.
std::pair<QPointF, QPointF> linearAxis(const QRectF& frame, HomeGradientDirection direction);

// The end radius of a bloom in the given fill: the frame's larger side times the spread, with a
// lower bound on the factor in the template (0.42) and compact (0.38) fills.
double bloomRadius(FillKind kind, double spread, const QSizeF& frame);

} // namespace qb::gradientfills
