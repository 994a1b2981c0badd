#pragma once

#include "model/ColorSwatch.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

namespace qb {

class AppLanguage;
class ColorPanel;
class HomeColorWorkbench;
class SavedCollections;
class ScreenColorSampler;
class StatusLine;
class StyleDraft;
class WorkspaceState;

// The eyedropper and the colour panel: where a colour they give goes (the Style Studio draft, one home
// gradient stop, or the home colour), and saving the home colour to the saved colours.
class ColorTools : public QObject {
    Q_OBJECT
public:
    // Delay between hiding the windows and starting the pick, so they are gone from the screen.
    static constexpr int kSamplerShowDelayMs = 160;

    struct Parts {
        WorkspaceState& workspace;
        HomeColorWorkbench& home;
        StyleDraft& draft;
        SavedCollections& collections;
        StatusLine& status;
        const AppLanguage& language;
        const QList<ColorSwatch>& presetSwatches;
        ColorPanel* panel = nullptr;           // absent: opening the panel does nothing
        ScreenColorSampler* sampler = nullptr; // absent: a pick reports a cancel
    };
    // The colour setters of the home page and the Style Studio that the routes end in.
    struct Targets {
        std::function<void(const QColor&, bool announce)> setStyleDraftColor;
        std::function<void(const QColor&, bool announce)> setCustomColor;
        std::function<void(const ColorSwatch&, int index, bool announce)> applySwatchToHomeGradientStop;
    };
    // Hides the application's ordinary windows for a pick and shows them again afterwards.
    struct WindowHiding {
        std::function<void()> hide;
        std::function<void()> restore;
    };

    ColorTools(const Parts& parts, Targets targets, WindowHiding windows = {}, QObject* parent = nullptr);

    bool isSampling() const { return m_isSampling; }
    // Kept on the home workbench, which drops it when the gradient loses that stop.
    const std::optional<int>& pendingColorPanelStopIndex() const;

    // `stopIndex`: the home gradient stop the colour is meant for; absent for the solid colour.
    void sampleScreenColor(std::optional<int> stopIndex);
    void applyCustomColorToHomeGradientStop(const QColor& color, int index, bool announce);
    // The index stays in force for every later panel change, until the next call.
    void openColorPanel(std::optional<int> stopIndex);
    void handleColorPanelChange(const QColor& color);
    void saveCurrentSwatch();

    // The colour the panel opens with for the page, mode and stop index in force.
    QColor colorBeingEdited(std::optional<int> stopIndex) const;

private:
    enum class Route { styleDraft, homeGradientStop, homeColor };
    Route routeFor(const std::optional<int>& stopIndex) const;
    void route(const QColor& color, const std::optional<int>& stopIndex, bool announce);
    void finishPick(const std::optional<QColor>& color);

    Parts m_parts;
    Targets m_targets;
    WindowHiding m_windows;
    bool m_isSampling = false;
    std::optional<int> m_samplingStopIndex;
};

} // namespace qb
