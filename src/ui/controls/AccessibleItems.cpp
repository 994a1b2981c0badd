#include "ui/controls/AccessibleItems.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace qb::accessibleitems {

QObject* attachedOf(const QQuickItem* item) {
    if (!item) {
        return nullptr;
    }
    for (QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

bool isExposed(const QQuickItem* item) {
    const QObject* attached = attachedOf(item);
    return attached && !attached->property("ignored").toBool();
}

QList<QQuickItem*> exposedChildren(const QQuickItem* item) {
    QList<QQuickItem*> exposed;
    for (QQuickItem* child : item->childItems()) {
        if (isExposed(child)) {
            exposed << child;
        } else {
            exposed << exposedChildren(child);
        }
    }
    return exposed;
}

QAccessibleInterface* parentOf(const QQuickItem* item) {
    QQuickWindow* window = item->window();
    const QQuickItem* root = window ? window->contentItem() : nullptr;
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor == root) {
            return QAccessible::queryAccessibleInterface(window);
        }
        if (isExposed(ancestor)) {
            return QAccessible::queryAccessibleInterface(ancestor);
        }
    }
    return nullptr;
}

QAccessible::Role roleOf(const QQuickItem* item, QAccessible::Role fallback) {
    const QObject* attached = attachedOf(item);
    const int role = attached ? attached->property("role").toInt() : QAccessible::NoRole;
    return role != QAccessible::NoRole ? QAccessible::Role(role) : fallback;
}

QRect onScreen(const QQuickItem* item, const QRectF& rect) {
    const QQuickWindow* window = item->window();
    if (!window) {
        return {};
    }
    const QRectF scene = item->mapRectToScene(rect);
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QRect onScreen(const QQuickItem* item) {
    return onScreen(item, QRectF(0, 0, item->width(), item->height()));
}

bool isCutOff(const QQuickItem* item) {
    const QQuickWindow* window = item->window();
    if (!window) {
        return true;
    }
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    shown &= QRectF(QPointF(0, 0), window->size());
    for (const QQuickItem* around = item->parentItem(); around && !shown.isEmpty();
         around = around->parentItem()) {
        if (around->clip()) {
            shown &= around->mapRectToScene(around->clipRect());
        }
    }
    return shown.isEmpty();
}

} // namespace qb::accessibleitems
