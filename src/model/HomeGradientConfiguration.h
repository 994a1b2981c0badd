#pragma once

#include "model/Color.h"
#include "model/ColorSwatch.h"
#include "model/HomeGradientEnums.h"
#include "model/HomeGradientPoint.h"

#include <QJsonObject>
#include <QList>
#include <array>
#include <optional>

namespace qb {

class AppLanguage;

// One colour stop of a linear band; locations never decrease along a gradient.
struct HomeGradientStop {
    ColorSwatch swatch;
    double location = 0;
    friend bool operator==(const HomeGradientStop&, const HomeGradientStop&) = default;
};

// One soft bloom of a diffuse gradient.
struct HomeGradientAnchor {
    ColorSwatch swatch;
    HomeGradientPoint point;
    double spread = 0;
    friend bool operator==(const HomeGradientAnchor&, const HomeGradientAnchor&) = default;
};

// A gradient as stored and edited: any number of colours, weights, points and spreads, possibly
// damaged. Nothing reads the lists directly; consumers go through sanitized() or the derived values,
// which repair the configuration first.
struct HomeGradientConfiguration {
    HomeGradientStyle style = HomeGradientStyle::linear;
    QList<ColorSwatch> swatches;
    // Relative width of each colour's segment of a linear band; not normalised.
    QList<double> segmentWeights;
    HomeGradientDirection direction = HomeGradientDirection::topToBottom;
    // One bloom centre and one bloom radius factor per colour.
    QList<HomeGradientPoint> diffusePoints;
    QList<double> diffuseSpreads;

    static constexpr int minimumColorCount = 2;
    static constexpr int maximumColorCount = 5;
    static constexpr double minimumCoordinate = 0.08;
    static constexpr double maximumCoordinate = 0.92;
    static constexpr double minimumSpread = 0.28;
    static constexpr double maximumSpread = 0.92;

    // Linear, 珍珠米 to 玫瑰灰 left to right, weights 0.58 and 0.42.
    static const HomeGradientConfiguration& defaultConfiguration();
    static const QList<ColorSwatch>& defaultSwatches() { return defaultConfiguration().swatches; }
    static constexpr std::array<HomeGradientPoint, 4> defaultDiffusePoints{
        {{0.26, 0.24}, {0.76, 0.34}, {0.48, 0.78}, {0.80, 0.78}}};
    static constexpr std::array<double, 4> defaultDiffuseSpreads{0.62, 0.58, 0.64, 0.60};

    // A well-formed copy: 2 to 5 colours (diffuse: at least 3), padded cyclically from `fallback`
    // (the default swatches when empty), and exactly one finite weight > 0.001, one point in
    // [0.08, 0.92]² and one spread in [0.28, 0.92] per colour. Style and direction stay.
    HomeGradientConfiguration sanitized(const QList<ColorSwatch>& fallback = {}) const;

    // The derived values below sanitise with the default swatches first.
    ColorSwatch primarySwatch() const;
    // One entry per colour, summing to 1.
    QList<double> normalizedSegmentWeights() const;
    // Where one colour's segment of a linear band ends and the next begins; empty for diffuse.
    QList<double> boundaryLocations() const;

    // What is drawn. Two-colour bands get a softened seven-stop blend through a warm centre "Blend";
    // longer bands hold each colour flat and blend briefly at the boundaries. Diffuse: first to last.
    QList<HomeGradientStop> renderedStops() const;
    // One bloom per colour of a diffuse gradient; empty for linear.
    QList<HomeGradientAnchor> diffuseAnchors() const;
    // One colour for the whole gradient: segment shares for linear, spread shares for diffuse.
    Color averageColor() const;

    // Texts that identify how a gradient looks (colour names take no part), at full precision and
    // rounded to the steps at which previews stop differing visibly.
    QString cacheKey() const;
    QString previewCacheKey() const;
    QString interactivePreviewCacheKey() const;

    // Editing: each operation returns a new sanitised configuration; an index out of range, the wrong
    // style or a wanted value that is not a number gives the sanitised input back.

    // Linear: 2 to 5 colours; diffuse: 3 or 4. Kept colours keep their share of the band, added ones
    // (padded from `fallbackSwatches`) get weight 1.
    HomeGradientConfiguration updatingColorCount(int count, const QList<ColorSwatch>& fallbackSwatches) const;
    // Moves the boundary between colours `index` and `index + 1` of a linear band. Only those two
    // segments change, and neither gets narrower than 0.06 (or a third of their joint width).
    HomeGradientConfiguration updatingBoundary(int index, double location) const;
    HomeGradientConfiguration updatingSwatch(const ColorSwatch& swatch, int index) const;
    // Switching discards custom weights, bloom centres and spreads.
    HomeGradientConfiguration updatingStyle(HomeGradientStyle newStyle,
                                            const QList<ColorSwatch>& fallbackSwatches) const;
    // Diffuse only; the spread is clamped into [0.28, 0.92].
    HomeGradientConfiguration updatingDiffuseSpread(int index, double spread) const;
    // The palette's first and last colours (diffuse: first, middle and last), equal weights; keeps
    // only the style and direction of this configuration.
    HomeGradientConfiguration applyingPalette(const QList<ColorSwatch>& palette,
                                              const QList<ColorSwatch>& fallbackSwatches) const;

    // Texts in the language in force.
    QString localizedBadgeText(const AppLanguage& language) const;
    QString localizedDetailText(const AppLanguage& language) const;
    // The display names of the first two (diffuse: three) stored colours.
    QString localizedPresetSummary(const AppLanguage& language) const;

    // Every key is optional on reading (absent or null takes a fixed default, not the default
    // gradient's values); a present value of the wrong type fails. Writing gives all six keys.
    static std::optional<HomeGradientConfiguration> fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

    // Member by member, numbers compared exactly. Use cacheKey() to ask whether two look the same.
    friend bool operator==(const HomeGradientConfiguration&, const HomeGradientConfiguration&) = default;
};

size_t qHash(const HomeGradientConfiguration& configuration, size_t seed = 0);

} // namespace qb
