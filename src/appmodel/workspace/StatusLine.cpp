/*
 * Holds one message and one single-shot timer. A new message passes through showNew(), which
 * raises the serial, and then startClear() arms the timer or, for a kept message, the timer is
 * stopped. markShown() restarts the countdown once the window reports that serial, and sayAgain()
 * rebuilds the text from the stored wording.
 */
#include "appmodel/workspace/StatusLine.h"

#include "appmodel/folders/FolderBatchTexts.h"
#include "model/AppLanguage.h"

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

void StatusLine::show(const QString& message) {
    show(message, folderbatch::resultSeconds(message));
}

void StatusLine::show(const QString& message, double seconds) {
    m_wording = nullptr;
    showNew(message, false);
    startClear(seconds);
}

void StatusLine::show(Wording wording, double seconds) {
    const QString message = wording ? wording() : QString();
    m_wording = std::move(wording);
    showNew(message, false);
    startClear(seconds);
}

void StatusLine::show(Wording wording) {
    // The wording runs here for its reading time and again in the overload for the text shown, so
    // it must give the same text both times.
    const QString message = wording ? wording() : QString();
    show(std::move(wording), folderbatch::resultSeconds(message));
}

void StatusLine::show(const AppLanguage& language, const QString& chinese, const QString& english) {
    // The two texts are copied but the language is held by reference, so it must outlive the
    // stored wording.
    show(Wording([&language, chinese, english] { return language.text(chinese, english); }));
}

void StatusLine::showUntilDismissed(const QString& message) {
    m_wording = nullptr;
    showNew(message, true);
    // Without this, the countdown of an earlier message would empty the kept one.
    m_clearTimer.stop();
}

void StatusLine::showUntilDismissed(Wording wording) {
    const QString message = wording ? wording() : QString();
    m_wording = std::move(wording);
    showNew(message, true);
    m_clearTimer.stop();
}

void StatusLine::sayAgain() {
    if (!m_wording || m_message.isEmpty()) {
        clearNow();
        return;
    }
    // A new showing, so the window shows (and a screen reader tells) it again; the rest of its time
    // and whether it is kept stay as they were.
    ++m_serial;
    m_message = m_wording();
    // With 1500 ms left, markShown() will count 1500 ms anew; a kept message has no running timer
    // and gets -1.
    m_millisecondsFromShowing = m_clearTimer.isActive() ? m_clearTimer.remainingTime() : -1;
    Q_EMIT messageChanged();
}

void StatusLine::markShown(int serial) {
    if (serial != m_serial || m_millisecondsFromShowing < 0 || !m_clearTimer.isActive()) {
        return;
    }
    // The exchange leaves -1 behind, so a second report of the same showing cannot extend the
    // time.
    m_clearTimer.start(std::exchange(m_millisecondsFromShowing, -1));
}

void StatusLine::startClear(double seconds) {
    // 2.5 seconds become 2500 ms. Infinity and NaN become 0, and the upper bound keeps the result
    // within int.
    const double milliseconds =
        std::isfinite(seconds) ? std::clamp(seconds * 1000.0, 0.0, 86'400'000.0) : 0.0;
    // Must come after showNew(), which resets this to -1.
    m_millisecondsFromShowing = int(std::lround(milliseconds));
    m_clearTimer.start(m_millisecondsFromShowing);
}

void StatusLine::showNew(const QString& message, bool kept) {
    ++m_serial;
    m_message = message;
    m_kept = kept;
    m_millisecondsFromShowing = -1;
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
    if (message.isEmpty()) {
        m_wording = nullptr;
    }
    // Losing the kept flag is a change of its own and is announced even when the text is equal.
    if (message == m_message && !wasKept) {
        return;
    }
    m_message = message;
    Q_EMIT messageChanged();
}

} // namespace qb
