#pragma once

#include <QObject>
#include <QPoint>

class QQuickWindow;
class QWheelEvent;

namespace qb {

// Shift with the wheel scrolls sideways, as on other desktops: a window's wheel turns with Shift held
// reach its views as sideways turns without Shift, so the view under the pointer that scrolls
// sideways takes them and views that scroll only up and down let them pass.
class SidewaysWheel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Once per window; later calls for the same window do nothing.
    Q_INVOKABLE static void install(QQuickWindow* window);

    // The turn a Shift+wheel turn of `angle` (or `pixels`) becomes: up and down swapped onto the sides.
    static QPoint sideways(QPoint delta) { return delta.transposed(); }
    // Whether the wheel event is a turn with Shift held that has no sideways part of its own.
    static bool isShiftTurn(const QWheelEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qb
