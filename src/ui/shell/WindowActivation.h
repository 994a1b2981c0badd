#pragma once

#include <QByteArray>

class QWindow;

namespace qb::windowactivation {

// Brings the window back for a later start of the app: un-minimised, shown, raised and activated.
// The launcher's activation token lets a Wayland compositor give it the focus instead of only
// marking it as wanting attention.
void bringToFront(QWindow* window, const QByteArray& activationToken);

} // namespace qb::windowactivation
