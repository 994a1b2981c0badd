/*
 * Minimises a window, or switches it between maximised and normal by reading its present state, so
 * nothing is remembered between calls.
 */
#include "ui/shell/WindowButtonActions.h"

#include <QWindow>

namespace qb {

void WindowButtonActions::minimize(QWindow* window) {
    if (window) {
        window->showMinimized();
    }
}

void WindowButtonActions::zoom(QWindow* window) {
    if (!window) {
        return;
    }
    if (window->windowStates() & Qt::WindowMaximized) {
        window->showNormal();
    } else {
        window->showMaximized();
    }
}

} // namespace qb
