#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace qb {

// The one line of text that reports the result of an action and empties itself after a while.
// Only the newest message's clear can fire: a new message restarts the countdown.
class StatusLine : public QObject {
    Q_OBJECT
public:
    static constexpr double kDefaultSeconds = 3.0;
    // Only the success report of a batch apply stays longer.
    static constexpr double kBatchSuccessSeconds = 5.0;

    explicit StatusLine(QObject* parent = nullptr);

    QString message() const { return m_message; }
    bool isClearPending() const { return m_clearTimer.isActive(); }

    void show(const QString& message, double seconds = kDefaultSeconds);
    // Empties the line at once; a pending clear stays scheduled and later empties it again.
    void clearNow();

Q_SIGNALS:
    void messageChanged();

private:
    void setMessage(const QString& message);

    QString m_message;
    QTimer m_clearTimer;
};

} // namespace qb
