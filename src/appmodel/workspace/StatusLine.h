#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace qb {

class AppLanguage;

// The one line of text that reports the result of an action and empties itself after a while: its
// reading time unless said otherwise, counted from when the window shows it (a page busy drawing
// shows it late), or from the message itself where nothing says it is shown. Only the newest
// message's clear can fire: a new message restarts the countdown. A result the person must be able
// to read to the end (one that names what failed) is kept instead: it stays until the person
// dismisses it, starts the next batch, or a newer message replaces it. A message given by its
// wording is said again in the new language when the language changes; one given as a plain text
// goes then.
class StatusLine : public QObject {
    Q_OBJECT
public:
    explicit StatusLine(QObject* parent = nullptr);

    QString message() const { return m_message; }
    // How many messages were shown: each new one counts, also where it repeats the text shown, so
    // the window can show (and a screen reader tell) it as new.
    int serial() const { return m_serial; }
    bool isClearPending() const { return m_clearTimer.isActive(); }
    // How long until the line empties, in milliseconds; -1 while no clear is pending.
    int clearRemainingMilliseconds() const { return m_clearTimer.remainingTime(); }
    // The message shown stays until dismissed.
    bool isKept() const { return m_kept; }

    // Makes the message in the language in force.
    using Wording = std::function<QString()>;

    // For as long as it takes to read it, as a batch's result.
    void show(const QString& message);
    void show(Wording wording);
    void show(const QString& message, double seconds);
    void show(Wording wording, double seconds);
    // A message of two fixed texts, said in the language in force, for its reading time.
    void show(const AppLanguage& language, const QString& chinese, const QString& english);
    // Shows the message with no clear: it stays until dismiss(), dropKept() or the next message.
    void showUntilDismissed(const QString& message);
    void showUntilDismissed(Wording wording);
    // The language changed: a message with its wording is shown anew in the new language, for the
    // rest of its time or kept as it was; any other empties the line.
    void sayAgain();
    // The window shows the message of that serial: its time, or the rest of it once said again,
    // counts from now. Once a showing; an older serial changes nothing.
    void markShown(int serial);
    // Empties the line at once; a pending clear stays scheduled and later empties it again.
    void clearNow();
    // The person closed the message: the line empties, whatever it showed.
    void dismiss();
    // The next action began: a kept message goes, one that clears by itself stays for its time.
    void dropKept();

Q_SIGNALS:
    // The message, the serial or whether the message is kept changed.
    void messageChanged();

private:
    void showNew(const QString& message, bool kept);
    void startClear(double seconds);
    void setMessage(const QString& message);

    QString m_message;
    Wording m_wording;
    int m_serial = 0;
    bool m_kept = false;
    // What the countdown starts from again once the window shows the message; -1 once it has.
    int m_millisecondsFromShowing = -1;
    QTimer m_clearTimer;
};

} // namespace qb
