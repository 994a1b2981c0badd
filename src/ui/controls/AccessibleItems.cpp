#include "ui/controls/AccessibleItems.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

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

namespace {

// How far above a text the control it is drawn on may stand: a button's label sits a few items
// below the button's body, beside its press area.
constexpr int kLabelDepth = 5;

bool isControlItem(const QQuickItem* item) {
    if (!item || !(item->inherits("QQuickMouseArea") || item->inherits("QQuickTextInput"))) {
        return false;
    }
    const QObject* attached = attachedOf(item);
    return attached && !attached->property("ignored").toBool() && item->isVisible();
}

bool hasWords(const QString& text) {
    // The symbol font draws its glyphs from the private use area; an emoji is read as what it shows.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.isLetterOrNumber() || (c.isSurrogate() && c.unicode() < 0xE000);
    });
}

// A text drawn on a control (inside it, or on the area a press area beside it covers) is the
// control's own: its name or description says it.
bool liesOnControl(const QQuickItem* text) {
    const QPointF middle = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
    const QQuickItem* ancestor = text->parentItem();
    for (int depth = 0; ancestor && depth < kLabelDepth; ++depth, ancestor = ancestor->parentItem()) {
        if (isControlItem(ancestor)) {
            return true;
        }
        for (const QQuickItem* sibling : ancestor->childItems()) {
            if (isControlItem(sibling) &&
                sibling->mapRectToScene(QRectF(0, 0, sibling->width(), sibling->height())).contains(middle)) {
                return true;
            }
        }
    }
    return false;
}

// An alert stays in the tree while it is out of sight to renew itself: Qt tells nothing of an item
// coming into sight that was not in the tree.
bool isAlert(const QQuickItem* item) {
    return roleOf(item, QAccessible::NoRole) == QAccessible::AlertMessage;
}

// A text shown with no Accessible attached properties of its own: a label, unless it is a control's.
bool isLooseLabel(const QQuickItem* item) {
    return item->inherits("QQuickText") && item->isVisible() && hasWords(item->property("text").toString()) &&
           !liesOnControl(item);
}

} // namespace

bool isExposed(const QQuickItem* item) {
    if (!item) {
        return false;
    }
    if (const QObject* attached = attachedOf(item)) {
        return !attached->property("ignored").toBool() && (item->isVisible() || isAlert(item));
    }
    return isLooseLabel(item);
}

QList<QQuickItem*> exposedChildren(const QQuickItem* item) {
    QList<QQuickItem*> exposed;
    for (QQuickItem* child : item->childItems()) {
        if (isExposed(child)) {
            exposed << child;
        } else if (child->isVisible()) {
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
