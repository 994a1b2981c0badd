#include "ui/shell/WindowActivation.h"

#include "ui/UiLogging.h"

#include <QGuiApplication>
#include <QWindow>

namespace qb::windowactivation {

void bringToFront(QWindow* window, const QByteArray& activationToken) {
    if (!window) {
        return;
    }
    qCInfo(qbUi) << "a later start asked for the window; bringing it to the front";
    // Qt's Wayland plugin takes the token for the next activation from here.
    if (!activationToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    }
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}

} // namespace qb::windowactivation
