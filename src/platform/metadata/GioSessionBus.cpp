#include "platform/metadata/GioSessionBus.h"

#include "platform/PlatformLogging.h"

#include <atomic>
#include <gio/gio.h>

namespace qb::GioSessionBus {
namespace {

// The connection once asked for, kept for the run: GLib hands out the same one, closed or not.
std::atomic<GDBusConnection*> known{nullptr};

} // namespace

GDBusConnection* shared() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        qCWarning(qbPlatform) << "no session bus for GIO:" << (error ? error->message : "");
        g_clear_error(&error);
        return nullptr;
    }
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    GDBusConnection* none = nullptr;
    if (known.compare_exchange_strong(none, bus)) {
        g_object_ref(bus);
    }
    return bus;
}

bool isGone() {
    GDBusConnection* bus = known.load();
    return bus && g_dbus_connection_is_closed(bus);
}

} // namespace qb::GioSessionBus
