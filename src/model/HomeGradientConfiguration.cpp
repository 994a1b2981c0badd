/*
 * Repairs gradient configurations, derives values from them and converts them to and from JSON.
 * sanitized() is the base: the segment shares and the primary colour start from it, and the
 * boundaries are running sums of the shares. The JSON functions do not call it, so list lengths
 * and finite values outside the valid ranges are stored as they are. The hash covers the same six
 * members as the equality operator.
 */
#include "model/HomeGradientConfiguration.h"

#include "model/HashSupport.h"
#include "model/HomeGradientRepair.h"
#include "model/JsonCoding.h"

#include <algorithm>
#include <cmath>

namespace qb {

using Config = HomeGradientConfiguration;

// Built on first use and then shared by reference, so it does not depend on the initialisation
// order of other statics. The empty point and spread lists are filled when a copy is sanitised.
const HomeGradientConfiguration& HomeGradientConfiguration::defaultConfiguration() {
    static const HomeGradientConfiguration value{HomeGradientStyle::linear,
                                                 {{QStringLiteral("珍珠米"), QStringLiteral("#DED1C6")},
                                                  {QStringLiteral("玫瑰灰"), QStringLiteral("#B67A94")}},
                                                 {0.58, 0.42},
                                                 HomeGradientDirection::leftToRight,
                                                 {},
                                                 {}};
    return value;
}

// The colours are settled first, then each parallel list is cut or filled to their number, and
// last its values are repaired. A linear band with one colour and three weights is padded to two
// colours and keeps the first two weights.
HomeGradientConfiguration HomeGradientConfiguration::sanitized(const QList<ColorSwatch>& fallback) const {
    const QList<ColorSwatch>& padding = fallback.isEmpty() ? defaultSwatches() : fallback;
    const qsizetype stored = swatches.size();
    const qsizetype target = style == HomeGradientStyle::diffuse
                                 ? (stored <= 3 ? 3 : 4)
                                 : std::clamp<qsizetype>(stored, minimumColorCount, maximumColorCount);

    Config result;
    result.style = style;
    result.direction = direction;
    // The cut is at five for both styles; target is only the length to pad to.
    result.swatches = swatches.mid(0, maximumColorCount);
    gradient_repair::padCyclically(result.swatches, target, padding);
    // Read after padding, since the lists below need one entry for each colour actually present.
    const qsizetype count = result.swatches.size();

    result.segmentWeights = segmentWeights.mid(0, count);
    while (result.segmentWeights.size() < count) {
        result.segmentWeights.append(1.0);
    }
    for (double& weight : result.segmentWeights) {
        weight = gradient_repair::weight(weight);
    }

    result.diffusePoints = diffusePoints.mid(0, count);
    // The tables have four entries, so the fifth colour, slot 4, wraps round to entry 0.
    for (qsizetype slot = result.diffusePoints.size(); slot < count; ++slot) {
        result.diffusePoints.append(defaultDiffusePoints[slot % 4]);
    }
    for (qsizetype slot = 0; slot < count; ++slot) {
        result.diffusePoints[slot] = gradient_repair::point(result.diffusePoints[slot], slot);
    }

    result.diffuseSpreads = diffuseSpreads.mid(0, count);
    for (qsizetype slot = result.diffuseSpreads.size(); slot < count; ++slot) {
        result.diffuseSpreads.append(defaultDiffuseSpreads[slot % 4]);
    }
    for (double& spread : result.diffuseSpreads) {
        spread = gradient_repair::spread(spread);
    }
    return result;
}

// first() needs a non-empty list, which sanitising ensures even when no colour is stored.
ColorSwatch HomeGradientConfiguration::primarySwatch() const {
    return sanitized().swatches.first();
}

// Divides each weight by the total: 3 and 1 become 0.75 and 0.25. A diffuse gradient ignores its
// weights, so three colours get a third each.
QList<double> HomeGradientConfiguration::normalizedSegmentWeights() const {
    const Config s = sanitized();
    const qsizetype count = s.swatches.size();
    const QList<double> equal(count, 1.0 / double(count));
    if (s.style == HomeGradientStyle::diffuse) {
        return equal;
    }
    QList<double> weights = s.segmentWeights;
    double total = 0;
    for (double weight : weights) {
        total += weight;
    }
    // Two weights of 1e308 are finite but their sum is not, and dividing by infinity would make
    // each share 0. Divided by the largest they become 1 and 1, which gives 0.5 each.
    if (std::isinf(total)) {
        // Huge stored weights: scale down first so the shares still sum to 1.
        const double largest = *std::max_element(weights.cbegin(), weights.cend());
        total = 0;
        for (double& weight : weights) {
            weight /= largest;
            total += weight;
        }
    }
    // Written as a negation so that a total that is not a number also ends here.
    if (!(total > 0)) {
        return equal;
    }
    for (double& weight : weights) {
        weight /= total;
    }
    return weights;
}

// Adds up the shares and leaves out the last sum, which is the end of the band. Weights 1, 1 and 2
// give 0.25 and 0.5, one boundary fewer than there are colours.
QList<double> HomeGradientConfiguration::boundaryLocations() const {
    if (style == HomeGradientStyle::diffuse) {
        return {};
    }
    const QList<double> weights = normalizedSegmentWeights();
    QList<double> boundaries;
    double running = 0;
    for (qsizetype i = 0; i + 1 < weights.size(); ++i) {
        running += weights[i];
        boundaries.append(running);
    }
    return boundaries;
}

// There is no early return: each key is read with its own default, and whether reading succeeded
// is settled in finish().
std::optional<HomeGradientConfiguration> HomeGradientConfiguration::fromJson(const QJsonObject& object) {
    JsonObjectReader reader(object);
    Config result;
    result.style = reader.optional(u"style", HomeGradientStyle::linear);
    result.swatches = reader.optional(u"swatches", defaultSwatches());
    result.segmentWeights = reader.optional(u"segmentWeights", QList<double>{1.0, 1.0});
    result.direction = reader.optional(u"direction", HomeGradientDirection::topToBottom);
    result.diffusePoints = reader.optional(u"diffusePoints", QList<HomeGradientPoint>{});
    result.diffuseSpreads = reader.optional(u"diffuseSpreads", QList<double>{});
    return reader.finish(result);
}

QJsonObject HomeGradientConfiguration::toJson() const {
    // JSON has no non-finite numbers; such an entry is written as the value sanitising gives it, so
    // the record still reads back.
    QList<double> weights = segmentWeights;
    // Only non-finite entries change. A weight of -2 is written as -2 and is repaired when the
    // configuration is next sanitised.
    for (double& weight : weights) {
        weight = std::isfinite(weight) ? weight : gradient_repair::weight(weight);
    }
    QList<HomeGradientPoint> points = diffusePoints;
    for (qsizetype slot = 0; slot < points.size(); ++slot) {
        HomeGradientPoint& point = points[slot];
        const HomeGradientPoint repaired = gradient_repair::point(point, slot);
        // Each coordinate is judged alone, so a point whose x is not a number keeps a finite y
        // exactly as stored.
        point.x = std::isfinite(point.x) ? point.x : repaired.x;
        point.y = std::isfinite(point.y) ? point.y : repaired.y;
    }
    QList<double> spreads = diffuseSpreads;
    for (double& spread : spreads) {
        spread = std::isfinite(spread) ? spread : gradient_repair::spread(spread);
    }
    return {{QStringLiteral("style"), toJsonValue(style)},
            {QStringLiteral("swatches"), toJsonValue(swatches)},
            {QStringLiteral("segmentWeights"), toJsonValue(weights)},
            {QStringLiteral("direction"), toJsonValue(direction)},
            {QStringLiteral("diffusePoints"), toJsonValue(points)},
            {QStringLiteral("diffuseSpreads"), toJsonValue(spreads)}};
}

size_t qHash(const HomeGradientConfiguration& c, size_t seed) {
    seed = qHash(rawValue(c.style), seed);
    seed = hashing::list(c.swatches, seed);
    // Weights and spreads go through number() one by one because 0.0 and -0.0 compare equal and
    // must therefore hash alike; hashing::list would pass the doubles straight to qHash.
    for (double weight : c.segmentWeights) {
        seed = hashing::number(weight, seed);
    }
    seed = qHash(rawValue(c.direction), seed);
    seed = hashing::list(c.diffusePoints, seed);
    for (double spread : c.diffuseSpreads) {
        seed = hashing::number(spread, seed);
    }
    return seed;
}

} // namespace qb
