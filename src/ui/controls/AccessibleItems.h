#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>

class QAccessibleInterface;
class QObject;
class QQuickItem;

namespace qb::accessibleitems {

// What assistive tools see of the Qt Quick item tree: an item is in the tree when it carries the
// Accessible attached properties, is not ignored and shows (an alert also while it renews), and so
// is a shown text without them (a label) unless it is drawn on a control, whose name or description
// says it. Nothing inside a hidden item is in the tree.

// The item's Accessible attached properties, or null.
QObject* attachedOf(const QQuickItem* item);
bool isExposed(const QQuickItem* item);
// The exposed items under `item` that stand nearest to it: its exposed children, and the nearest of
// the children of those that are not.
QList<QQuickItem*> exposedChildren(const QQuickItem* item);
// The interface of the nearest exposed item above `item`, or of its window at the top.
QAccessibleInterface* parentOf(const QQuickItem* item);
// The role its attached properties give, or `fallback` where they give none.
QAccessible::Role roleOf(const QQuickItem* item, QAccessible::Role fallback);
// `rect`, in the item's own coordinates, on the screen; empty while the item has no window.
QRect onScreen(const QQuickItem* item, const QRectF& rect);
// The whole item on the screen.
QRect onScreen(const QQuickItem* item);
// Nothing of the item shows: it lies wholly outside its window, or outside an item around it that
// clips (a scrolled list's items past its edge).
bool isCutOff(const QQuickItem* item);

} // namespace qb::accessibleitems
