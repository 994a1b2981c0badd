/*
 * Paints the colour field of a gradient as a whole image or, for a linear gradient, as a single
 * row or column. The image, axis and line functions each sanitize the configuration with the
 * default swatches before they read its style, so they agree on whether it is diffuse or linear.
 * drawDiffuseGradientField paints the configuration exactly as it is handed over, so its caller
 * sanitizes first. The line and the whole linear image go through the same drawing helper with the
 * same full bounds, which makes their pixels match.
 */
#include "render/pixels/GradientField.h"

#include "render/pixels/IconBitmap.h"
#include "render/pixels/SerialPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace qb {
namespace {

const Color kPaperWhite = Color::fromRgb255(0xFC, 0xFA, 0xF6);

// Stops at one location make a hard edge; a gradient keeps only one colour per location, so the
// later of two equal stops moves up by a hair (or the earlier one down, at the far end).
QGradientStops distinctStops(const QList<HomeGradientStop>& stops) {
    // Two stops at 0.5 become 0.5 and 0.500001; two at 1 become 0.999999 and 1.
    constexpr double hair = 1e-6;
    QGradientStops result;
    for (const HomeGradientStop& stop : stops) {
        double location = std::clamp(stop.location, 0.0, 1.0);
        // The test also catches a stop listed out of order: 0.3 after 0.6 moves to 0.600001, so
        // list order wins over location.
        if (!result.isEmpty() && location <= result.last().first) {
            location = result.last().first + hair;
            if (location > 1.0) {
                location = 1.0;
                result.last().first = 1.0 - hair;
            }
        }
        result.append({location, colorFromHexOrSystemBlue(stop.swatch.hex).toQColor()});
    }
    return result;
}

void drawLinearField(QPainter& painter, const QRectF& bounds,
                     const HomeGradientConfiguration& configuration) {
    const bool horizontal = configuration.direction == HomeGradientDirection::leftToRight;
    // The colour changes only along the line between the two points, so placing that line through
    // the centre has no effect on the result; its ends on the edges of the bounds do.
    QLinearGradient band =
        horizontal ? QLinearGradient(bounds.left(), bounds.center().y(), bounds.right(), bounds.center().y())
                   : QLinearGradient(bounds.center().x(), bounds.top(), bounds.center().x(), bounds.bottom());
    band.setSpread(QGradient::PadSpread);
    band.setStops(distinctStops(configuration.renderedStops()));
    painter.fillRect(bounds, band);
}

} // namespace

void drawDiffuseGradientField(QPainter& painter, const QRectF& bounds,
                              const HomeGradientConfiguration& configuration) {
    // The render hint, pen, brush and composition mode all change below; the matching restore
    // gives the caller's painter its own settings back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(bounds, configuration.averageColor().blended(kPaperWhite, 0.84).toQColor());

    // Spread is a share of the longer side, so blooms stay round on oblong bounds: 200 × 100 with
    // a spread of 0.5 gives a radius of 100.
    const double extent = std::max(bounds.width(), bounds.height());
    for (const HomeGradientAnchor& anchor : configuration.diffuseAnchors()) {
        const Color color = colorFromHexOrSystemBlue(anchor.swatch.hex).blended(kPaperWhite, 0.22);
        const QPointF centre(bounds.left() + anchor.point.x * bounds.width(),
                             bounds.top() + anchor.point.y * bounds.height());
        const double radius = extent * anchor.spread;
        QRadialGradient bloom(centre, radius);
        // Both stops hold the same colour and only the opacity falls, so a bloom fades out at its
        // rim without an edge or a shift in hue.
        bloom.setColorAt(0, color.toQColor(0.92));
        bloom.setColorAt(1, color.toQColor(0.0));
        painter.setBrush(bloom);
        // No clip is set here, so a bloom near an edge can reach past the bounds; in a field image
        // the image's own border cuts it.
        painter.drawEllipse(centre, radius, radius);
    }

    QLinearGradient veil(bounds.center().x(), bounds.top(), bounds.center().x(), bounds.bottom());
    veil.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.26f));
    veil.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.06f));
    painter.fillRect(bounds, veil);
    painter.restore();
}

QImage makeGradientFieldImage(QSize size, const HomeGradientConfiguration& configuration,
                              QImage::Format format) {
    if (size.isEmpty()) {
        return {};
    }
    const HomeGradientConfiguration sanitized =
        configuration.sanitized(HomeGradientConfiguration::defaultSwatches());
    return pixels::paintedSerially([&] {
        QImage field(size, format);
        if (field.isNull()) {
            return field;
        }
        // A new QImage starts with uninitialised memory, and the fills are blended over what is
        // there.
        field.fill(Qt::transparent);
        QPainter painter(&field);
        const QRectF bounds(QPointF(0, 0), QSizeF(size));
        if (sanitized.style == HomeGradientStyle::diffuse) {
            drawDiffuseGradientField(painter, bounds, sanitized);
        } else {
            drawLinearField(painter, bounds, sanitized);
        }
        // Painting has to end before the image is returned, while the painter still exists.
        painter.end();
        return field;
    });
}

std::optional<Qt::Orientation> gradientFieldAxis(const HomeGradientConfiguration& configuration) {
    const HomeGradientConfiguration sanitized =
        configuration.sanitized(HomeGradientConfiguration::defaultSwatches());
    if (sanitized.style == HomeGradientStyle::diffuse) {
        return std::nullopt;
    }
    return sanitized.direction == HomeGradientDirection::leftToRight ? Qt::Horizontal : Qt::Vertical;
}

QImage makeGradientFieldLine(QSize size, const HomeGradientConfiguration& configuration) {
    const std::optional<Qt::Orientation> axis = gradientFieldAxis(configuration);
    // A diffuse field has no axis, and no single line could stand for it.
    if (size.isEmpty() || !axis) {
        return {};
    }
    QImage line(*axis == Qt::Horizontal ? QSize(size.width(), 1) : QSize(1, size.height()),
                QImage::Format_ARGB32_Premultiplied);
    if (line.isNull()) {
        return {};
    }
    line.fill(Qt::transparent);
    // The same band over the same bounds; the line image clips it to its one row or column.
    QPainter painter(&line);
    // The bounds are those of the whole field, not of the line. For 300 × 200 left to right, the
    // line is 300 × 1 and the gradient runs at y = 100, yet row 0 gets the same colours because
    // nothing changes across the axis.
    drawLinearField(painter, QRectF(QPointF(0, 0), QSizeF(size)),
                    configuration.sanitized(HomeGradientConfiguration::defaultSwatches()));
    painter.end();
    return line;
}

} // namespace qb
