/*
 * Turns a window's Shift+wheel events into sideways ones. A filter owned by the window holds back
 * each such event, sends a rewritten copy to the same receiver and reports on the original whether
 * that copy was accepted.
 */
#include "ui/controls/SidewaysWheel.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWheelEvent>

namespace qb {

void SidewaysWheel::install(QQuickWindow* window) {
    if (!window || window->findChild<SidewaysWheel*>(QString(), Qt::FindDirectChildrenOnly)) {
        return;
    }
    window->installEventFilter(new SidewaysWheel(window));
}

bool SidewaysWheel::isShiftTurn(const QWheelEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier) && event.angleDelta().x() == 0 &&
           event.pixelDelta().x() == 0 && (event.angleDelta().y() != 0 || event.pixelDelta().y() != 0);
}

bool SidewaysWheel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    const auto* wheel = static_cast<const QWheelEvent*>(event);
    if (!isShiftTurn(*wheel)) {
        return false;
    }
    // The copy passes through this filter again and is let by, as it has no Shift and its sideways
    // part is no longer zero: an angle of (0, 120) has become (120, 0).
    QWheelEvent turned(wheel->position(), wheel->globalPosition(), sideways(wheel->pixelDelta()),
                       sideways(wheel->angleDelta()), wheel->buttons(),
                       wheel->modifiers() & ~Qt::ShiftModifier, wheel->phase(), wheel->inverted(),
                       Qt::MouseEventNotSynthesized, wheel->pointingDevice());
    turned.setTimestamp(wheel->timestamp());
    QCoreApplication::sendEvent(watched, &turned);
    event->setAccepted(turned.isAccepted());
    return true;
}

} // namespace qb
