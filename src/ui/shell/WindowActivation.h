#pragma once

#include <QByteArray>

class QWindow;

namespace qb::windowactivation {

// Brings the window back for a later start of the app: un-minimised, shown, raised and activated.
// Qt 6.4 takes a Wayland activation token for a window only from the process environment, and
// changing the environment while other threads may read it is unsafe, so the later start's token
// is not passed on: a compositor that guards focus may mark the window as wanting attention
// instead of focusing it.
void bringToFront(QWindow* window, const QByteArray& activationToken);

} // namespace qb::windowactivation
