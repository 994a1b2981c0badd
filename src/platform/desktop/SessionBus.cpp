/*
 * Finds out, with blocking calls, whether the session bus can be used and whether a named service
 * can be reached on it. reach() builds on connection(), which builds on addressKnown(), and each
 * gives up when the step before it fails, so the slower steps are not tried in vain. reach() keeps
 * no answer, so a later call asks the bus again.
 */
#include "platform/desktop/SessionBus.h"

#include "platform/PlatformLogging.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <sys/stat.h>

namespace qb::SessionBus {
namespace {
// Short enough that a bus that stopped answering costs a moment, not the 25 s default.
constexpr int kQueryTimeoutMs = 2000;
} // namespace

bool addressKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty()) {
        return false;
    }
    struct stat info {};
    // With XDG_RUNTIME_DIR at /run/user/1000 this looks at /run/user/1000/bus. Only a socket
    // counts, and finding one does not prove that a bus answers on it.
    return ::stat((runtimeDir + "/bus").constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

std::optional<QDBusConnection> connection() {
    if (!addressKnown()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Without a session bus the bus steps are skipped; that is no failure.
        qCInfo(qbPlatform) << "no session bus:" << bus.lastError().message();
        return std::nullopt;
    }
    return bus;
}

Reach reach(const QString& serviceName) {
    const auto bus = connection();
    if (!bus) {
        return Reach::busUnreachable;
    }
    // The question goes to the bus itself, not to the service, so asking does not start the
    // service.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    hasOwner << serviceName;
    const QDBusReply<bool> owned = bus->call(hasOwner, QDBus::Block, kQueryTimeoutMs);
    if (owned.isValid() && owned.value()) {
        return Reach::reachable;
    }
    // A failed first query does not decide the result; the second one does. Together they can wait
    // up to 4000 ms.
    if (!owned.isValid()) {
        qCWarning(qbPlatform) << "NameHasOwner for" << serviceName << "failed:" << owned.error().message();
    }
    const QDBusMessage listActivatable = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames"));
    const QDBusReply<QStringList> activatable = bus->call(listActivatable, QDBus::Block, kQueryTimeoutMs);
    if (!activatable.isValid()) {
        qCWarning(qbPlatform) << "ListActivatableNames failed:" << activatable.error().message();
        return Reach::busUnreachable;
    }
    return activatable.value().contains(serviceName) ? Reach::reachable : Reach::notProvided;
}

} // namespace qb::SessionBus
