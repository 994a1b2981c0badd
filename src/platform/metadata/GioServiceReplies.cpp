/*
 * Sorts the error of a metadata call into one of four replies by its domain and code and by the
 * state of the bus. The first match wins, and an error that matches nothing counts as refused.
 */
#include "platform/metadata/GioServiceReplies.h"

#include "platform/metadata/GioSessionBus.h"

#include <gio/gio.h>

namespace qb::GioServiceReplies {

bool saysServiceIsAbsent(const GError* error) {
    // The first two codes mean that nobody owns the name, the spawn codes that starting the
    // service failed.
    return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_EXEC_FAILED) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_FORK_FAILED) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_CHILD_EXITED) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_CHILD_SIGNALED) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_FAILED) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND);
}

Reply replyTo(const GError* error, GDBusConnection* bus) {
    // Tested first, so a call we cancelled stays cancelled even if the bus has closed too.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        return Reply::cancelled;
    }
    // The connection is checked besides the error: once it is closed, even a timeout reads as
    // busGone. A null bus skips the last check.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CLOSED) ||
        g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_DISCONNECTED) || GioSessionBus::isGone() ||
        (bus && g_dbus_connection_is_closed(bus))) {
        return Reply::busGone;
    }
    // NoReply also comes when the service dies with the call open; a bus too busy to pass the call
    // on says so with the last two.
    const bool unanswered = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ||
                            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY) ||
                            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMEOUT) ||
                            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMED_OUT) ||
                            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_LIMITS_EXCEEDED) ||
                            g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_MEMORY) ||
                            saysServiceIsAbsent(error);
    // A null error matches no code and would end up as refused here, so call this only for a
    // failed call.
    return unanswered ? Reply::unanswered : Reply::refused;
}

} // namespace qb::GioServiceReplies
