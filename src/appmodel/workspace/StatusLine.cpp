#include "appmodel/workspace/StatusLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qb {

StatusLine::StatusLine(QObject* parent)
    : QObject(parent) {
    m_clearTimer.setSingleShot(true);
    m_clearTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_clearTimer, &QTimer::timeout, this, [this] { setMessage(QString()); });
}

void StatusLine::show(const QString& message, double seconds) {
    showNew(message, false);
    const double milliseconds =
        std::isfinite(seconds) ? std::clamp(seconds * 1000.0, 0.0, 86'400'000.0) : 0.0;
    m_clearTimer.start(int(std::lround(milliseconds)));
}

void StatusLine::showUntilDismissed(const QString& message) {
    showNew(message, true);
    m_clearTimer.stop();
}

void StatusLine::showNew(const QString& message, bool kept) {
    ++m_serial;
    m_message = message;
    m_kept = kept;
    Q_EMIT messageChanged();
}

void StatusLine::clearNow() {
    setMessage(QString());
}

void StatusLine::dismiss() {
    m_clearTimer.stop();
    setMessage(QString());
}

void StatusLine::dropKept() {
    if (m_kept) {
        setMessage(QString());
    }
}

void StatusLine::setMessage(const QString& message) {
    const bool wasKept = std::exchange(m_kept, false);
    if (message == m_message && !wasKept) {
        return;
    }
    m_message = message;
    Q_EMIT messageChanged();
}

} // namespace qb
