#include "ui/controls/AccessibleRegion.h"

#include <QAccessible>

namespace qb {

AccessibleRegion::AccessibleRegion(QQuickItem* parent)
    : QQuickItem(parent) {}

void AccessibleRegion::setInert(bool inert) {
    if (inert == m_inert) {
        return;
    }
    m_inert = inert;
    Q_EMIT inertChanged();
    // Tools that keep the tree they read are told that this part of it changed.
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent stateEvent(this, changed);
    QAccessible::updateAccessibility(&stateEvent);
}

} // namespace qb
