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

    explicit StatusLine(QObject* parent = nullptr);

    QString message() const { return m_message; }
    // How many messages were shown: each new one counts, also where it repeats the text shown, so
    // the window can show (and a screen reader tell) it as new.
    int serial() const { return m_serial; }
    bool isClearPending() const { return m_clearTimer.isActive(); }

    void show(const QString& message, double seconds = kDefaultSeconds);
    // Empties the line at once; a pending clear stays scheduled and later empties it again.
    void clearNow();

Q_SIGNALS:
    // The message or the serial changed.
    void messageChanged();

private:
    void setMessage(const QString& message);

    QString m_message;
    int m_serial = 0;
    QTimer m_clearTimer;
};

} // namespace qb
