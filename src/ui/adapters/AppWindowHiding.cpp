/*
 * Remembers which windows it hid, so that exactly those still alive are shown again.
 */
#include "ui/adapters/AppWindowHiding.h"

#include <QGuiApplication>

namespace qb {

void AppWindowHiding::hide() {
    m_hidden.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType type = window->type();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Widget)) {
            m_hidden.append(window);
        }
    }
    // A second pass, so hiding one window cannot change which others are found visible.
    for (const QPointer<QWindow>& window : m_hidden) {
        window->hide();
    }
}

void AppWindowHiding::restore() {
    const QList<QPointer<QWindow>> hidden = std::exchange(m_hidden, {});
    // Backwards: A, B, C return as C, B, A, which leaves A in front.
    for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) {
        if (*it) {
            (*it)->show();
            (*it)->raise();
            (*it)->requestActivate();
        }
    }
}

} // namespace qb
