#include "ui/AfterFirstFrame.h"

#include <QQuickWindow>

namespace qb {

AfterFirstFrame::AfterFirstFrame(QQuickWindow& window, QObject* parent)
    : QObject(parent)
    , m_window(&window) {
    // The threaded render loop swaps on its own thread; the work belongs on ours.
    connect(&window, &QQuickWindow::frameSwapped, this, &AfterFirstFrame::frameSwapped, Qt::QueuedConnection);
}

void AfterFirstFrame::add(std::function<void()> work) {
    if (m_shown) {
        work();
        return;
    }
    m_work.append(std::move(work));
}

void AfterFirstFrame::frameSwapped() {
    if (m_shown) {
        return;
    }
    m_shown = true;
    if (m_window) {
        disconnect(m_window, &QQuickWindow::frameSwapped, this, &AfterFirstFrame::frameSwapped);
    }
    const QList<std::function<void()>> work = std::exchange(m_work, {});
    for (const auto& step : work) {
        step();
    }
    Q_EMIT firstFrameShown();
}

} // namespace qb
