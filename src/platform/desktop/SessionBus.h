// platform/desktop: what the app asks of the desktop session: its bus, one running copy, the keychain,
// the installed resources, the start-up heap, the screen colour picker, and dialogs that ui/ implements.

#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace qb {

// The user's session bus, asked for only when its address is known. Nothing connects before that,
// so a machine without a bus never waits on an autolaunch attempt or a D-Bus time-out.
namespace SessionBus {

// True when DBUS_SESSION_BUS_ADDRESS is set or the per-user bus socket exists in XDG_RUNTIME_DIR.
bool addressKnown();
// The connected session bus, or nothing.
std::optional<QDBusConnection> connection();
enum class Reach {
    reachable,      // the bus has an owner for the name or can start one (a .service file names it)
    notProvided,    // the bus answers, and neither has nor can start one
    busUnreachable, // no session bus, or it does not answer
};
Reach reach(const QString& serviceName);
inline bool canReach(const QString& serviceName) {
    return reach(serviceName) == Reach::reachable;
}

} // namespace SessionBus
} // namespace qb
