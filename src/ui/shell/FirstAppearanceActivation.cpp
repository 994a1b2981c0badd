/*
 * Brings the first visible ordinary window to the front once per object; a flag raised before the
 * zero timer is queued makes later calls return at once.
 */
#include "ui/shell/FirstAppearanceActivation.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace qb {

QWindow* FirstAppearanceActivation::firstOrdinaryWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        const Qt::WindowType type = window->type();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Widget)) {
            return window;
        }
    }
    return nullptr;
}

void FirstAppearanceActivation::windowContentShown() {
    if (m_hasPrimedMainWindow) {
        return;
    }
    m_hasPrimedMainWindow = true;
    QTimer::singleShot(0, this, [this] {
        // The count goes up even when no ordinary window is found to raise.
        ++m_activationCount;
        if (QWindow* window = firstOrdinaryWindow()) {
            window->raise();
            window->requestActivate();
        }
    });
}

} // namespace qb
