/*
 * Draws a gradient into a rectangle, either as a linear fill along one axis or as a diffuse
 * picture of layers. paint() sets the clip and picks between the two. The diffuse path lays down a
 * tinted base, then round blooms from a canvas of their own, then a white sheen, with opacities
 * taken from lookFor(). Kinds with a blur are first composed in an off-screen image at the
 * device's resolution and then drawn into the frame in one go.
 */
#include "ui/controls/GradientFillPainter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace qb::gradientfills {
namespace {

// Replaces the colour's alpha and does not multiply it, so an alpha the colour already had is
// lost.
QColor faded(const QColor& color, double opacity) {
    QColor result = color;
    result.setAlphaF(float(opacity));
    return result;
}

QColor swatchColor(const ColorSwatch& swatch) {
    return colorFromHexOrSystemBlue(swatch.hex).toQColor();
}

const QColor kWhite(255, 255, 255);

// Colours evenly spaced along a line.
QLinearGradient evenGradient(QPointF from, QPointF to, const QList<QColor>& colors) {
    QLinearGradient gradient(from, to);
    for (qsizetype i = 0; i < colors.size(); ++i) {
        // Three colours land at 0, 0.5 and 1; a single one is put at 0, which avoids dividing by
        // zero.
        gradient.setColorAt(colors.size() == 1 ? 0.0 : double(i) / double(colors.size() - 1), colors[i]);
    }
    return gradient;
}

// The look of each diffuse fill, as opacities of the average colour A, white and the bloom colour C.
struct DiffuseLook {
    QList<QColor> base;  // top-leading to bottom-trailing
    double bloomInner;   // C at the centre
    double bloomMiddle;  // C half way out
    QList<QColor> sheen; // top to bottom
    double blurRadius;   // 0: no blur
};

// The base and sheen lists may differ in length between kinds, as evenGradient() spaces whatever
// it is given. A blur radius above 0 also makes paintDiffuse() compose the fill off screen.
DiffuseLook lookFor(FillKind kind, const QColor& average) {
    switch (kind) {
    case FillKind::general:
        return {{faded(kWhite, 0.94), faded(average, 0.14), faded(kWhite, 0.96)},
                0.86,
                0.34,
                {faded(kWhite, 0.18), faded(kWhite, 0), faded(kWhite, 0.08)},
                0};
    case FillKind::diffuseTemplate:
        return {{faded(average, 0.3), faded(kWhite, 0.58), faded(average, 0.22)},
                0.96,
                0.46,
                {faded(kWhite, 0.16), faded(kWhite, 0), faded(kWhite, 0.06)},
                1.6};
    case FillKind::compact:
        return {{faded(average, 0.4), faded(average, 0.18), faded(kWhite, 0.1)},
                0.98,
                0.72,
                {faded(kWhite, 0.1), faded(kWhite, 0)},
                0.9};
    }
    return {};
}

// A box blur run three times, which comes close to a gaussian of the same radius; premultiplied
// pixels, so transparent edges fade without dark fringes.
void blur(QImage& image, double radius) {
    // The radius is in device pixels and rounds to a whole box of at least 1: 1.6 at a scale of 2
    // is 3.2, so the box is 3 and each average spans 7 pixels.
    const int box = std::max(1, int(std::lround(radius)));
    const int width = image.width();
    const int height = image.height();
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? height : width;
        const int length = horizontal ? width : height;
        // Holds a copy of the row or column, so that the averages read unblurred values while the
        // image is being overwritten.
        QList<QRgb> line(length);
        for (int l = 0; l < lines; ++l) {
            auto pixel = [&](int p) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[p]
                                  : reinterpret_cast<QRgb*>(image.scanLine(p))[l];
            };
            for (int p = 0; p < length; ++p) {
                line[p] = pixel(p);
            }
            for (int p = 0; p < length; ++p) {
                int a = 0, r = 0, g = 0, b = 0;
                for (int k = -box; k <= box; ++k) {
                    // Beyond the ends the edge pixel is repeated, so the divisor stays the same
                    // along the whole line.
                    const QRgb value = line[std::clamp(p + k, 0, length - 1)];
                    a += qAlpha(value);
                    r += qRed(value);
                    g += qGreen(value);
                    b += qBlue(value);
                }
                const int n = 2 * box + 1;
                // All four channels are divided by the same number and rounded down, so no colour
                // channel can end up above its alpha, as premultiplied pixels require.
                pixel(p) = qRgba(r / n, g / n, b / n, a / n);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

// A transparent picture of the frame's size in device pixels.
QImage transparentCanvas(const QSizeF& size, qreal scale) {
    // The size is rounded to whole pixels and kept at 1 by 1 or more, because a frame that rounds
    // to 0 would give a null image that cannot be painted on.
    QImage canvas((size * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, painters on this canvas work in the frame's logical units, not in device
    // pixels.
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    return canvas;
}

void paintLinear(QPainter& painter, const QRectF& frame, const HomeGradientConfiguration& configuration) {
    const auto [from, to] = linearAxis(frame, configuration.direction);
    QLinearGradient gradient(from, to);
    // A gradient keeps one colour per location; a hard edge needs the second one just after it.
    double previous = -1;
    for (const HomeGradientStop& stop : configuration.renderedStops()) {
        // Two stops at 0.5 become 0.5 and 0.500001, so both colours stay and the edge looks hard.
        // This relies on the stops coming in ascending order: one that lies before its predecessor
        // is moved to just after it.
        const double location = std::clamp(std::max(stop.location, previous + 1e-6), 0.0, 1.0);
        gradient.setColorAt(location, swatchColor(stop.swatch));
        previous = location;
    }
    painter.fillRect(frame, gradient);
}

void paintBlooms(QPainter& painter, const QRectF& frame, const HomeGradientConfiguration& configuration,
                 FillKind kind, const DiffuseLook& look) {
    for (const HomeGradientAnchor& anchor : configuration.diffuseAnchors()) {
        const QColor color = swatchColor(anchor.swatch);
        // Anchor points are fractions of the frame: 0.25 across a frame 80 wide lies 20 from its
        // left edge.
        const QPointF centre(frame.x() + anchor.point.x * frame.width(),
                             frame.y() + anchor.point.y * frame.height());
        QRadialGradient bloom(centre, bloomRadius(kind, anchor.spread, frame.size()));
        bloom.setColorAt(0, faded(color, look.bloomInner));
        bloom.setColorAt(0.5, faded(color, look.bloomMiddle));
        // The last colour also fills everything outside the radius, so it has to be fully
        // transparent for the whole frame to be filled without a visible rim.
        bloom.setColorAt(1, faded(color, 0));
        painter.fillRect(frame, bloom);
    }
}

void paintDiffuse(QPainter& painter, const QRectF& frame, const HomeGradientConfiguration& configuration,
                  FillKind kind) {
    const DiffuseLook look = lookFor(kind, configuration.averageColor().toQColor());
    // The off-screen canvases start at 0, 0 wherever the frame lies; only the final drawing puts
    // them at the frame's place.
    const QRectF local(QPointF(0, 0), frame.size());
    const bool grouped = look.blurRadius > 0;
    // Taken from the target device so that the off-screen pictures stay sharp on a high-density
    // screen.
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage group;
    QPainter groupPainter;
    QPainter* target = &painter;
    QRectF area = frame;
    if (grouped) {
        // The template and compact fills are composed off screen and laid down as one picture.
        group = transparentCanvas(frame.size(), scale);
        groupPainter.begin(&group);
        target = &groupPainter;
        area = local;
    }
    target->fillRect(area, evenGradient(area.topLeft(), area.bottomRight(), look.base));
    // The blooms are drawn over one another normally: added up (onto the nearly white base or onto
    // each other) light colours wash out to plain white.
    QImage blooms = transparentCanvas(frame.size(), scale);
    {
        // The inner scope ends this painter before blur() touches the image's pixels.
        QPainter bloomPainter(&blooms);
        bloomPainter.setRenderHint(QPainter::Antialiasing);
        paintBlooms(bloomPainter, local, configuration, kind, look);
    }
    if (grouped) {
        // The look's radius is in logical units, while blur() counts device pixels.
        blur(blooms, look.blurRadius * scale);
    }
    target->drawImage(area, blooms);
    const QPointF top(area.center().x(), area.top());
    const QPointF bottom(area.center().x(), area.bottom());
    target->fillRect(area, evenGradient(top, bottom, look.sheen));
    if (grouped) {
        // The painter has to let go of the group image before that image is drawn.
        groupPainter.end();
        painter.drawImage(frame, group);
    }
}

} // namespace

std::optional<FillKind> fillKindNamed(QStringView name) {
    if (name == u"general") {
        return FillKind::general;
    }
    if (name == u"template") {
        return FillKind::diffuseTemplate;
    }
    if (name == u"compact") {
        return FillKind::compact;
    }
    return std::nullopt;
}

// Both ends lie on the frame's centre line; a direction other than left to right runs from top to
// bottom.
std::pair<QPointF, QPointF> linearAxis(const QRectF& frame, HomeGradientDirection direction) {
    if (direction == HomeGradientDirection::leftToRight) {
        return {QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y())};
    }
    return {QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom())};
}

double bloomRadius(FillKind kind, double spread, const QSizeF& frame) {
    const double larger = std::max(frame.width(), frame.height());
    switch (kind) {
    case FillKind::general:
        return larger * spread;
    case FillKind::diffuseTemplate:
        return larger * std::max(spread * 0.92, 0.42);
    case FillKind::compact:
        return larger * std::max(spread * 0.8, 0.38);
    }
    return 0;
}

void paint(QPainter& painter, const QRectF& frame, const HomeGradientConfiguration& configuration,
           FillKind kind, double cornerRadius) {
    if (frame.width() <= 0 || frame.height() <= 0) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (cornerRadius > 0) {
        QPainterPath clip;
        // A radius beyond half the shorter side is cut back: 50 on a frame of 40 by 20 becomes 10.
        const double radius = std::min({cornerRadius, frame.width() / 2, frame.height() / 2});
        clip.addRoundedRect(frame, radius, radius);
        // Intersecting keeps a clip the caller has already set on the painter, and restore() below
        // brings that one back.
        painter.setClipPath(clip, Qt::IntersectClip);
    }
    const bool diffuse = configuration.style == HomeGradientStyle::diffuse;
    // The template fill draws any configuration as a diffuse picture; a linear one just has no blooms.
    if (diffuse || kind == FillKind::diffuseTemplate) {
        paintDiffuse(painter, frame, configuration, kind);
    } else {
        paintLinear(painter, frame, configuration);
    }
    painter.restore();
}

} // namespace qb::gradientfills
