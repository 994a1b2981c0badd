/*
 * Watches the last remembered control and, once it is destroyed, gives the focus to the item now
 * found under the same name. Name and window are stored beforehand, since a destroyed control can
 * no longer be asked. The search goes depth first from the window's content item and takes the
 * first match.
 */
#include "ui/controls/FocusKeeper.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace qb {
namespace {

QQuickItem* findNamed(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QString FocusKeeper::controlName(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) {
            return item->objectName();
        }
    }
    return {};
}

QQuickItem* FocusKeeper::firstTabStop(QQuickItem* root) {
    if (!root->isVisible() || !root->isEnabled()) {
        return nullptr;
    }
    if (root->activeFocusOnTab()) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = firstTabStop(child)) {
            return found;
        }
    }
    return nullptr;
}

void FocusKeeper::remember(QQuickItem* control) {
    // One control is watched at a time; passing null just ends the watch.
    disconnect(m_watch);
    if (!control) {
        return;
    }
    m_window = control->window();
    m_name = controlName(control);
    // Restored on a later turn, once the list has made its new controls.
    m_watch = connect(control, &QObject::destroyed, this,
                      [this] { QTimer::singleShot(0, this, &FocusKeeper::restore); });
}

void FocusKeeper::restore() {
    if (!m_window || m_name.isEmpty()) {
        return;
    }
    // Left alone when the focus has found a control of its own meanwhile.
    const QQuickItem* focused = m_window->activeFocusItem();
    if (focused && focused->activeFocusOnTab()) {
        return;
    }
    QQuickItem* successor = findNamed(m_window->contentItem(), m_name);
    // The name may be that of a container around the control, so the focus goes to the first Tab
    // stop inside it, or nowhere if it has none.
    if (QQuickItem* stop = successor ? firstTabStop(successor) : nullptr) {
        stop->forceActiveFocus(Qt::OtherFocusReason);
    }
}

} // namespace qb
