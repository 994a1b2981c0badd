#pragma once

#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"

#include <QList>
#include <QObject>
#include <functional>

namespace qb {

class FolderIconService;

// Renders the previews the home page shows first into the icon service's preview cache, one per
// event-loop turn, so the window stays responsive while it runs. Keys already cached render nothing.
// Destroying it (with the model) stops it.
class PreviewWarmUp : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kSavedGradientLimit = 4;

    explicit PreviewWarmUp(FolderIconService& icons, QObject* parent = nullptr);

    // The solid colours, then the home gradient, then the first saved gradients. A running warm-up is
    // replaced.
    void start(const QList<ColorSwatch>& colors, const HomeGradientConfiguration& homeGradient,
               const QList<HomeGradientConfiguration>& savedGradients);
    bool isRunning() const { return !m_steps.isEmpty(); }

Q_SIGNALS:
    void finished();

private:
    void runNextStep();

    FolderIconService& m_icons;
    QList<std::function<void()>> m_steps;
    int m_generation = 0;
};

} // namespace qb
