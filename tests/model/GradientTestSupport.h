#pragma once

#include "model/HomeGradientConfiguration.h"

#include <QStringList>
#include <limits>

namespace qb::test {

// Values the gradient tests share: the non-finite numbers and the default gradient's two colours.
namespace gradient_values {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
inline const QString pearl = QStringLiteral("#DED1C6");
inline const QString rose = QStringLiteral("#B67A94");
} // namespace gradient_values

// Swatches named after their colour text, so lists compare by hex alone in failure messages.
inline QList<ColorSwatch> swatchesOf(const QStringList& hexes) {
    QList<ColorSwatch> swatches;
    for (const QString& hex : hexes) {
        swatches.append({hex, hex});
    }
    return swatches;
}

inline QStringList hexesOf(const QList<ColorSwatch>& swatches) {
    QStringList hexes;
    for (const ColorSwatch& swatch : swatches) {
        hexes.append(swatch.hex);
    }
    return hexes;
}

inline HomeGradientConfiguration gradientOf(HomeGradientStyle style, const QStringList& hexes,
                                            const QList<double>& weights = {}) {
    HomeGradientConfiguration configuration;
    configuration.style = style;
    configuration.swatches = swatchesOf(hexes);
    configuration.segmentWeights = weights;
    return configuration;
}

// Distinct colour texts "#000001", "#000002", ... for lists of a given length.
inline QStringList numberedHexes(int count, int first = 1) {
    QStringList hexes;
    for (int i = 0; i < count; ++i) {
        hexes.append(QStringLiteral("#%1").arg(first + i, 6, 10, QLatin1Char('0')));
    }
    return hexes;
}

inline bool fuzzyEqual(const QList<double>& actual, const QList<double>& expected, double tolerance = 1e-9) {
    if (actual.size() != expected.size()) {
        return false;
    }
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (std::abs(actual[i] - expected[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace qb::test
