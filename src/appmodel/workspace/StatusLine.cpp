#include "appmodel/workspace/StatusLine.h"

#include <algorithm>
#include <cmath>

namespace qb {

StatusLine::StatusLine(QObject* parent)
    : QObject(parent) {
    m_clearTimer.setSingleShot(true);
    m_clearTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_clearTimer, &QTimer::timeout, this, [this] { setMessage(QString()); });
}

void StatusLine::show(const QString& message, double seconds) {
    ++m_serial;
    m_message = message;
    Q_EMIT messageChanged();
    m_clearTimer.stop();
    const double milliseconds =
        std::isfinite(seconds) ? std::clamp(seconds * 1000.0, 0.0, 86'400'000.0) : 0.0;
    m_clearTimer.start(int(std::lround(milliseconds)));
}

void StatusLine::clearNow() {
    setMessage(QString());
}

void StatusLine::setMessage(const QString& message) {
    if (message == m_message) {
        return;
    }
    m_message = message;
    Q_EMIT messageChanged();
}

} // namespace qb
