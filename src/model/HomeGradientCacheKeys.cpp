/*
 * Builds the text keys that tell gradients apart by their look. The three public methods differ
 * only in the rounding they pass to keyOf, which sanitises first, so a damaged configuration and
 * its repaired form share a key.
 */
#include "model/FixedNumberText.h"
#include "model/HomeGradientConfiguration.h"

#include <QStringList>

namespace qb {
namespace {

// How one key writes a number: rounded to `step` first (0: unrounded), then with `decimals` digits.
struct NumberFormat {
    double step;
    int decimals;

    QString operator()(double value) const {
        return fixedNumberText(step > 0 ? roundedToStep(value, step) : value, decimals);
    }
};

// Filled by position in the calls below: weight, coordinate, spread.
struct KeyFormat {
    NumberFormat weight;
    NumberFormat coordinate;
    NumberFormat spread;
};

QString keyOf(const HomeGradientConfiguration& configuration, const KeyFormat& format) {
    const HomeGradientConfiguration s = configuration.sanitized();
    QStringList parts{rawValue(s.style), rawValue(s.direction)};
    // Upper case makes "#ded1c6" and "#DED1C6" the same colour in the key.
    for (const ColorSwatch& swatch : s.swatches) {
        parts.append(swatch.hex.toUpper());
    }
    // Shares are used instead of stored weights, so weights 1 and 1 give the same key as 2 and 2.
    for (double weight : s.normalizedSegmentWeights()) {
        parts.append(format.weight(weight));
    }
    for (const HomeGradientPoint& point : s.diffusePoints) {
        parts.append(format.coordinate(point.x) + QLatin1Char('_') + format.coordinate(point.y));
    }
    for (double spread : s.diffuseSpreads) {
        parts.append(format.spread(spread));
    }
    return parts.join(QLatin1Char('-'));
}

} // namespace

QString HomeGradientConfiguration::cacheKey() const {
    return keyOf(*this, {{0, 4}, {0, 3}, {0, 4}});
}

QString HomeGradientConfiguration::previewCacheKey() const {
    // A share of 0.583 is rounded to 0.58 and written with three digits, so small changes keep the
    // same key.
    return keyOf(*this, {{0.01, 3}, {0.02, 2}, {0.02, 2}});
}

QString HomeGradientConfiguration::interactivePreviewCacheKey() const {
    return keyOf(*this, {{0.025, 3}, {0.04, 2}, {0.03, 2}});
}

} // namespace qb
