/*
 * Holds the home page's colour state between the settings store and the code that shows or changes
 * it. Construction reads the mode, then repairs and migrates the gradient, then derives the
 * starting swatch from both. After that the setters change memory and signal real changes, while
 * the persist calls write separately, so a change that is not persisted is lost at the next start.
 */
#include "appmodel/home/HomeColorWorkbench.h"

#include "appmodel/library/PresetSwatches.h"
#include "appmodel/records/StoredKeys.h"
#include "appmodel/records/StoredWriting.h"
#include "model/HomeGradientMigration.h"
#include "model/StoredCollections.h"

namespace qb {

HomeColorWorkbench::HomeColorWorkbench(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults) {
    // Exact text: "Gradient" with a capital letter is no gradient.
    const auto storedMode = defaults.string(storedkeys::kHomeColorApplicationMode);
    m_mode = storedMode == QStringLiteral("gradient") ? HomeColorApplicationMode::gradient
                                                      : HomeColorApplicationMode::solid;

    const HomeGradientConfiguration normalized = normalizedHomeGradient(
        StoredCollections::loadHomeGradientConfiguration(defaults, storedkeys::kHomeGradientConfiguration));
    m_gradient = migratedHomeGradientConfiguration(normalized);
    // The migration normalises once more, which can rescale the weights of an unchanged look; only a
    // replaced gradient counts as changed and is written back.
    m_migrationChangedGradient = !(m_gradient == normalizedStoredGradient(normalized));

    // Needs the mode and the migrated gradient, so it comes last: gradient mode starts on the
    // gradient's primary swatch, solid mode on the preset start colour.
    m_homeSwatch = m_mode == HomeColorApplicationMode::gradient ? m_gradient.primarySwatch()
                                                                : presetswatches::startColor();
}

HomeGradientConfiguration
HomeColorWorkbench::normalizedHomeGradient(const HomeGradientConfiguration& stored) {
    const QList<ColorSwatch>& fallback = HomeGradientConfiguration::defaultSwatches();
    // The count is set to two before the repair, so the repair works on the final set of stops.
    return stored.updatingColorCount(2, fallback).sanitized(fallback);
}

void HomeColorWorkbench::setHomeSwatch(const ColorSwatch& swatch) {
    // An equal value sends no signal, so a listener that writes the same swatch back does not
    // start a loop.
    if (swatch == m_homeSwatch) {
        return;
    }
    m_homeSwatch = swatch;
    Q_EMIT homeSwatchChanged();
}

void HomeColorWorkbench::setHomeColorApplicationMode(HomeColorApplicationMode mode) {
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    Q_EMIT homeColorApplicationModeChanged();
}

void HomeColorWorkbench::setHomeGradientConfiguration(const HomeGradientConfiguration& gradient) {
    if (gradient == m_gradient) {
        return;
    }
    m_gradient = gradient;
    // Stops count from zero, so a pending index of 2 is dropped once two colours remain. This
    // happens before the signal, so listeners already see the index cleared.
    if (m_pendingColorPanelStopIndex &&
        *m_pendingColorPanelStopIndex >= m_gradient.sanitized(presetswatches::all()).swatches.size()) {
        m_pendingColorPanelStopIndex.reset();
    }
    Q_EMIT homeGradientConfigurationChanged();
}

void HomeColorWorkbench::setPendingColorPanelStopIndex(std::optional<int> index) {
    m_pendingColorPanelStopIndex = index;
}

void HomeColorWorkbench::persistHomeGradientConfiguration() {
    storedwriting::writeJson(m_defaults, storedkeys::kHomeGradientConfiguration,
                             m_gradient.sanitized(presetswatches::all()));
}

void HomeColorWorkbench::persistHomeColorApplicationMode() {
    m_defaults.setString(storedkeys::kHomeColorApplicationMode, rawValue(m_mode));
}

} // namespace qb
