#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace qb {

// Keeps the keyboard focus on a control whose list is rebuilt under it: lists made from the model's
// values make their controls anew when a value changes (a click often changes one), so the focused
// control can go away. The focus then moves to the control that took its place under the same name.
class FocusKeeper : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The control took the keyboard focus.
    Q_INVOKABLE void remember(QQuickItem* control);

    // The name that identifies a control: its own, else that of the nearest named item around it.
    static QString controlName(const QQuickItem* item);
    // The first control inside `root`, itself included, that Tab can reach.
    static QQuickItem* firstTabStop(QQuickItem* root);

private:
    void restore();

    QPointer<QQuickWindow> m_window;
    QString m_name;
    QMetaObject::Connection m_watch;
};

} // namespace qb
