#pragma once

#include "appmodel/faces/AppModelCore.h"

namespace qb {

// The status line: the text every action reports through, and whether it stays until dismissed.
class AppModelStatusFace : public AppModelCore {
    Q_OBJECT
    Q_PROPERTY(QString statusMessage READ statusMessage NOTIFY statusMessageChanged)
    Q_PROPERTY(int statusSerial READ statusSerial NOTIFY statusMessageChanged)
    Q_PROPERTY(bool isStatusKept READ isStatusKept NOTIFY statusMessageChanged)

public:
    StatusLine& statusLine() { return m_parts.status; }
    const StatusLine& statusLine() const { return m_parts.status; }
    QString statusMessage() const { return m_parts.status.message(); }
    int statusSerial() const { return m_parts.status.serial(); }
    // The status shows a result that stays until the person dismisses it (dismissStatus).
    bool isStatusKept() const { return m_parts.status.isKept(); }

    // Every text of the model goes through here, for its reading time unless said otherwise.
    void showStatus(const QString& message);
    void showStatus(const QString& message, double seconds);
    // A text made in the language in force, for its reading time; said again after a language switch.
    void showStatus(StatusLine::Wording wording);
    // The window shows the status of that serial: its time counts from now.
    Q_INVOKABLE void statusShown(int serial);
    // The person closed the result shown.
    Q_INVOKABLE void dismissStatus();

Q_SIGNALS:
    void statusMessageChanged();

protected:
    using AppModelCore::AppModelCore;
};

} // namespace qb
