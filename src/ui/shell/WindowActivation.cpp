/*
 * Un-minimises, shows, raises and activates a window in that order, doing nothing for null.
 */
#include "ui/shell/WindowActivation.h"

#include "ui/UiLogging.h"

#include <QWindow>

namespace qb::windowactivation {

void bringToFront(QWindow* window, const QByteArray& activationToken) {
    if (!window) {
        return;
    }
    qCInfo(qbUi) << "a later start asked for the window; bringing it to the front"
                 << (activationToken.isEmpty() ? "" : "(its activation token is not passed on)");
    // Clears just the minimised flag, so a window minimised while maximised returns maximised.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}

} // namespace qb::windowactivation
