/*
 * Answers where an item stands in the accessible tree by asking accessibleitems on each call, with
 * child(), childCount() and indexOfChild() reading the same exposedChildren() list so that their
 * indices agree.
 */
#include "ui/controls/QuickItemAccessible.h"

#include "ui/controls/AccessibleItems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace qb {

namespace ai = accessibleitems;

QuickItemAccessible::QuickItemAccessible(QQuickItem* item)
    : QAccessibleObject(item) {}

QQuickItem* QuickItemAccessible::item() const {
    // The constructor takes nothing but a QQuickItem, so the cast holds; object() turns null once
    // the item is destroyed.
    return static_cast<QQuickItem*>(object());
}

QWindow* QuickItemAccessible::window() const {
    return item()->window();
}

QRect QuickItemAccessible::rect() const {
    return ai::onScreen(item());
}

QAccessibleInterface* QuickItemAccessible::parent() const {
    return ai::parentOf(item());
}

QAccessibleInterface* QuickItemAccessible::child(int index) const {
    const QList<QQuickItem*> children = ai::exposedChildren(item());
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                 : nullptr;
}

int QuickItemAccessible::childCount() const {
    return int(ai::exposedChildren(item()).size());
}

int QuickItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A null child, or one whose object is not among the exposed items, gives -1.
    return child ? int(ai::exposedChildren(item()).indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
}

} // namespace qb
