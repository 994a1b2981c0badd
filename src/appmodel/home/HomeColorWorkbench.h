#pragma once

#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"
#include "model/WorkspaceEnums.h"
#include "platform/settings/UserDefaults.h"

#include <QObject>

namespace qb {

// The home page's colour: the solid colour, the gradient and which of the two goes on folders.
// The colour itself is never stored; the gradient and the mode are.
class HomeColorWorkbench : public QObject {
    Q_OBJECT
public:
    // Reads the stored mode and gradient. The gradient is brought to two colours, repaired and migrated;
    // migrationChangedGradient() tells whether the stored value needs writing back.
    explicit HomeColorWorkbench(UserDefaults& defaults, QObject* parent = nullptr);

    const ColorSwatch& homeSwatch() const { return m_homeSwatch; }
    HomeColorApplicationMode homeColorApplicationMode() const { return m_mode; }
    const HomeGradientConfiguration& homeGradientConfiguration() const { return m_gradient; }
    bool migrationChangedGradient() const { return m_migrationChangedGradient; }
    // The gradient stop the colour panel is editing, if any. A gradient that loses that stop drops it,
    // so a later panel change cannot write into a stop that is gone.
    const std::optional<int>& pendingColorPanelStopIndex() const { return m_pendingColorPanelStopIndex; }
    void setPendingColorPanelStopIndex(std::optional<int> index);

    // Setters change the state only; the actions that change it decide when to persist.
    void setHomeSwatch(const ColorSwatch& swatch);
    void setHomeColorApplicationMode(HomeColorApplicationMode mode);
    void setHomeGradientConfiguration(const HomeGradientConfiguration& gradient);

    // Writes the gradient repaired with the built-in colours; the published value stays as it is.
    void persistHomeGradientConfiguration();
    void persistHomeColorApplicationMode();

    // The stored gradient as start-up publishes it.
    static HomeGradientConfiguration normalizedHomeGradient(const HomeGradientConfiguration& stored);

Q_SIGNALS:
    void homeSwatchChanged();
    void homeColorApplicationModeChanged();
    void homeGradientConfigurationChanged();

private:
    UserDefaults& m_defaults;
    ColorSwatch m_homeSwatch;
    HomeColorApplicationMode m_mode = HomeColorApplicationMode::solid;
    HomeGradientConfiguration m_gradient;
    bool m_migrationChangedGradient = false;
    std::optional<int> m_pendingColorPanelStopIndex;
};

} // namespace qb
