#pragma once

#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <variant>

namespace qb {

class FolderIconService;

// Renders previews the user is likely to ask for next into the icon service's preview cache, one per
// event-loop turn, so the window stays responsive while it runs. It renders nothing for keys already
// cached and never more than the cache has room for, so it never evicts an entry, its own included.
// Destroying it (with the model) stops it.
class PreviewWarmUp : public QObject {
    Q_OBJECT
public:
    // A solid colour (system blue when its text does not parse) or a gradient, on the system folder.
    using Preview = std::variant<ColorSwatch, HomeGradientConfiguration>;
    // Saved gradients past the first few are seldom the next thing shown.
    static constexpr qsizetype kSavedGradientLimit = 4;

    explicit PreviewWarmUp(FolderIconService& icons, QObject* parent = nullptr);

    // The previews in order, likeliest first. A running warm-up is replaced.
    void start(const QList<Preview>& previews);
    bool isRunning() const { return !m_pending.isEmpty(); }

Q_SIGNALS:
    void finished();

private:
    void scheduleNextStep();
    void runNextStep();
    void finish();

    FolderIconService& m_icons;
    QList<Preview> m_pending;
    int m_generation = 0;
};

} // namespace qb
