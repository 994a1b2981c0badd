/*
 * Queues one render call per preview and runs them from zero-delay timers, each step scheduling
 * the next. The returned images are dropped, as only the filled cache matters.
 */
#include "appmodel/PreviewWarmUp.h"

#include "model/Color.h"
#include "render/FolderIconService.h"

#include <QTimer>

namespace qb {

PreviewWarmUp::PreviewWarmUp(FolderIconService& icons, QObject* parent)
    : QObject(parent)
    , m_icons(icons) {}

void PreviewWarmUp::start(const QList<ColorSwatch>& colors, const HomeGradientConfiguration& homeGradient,
                          const QList<HomeGradientConfiguration>& savedGradients) {
    m_steps.clear();
    for (const ColorSwatch& swatch : colors) {
        const Color color = colorFromHexOrSystemBlue(swatch.hex);
        m_steps.append([this, color] { m_icons.previewSystemIcon(color); });
    }
    m_steps.append([this, homeGradient] { m_icons.previewSystemGradientIcon(homeGradient, false); });
    // mid copes with shorter lists. Three colours and six saved gradients give 3 + 1 + 4 = 8
    // steps.
    for (const HomeGradientConfiguration& gradient : savedGradients.mid(0, kSavedGradientLimit)) {
        m_steps.append([this, gradient] { m_icons.previewSystemGradientIcon(gradient, false); });
    }
    // Timers of a replaced run still fire, but carry the old number and do nothing. Without this,
    // two chains would empty one queue.
    const int generation = ++m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation) {
            runNextStep();
        }
    });
}

void PreviewWarmUp::runNextStep() {
    if (m_steps.isEmpty()) {
        return;
    }
    // Removed before it runs, so isRunning is already false when finished is emitted.
    m_steps.takeFirst()();
    if (m_steps.isEmpty()) {
        Q_EMIT finished();
        return;
    }
    // Give way to input and painting before the next render.
    const int generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation) {
            runNextStep();
        }
    });
}

} // namespace qb
