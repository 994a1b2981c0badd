/*
 * Turns a gradient configuration into what gets drawn: colour stops along the axis, bloom anchors,
 * or one average colour. The public methods each work on a sanitised copy, so the configuration
 * itself stays unchanged and the indexing relies on that repair. Two linear colours take the
 * softened path and more colours the flat bands, while a diffuse gradient yields just its first
 * and last colour as stops and its blooms through diffuseAnchors().
 */
#include "model/HomeGradientConfiguration.h"

#include <algorithm>

namespace qb {
namespace {

Color colorOf(const ColorSwatch& swatch) {
    return colorFromHexOrSystemBlue(swatch.hex);
}

// Two colours never show pure: both ends are veiled slightly toward a warm paper tone and every
// transition passes through a warm centre.
QList<HomeGradientStop> softenedTwoColorStops(const ColorSwatch& first, const ColorSwatch& second,
                                              double boundary) {
    const Color c1 = colorOf(first);
    const Color c2 = colorOf(second);
    const Color veil = Color::fromRgb255(0xF6, 0xE7, 0xDF);
    const Color centre = c1.blended(c2, 0.54).blended(veil, 0.24);
    const Color end1 = c1.blended(veil, 0.08);
    const Color end2 = c2.blended(veil, 0.08);
    auto stop = [](const QString& name, const Color& color, double location) {
        return HomeGradientStop{{name, color.hexRGB()}, location};
    };
    // The fractions 0.32 and 0.68 apply to each side of the boundary separately, so the stops stay
    // in order wherever it lies between 0 and 1. A boundary of 0.6 puts them at 0, 0.192, 0.408,
    // 0.6, 0.728, 0.872 and 1.
    const double a = boundary;
    return {stop(first.name, end1, 0),
            stop(first.name, end1.blended(centre, 0.16), a * 0.32),
            stop(first.name, c1.blended(centre, 0.32), a * 0.68),
            stop(QStringLiteral("Blend"), centre, a),
            stop(second.name, c2.blended(centre, 0.32), a + (1 - a) * 0.32),
            stop(second.name, end2.blended(centre, 0.16), a + (1 - a) * 0.68),
            stop(second.name, end2, 1)};
}

// Flat colours meeting in short blends at each boundary.
QList<HomeGradientStop> flatBandStops(const QList<ColorSwatch>& colors, const QList<double>& shares,
                                      const QList<double>& boundaries) {
    QList<HomeGradientStop> stops;
    double last = 0;
    // Raising each location to at least the previous one keeps the stops from running backwards
    // where narrow bands make neighbouring blends overlap.
    auto add = [&](const ColorSwatch& swatch, double location) {
        last = std::min(std::max(location, last), 1.0);
        stops.append({swatch, last});
    };
    add(colors.first(), 0);
    for (qsizetype i = 0; i < boundaries.size(); ++i) {
        const double b = boundaries[i];
        // The narrower neighbour sets the blend, so a thin band is not swallowed by it. Shares of
        // 0.1 and 0.5 give 0.022; two shares of 0.5 give 0.11, which is cut to 0.032. This needs
        // one more share than there are boundaries.
        const double halfWidth = std::clamp(std::min(shares[i], shares[i + 1]) * 0.22, 0.012, 0.032);
        add(colors[i], std::max(b - halfWidth, 0.0));
        add(colors[i + 1], std::min(b + halfWidth, 1.0));
    }
    add(colors.last(), 1);
    return stops;
}

} // namespace

QList<HomeGradientStop> HomeGradientConfiguration::renderedStops() const {
    const HomeGradientConfiguration s = sanitized();
    if (s.style == HomeGradientStyle::diffuse) {
        return {{s.swatches.first(), 0}, {s.swatches.last(), 1}};
    }
    const QList<double> shares = s.normalizedSegmentWeights();
    const QList<double> boundaries = s.boundaryLocations();
    if (s.swatches.size() == 2) {
        return softenedTwoColorStops(s.swatches[0], s.swatches[1], boundaries.first());
    }
    return flatBandStops(s.swatches, shares, boundaries);
}

QList<HomeGradientAnchor> HomeGradientConfiguration::diffuseAnchors() const {
    const HomeGradientConfiguration s = sanitized();
    if (s.style != HomeGradientStyle::diffuse) {
        return {};
    }
    QList<HomeGradientAnchor> anchors;
    for (qsizetype i = 0; i < s.swatches.size(); ++i) {
        anchors.append({s.swatches[i], s.diffusePoints[i], s.diffuseSpreads[i]});
    }
    return anchors;
}

Color HomeGradientConfiguration::averageColor() const {
    const HomeGradientConfiguration s = sanitized();
    QList<double> shares;
    if (s.style == HomeGradientStyle::linear) {
        shares = s.normalizedSegmentWeights();
    } else {
        double total = 0;
        for (double spread : s.diffuseSpreads) {
            total += spread;
        }
        for (double spread : s.diffuseSpreads) {
            // A wider bloom counts for more: spreads in the ratio 2:3:5 give shares of 0.2, 0.3
            // and 0.5. Equal shares avoid dividing by a zero total.
            shares.append(total > 0 ? spread / total : 1.0 / double(s.diffuseSpreads.size()));
        }
    }
    Color average{0, 0, 0};
    for (qsizetype i = 0; i < std::min(s.swatches.size(), shares.size()); ++i) {
        const Color color = colorOf(s.swatches[i]);
        average.red += shares[i] * color.red;
        average.green += shares[i] * color.green;
        average.blue += shares[i] * color.blue;
    }
    return average;
}

} // namespace qb
