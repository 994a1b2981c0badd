/*
 * Words a gradient for display. The badge and detail texts read the stored style, direction and
 * colour count without sanitising, and language.text() picks between the Chinese and English
 * wording; the preset summary is left to AppLocalization.
 */
#include "model/AppLanguage.h"
#include "model/AppLocalization.h"
#include "model/HomeGradientConfiguration.h"

namespace qb {

// The number in a diffuse badge is the length of the stored list, so it can differ from the number
// of colours in a sanitised copy.
QString HomeGradientConfiguration::localizedBadgeText(const AppLanguage& language) const {
    if (style == HomeGradientStyle::diffuse) {
        const QString count = QString::number(swatches.size());
        return language.text(QStringLiteral("弥散渐变 · ") + count + QStringLiteral(" 色"),
                             QStringLiteral("Diffuse gradient · ") + count + QStringLiteral(" colors"));
    }
    // Every linear band is labelled two-colour, whatever its number of colours.
    return direction == HomeGradientDirection::leftToRight
               ? language.text(QStringLiteral("双色渐变 · 左右"),
                               QStringLiteral("Two-color gradient · Horizontal"))
               : language.text(QStringLiteral("双色渐变 · 上下"),
                               QStringLiteral("Two-color gradient · Vertical"));
}

// The direction is ignored for a diffuse gradient. For a linear one, a direction other than
// leftToRight is worded as top to bottom.
QString HomeGradientConfiguration::localizedDetailText(const AppLanguage& language) const {
    if (style == HomeGradientStyle::diffuse) {
        return language.text(QStringLiteral("自由晕染"), QStringLiteral("Soft Bloom"));
    }
    return direction == HomeGradientDirection::leftToRight
               ? language.text(QStringLiteral("从左到右"), QStringLiteral("Left to Right"))
               : language.text(QStringLiteral("从上到下"), QStringLiteral("Top to Bottom"));
}

// Passes the effective language, not the language object itself.
QString HomeGradientConfiguration::localizedPresetSummary(const AppLanguage& language) const {
    return AppLocalization::gradientSummary(*this, language.effectiveLanguage());
}

} // namespace qb
