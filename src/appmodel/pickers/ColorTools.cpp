/*
 * Carries a colour from the screen sampler or the colour panel to what is being edited: the style
 * draft, one stop of the home gradient or the home colour. A single routing rule serves both
 * sources and also picks the colour the panel opens with. It is evaluated when a colour arrives,
 * so a page change in between changes the destination. The sampler's stop index is kept here until
 * the pick ends, the panel's in the home workbench.
 */
#include "appmodel/pickers/ColorTools.h"

#include "appmodel/home/HomeColorWorkbench.h"
#include "appmodel/library/SavedCollections.h"
#include "appmodel/pickers/ScreenPickWords.h"
#include "appmodel/studio/StyleDraft.h"
#include "appmodel/workspace/StatusLine.h"
#include "appmodel/workspace/WorkspaceState.h"
#include "model/AppLanguage.h"
#include "model/Color.h"
#include "platform/desktop/ColorPanel.h"
#include "platform/desktop/ScreenColorSampler.h"

#include <QTimer>
#include <algorithm>

namespace qb {

ColorTools::ColorTools(const Parts& parts, Targets targets, WindowHiding windows, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
    , m_targets(std::move(targets))
    , m_windows(std::move(windows)) {
    // Panel and sampler may both be null. Without a panel, opening it only records the stop;
    // without a sampler, a pick ends as cancelled.
    if (m_parts.panel) {
        connect(m_parts.panel, &ColorPanel::colorChanged, this, &ColorTools::handleColorPanelChange);
    }
    if (m_parts.sampler) {
        connect(m_parts.sampler, &ScreenColorSampler::finished, this,
                [this](const std::optional<QColor>& color) {
                    // A result that arrives while no pick is running is ignored.
                    if (m_isSampling) {
                        finishPick(color);
                    }
                });
    }
}

// A stop index counts only on the home page in gradient mode; elsewhere the same index is ignored.
// The gradient route is returned only when the index has a value, which the callers rely on when
// they dereference it.
ColorTools::Route ColorTools::routeFor(const std::optional<int>& stopIndex) const {
    const WorkspacePage page = m_parts.workspace.currentPage();
    if (page == WorkspacePage::styleStudio || page == WorkspacePage::templates) {
        return Route::styleDraft;
    }
    if (page == WorkspacePage::home &&
        m_parts.home.homeColorApplicationMode() == HomeColorApplicationMode::gradient && stopIndex) {
        return Route::homeGradientStop;
    }
    return Route::homeColor;
}

void ColorTools::route(const QColor& color, const std::optional<int>& stopIndex, bool announce) {
    switch (routeFor(stopIndex)) {
    case Route::styleDraft:
        m_targets.setStyleDraftColor(color, false);
        return;
    case Route::homeGradientStop:
        applyCustomColorToHomeGradientStop(color, *stopIndex, announce);
        return;
    case Route::homeColor:
        m_targets.setCustomColor(color, announce);
        return;
    }
}

void ColorTools::sampleScreenColor(std::optional<int> stopIndex) {
    if (m_isSampling) {
        m_parts.status.show(m_parts.language, QStringLiteral("取色器已打开。"),
                            QStringLiteral("The eyedropper is already active."));
        return;
    }
    // Set before the delay, so a second request made while the windows are hiding is refused and
    // cannot replace the stop index.
    m_isSampling = true;
    m_samplingStopIndex = stopIndex;
    if (m_windows.hide) {
        m_windows.hide();
    }
    // The context object drops the call if the model is gone first.
    QTimer::singleShot(kSamplerShowDelayMs, this, [this] {
        // The pick may already have ended during the delay if the sampler reported a result, and
        // must not start again.
        if (!m_isSampling) {
            return;
        }
        if (m_parts.sampler) {
            m_parts.sampler->start(screenPickWording(m_parts.language));
        } else {
            // Takes the cancel path, so the hidden windows come back and the next pick is
            // possible.
            finishPick(std::nullopt);
        }
    });
}

// Every started pick ends here. An absent or invalid colour counts as cancelled, and both outcomes
// restore the windows.
void ColorTools::finishPick(const std::optional<QColor>& color) {
    if (color && color->isValid()) {
        route(*color, m_samplingStopIndex, true);
    } else {
        m_parts.status.show(m_parts.language, QStringLiteral("已取消取色，没有修改当前颜色。"),
                            QStringLiteral("Color picking was cancelled and the current "
                                           "color stayed the same."));
    }
    if (m_windows.restore) {
        m_windows.restore();
    }
    // Cleared last: routing still reads the stop index by reference, and a new request made during
    // routing or restoring is refused.
    m_isSampling = false;
    m_samplingStopIndex.reset();
}

void ColorTools::applyCustomColorToHomeGradientStop(const QColor& color, int index, bool announce) {
    if (!color.isValid()) {
        return;
    }
    // The name is fixed in the language in force at this moment.
    const ColorSwatch swatch{
        m_parts.language.text(QStringLiteral("自定义颜色"), QStringLiteral("Custom Color")),
        Color::fromQColor(color).hexRGB()};
    m_targets.applySwatchToHomeGradientStop(swatch, index, announce);
}

QColor ColorTools::colorBeingEdited(std::optional<int> stopIndex) const {
    switch (routeFor(stopIndex)) {
    case Route::styleDraft:
        return colorFromHexOrSystemBlue(m_parts.draft.swatch().hex).toQColor();
    case Route::homeGradientStop: {
        const HomeGradientConfiguration gradient =
            m_parts.home.homeGradientConfiguration().sanitized(m_parts.presetSwatches);
        // The lower bound of 0 keeps the clamp range valid for an empty gradient, which then falls
        // through to system blue. With three stops, index 5 gives slot 2 and index -1 gives slot
        // 0.
        const auto last = std::max<qsizetype>(gradient.swatches.size() - 1, 0);
        const auto slot = std::clamp<qsizetype>(*stopIndex, 0, last);
        return slot < gradient.swatches.size()
                   ? colorFromHexOrSystemBlue(gradient.swatches[slot].hex).toQColor()
                   : Color::systemBlue().toQColor();
    }
    case Route::homeColor:
        return colorFromHexOrSystemBlue(m_parts.home.homeSwatch().hex).toQColor();
    }
    return Color::systemBlue().toQColor();
}

const std::optional<int>& ColorTools::pendingColorPanelStopIndex() const {
    return m_parts.home.pendingColorPanelStopIndex();
}

void ColorTools::openColorPanel(std::optional<int> stopIndex) {
    // Stored before the panel is presented, because its colour changes are routed with this index.
    // Opening without a stop also clears an earlier one.
    m_parts.home.setPendingColorPanelStopIndex(stopIndex);
    if (!m_parts.panel) {
        return;
    }
    m_parts.panel->present(colorBeingEdited(stopIndex));
    m_parts.status.show(m_parts.language, QStringLiteral("颜色面板已打开。"),
                        QStringLiteral("The color panel is open."));
}

// Panel changes are routed without an announcement, unlike a finished screen pick.
void ColorTools::handleColorPanelChange(const QColor& color) {
    if (color.isValid()) {
        route(color, m_parts.home.pendingColorPanelStopIndex(), false);
    }
}

// Saves the home colour whatever page is open. An equal swatch leaves the list unchanged and
// unwritten; otherwise the new one goes in front, and with eight already saved the last is
// dropped.
void ColorTools::saveCurrentSwatch() {
    const ColorSwatch swatch = m_parts.home.homeSwatch();
    QList<ColorSwatch> saved = m_parts.collections.savedSwatches();
    if (saved.contains(swatch)) {
        m_parts.status.show(m_parts.language, QStringLiteral("这个颜色已经在色板里了。"),
                            QStringLiteral("This color is already in your swatches."));
        return;
    }
    saved.prepend(swatch);
    if (saved.size() > SavedCollections::kSavedSwatchLimit) {
        saved.resize(SavedCollections::kSavedSwatchLimit);
    }
    m_parts.collections.setSavedSwatches(saved);
    m_parts.status.show(m_parts.language, QStringLiteral("已保存到常用色。"),
                        QStringLiteral("Saved to your swatches."));
}

} // namespace qb
