#include "ui/AfterFirstFrame.h"

#include <QQuickWindow>

namespace qb {

AfterFirstFrame::AfterFirstFrame(QQuickWindow& window, QObject* parent)
    : QObject(parent) {
    // Once only; the threaded render loop swaps on its own thread, and the work belongs on ours.
    connect(&window, &QQuickWindow::frameSwapped, this, &AfterFirstFrame::frameSwapped,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void AfterFirstFrame::add(std::function<void()> work) {
    if (m_shown) {
        work();
        return;
    }
    m_work.append(std::move(work));
}

void AfterFirstFrame::frameSwapped() {
    m_shown = true;
    const QList<std::function<void()>> work = std::exchange(m_work, {});
    for (const auto& step : work) {
        step();
    }
}

} // namespace qb
