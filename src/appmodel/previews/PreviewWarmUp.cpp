#include "appmodel/previews/PreviewWarmUp.h"

#include "model/Color.h"
#include "render/FolderIconService.h"

#include <QTimer>

namespace qb {
namespace {

QString keyOf(const PreviewWarmUp::Preview& preview) {
    if (const auto* swatch = std::get_if<ColorSwatch>(&preview)) {
        return FolderIconService::systemIconKey(colorFromHexOrSystemBlue(swatch->hex));
    }
    return FolderIconService::systemGradientKey(std::get<HomeGradientConfiguration>(preview), false);
}

void render(FolderIconService& icons, const PreviewWarmUp::Preview& preview) {
    if (const auto* swatch = std::get_if<ColorSwatch>(&preview)) {
        icons.previewSystemIcon(colorFromHexOrSystemBlue(swatch->hex));
    } else {
        icons.previewSystemGradientIcon(std::get<HomeGradientConfiguration>(preview), false);
    }
}

} // namespace

PreviewWarmUp::PreviewWarmUp(FolderIconService& icons, QObject* parent)
    : QObject(parent)
    , m_icons(icons) {}

void PreviewWarmUp::start(const QList<Preview>& previews) {
    m_pending = previews;
    ++m_generation;
    scheduleNextStep();
}

void PreviewWarmUp::scheduleNextStep() {
    // Give way to input and painting before the next render.
    QTimer::singleShot(0, this, [this, generation = m_generation] {
        if (generation == m_generation) {
            runNextStep();
        }
    });
}

void PreviewWarmUp::runNextStep() {
    const auto& cache = m_icons.previewCache();
    while (!m_pending.isEmpty()) {
        const Preview preview = m_pending.takeFirst();
        const QString key = keyOf(preview);
        if (cache.contains(key)) {
            continue; // nothing to render, so no turn to give away
        }
        if (cache.size() >= cache.limit()) {
            // A render now would push out an entry: one shown at the moment, or one rendered ahead.
            break;
        }
        render(m_icons, preview);
        if (!m_pending.isEmpty()) {
            scheduleNextStep();
            return;
        }
    }
    finish();
}

void PreviewWarmUp::finish() {
    m_pending.clear();
    Q_EMIT finished();
}

} // namespace qb
