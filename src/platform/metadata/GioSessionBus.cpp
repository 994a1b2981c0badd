#include "platform/metadata/GioSessionBus.h"

#include "platform/PlatformLogging.h"

#include <atomic>
#include <gio/gio.h>

namespace qb::GioSessionBus {
namespace {

// The connection once asked for, kept for the run: GLib hands out the same one, closed or not.
std::atomic<GDBusConnection*> known{nullptr};

gboolean onClosing(GSignalInvocationHint*, guint, const GValue* values, gpointer) {
    auto* connection = G_DBUS_CONNECTION(g_value_get_object(&values[0]));
    if (g_dbus_connection_get_exit_on_close(connection)) {
        g_dbus_connection_set_exit_on_close(connection, FALSE);
        qCWarning(qbPlatform) << "a bus connection GLib shares has closed; the app goes on without it";
    }
    return TRUE;
}

} // namespace

void keepRunningWhenClosed() {
    // The class stays for the run: its signal must exist before a hook can be added to it.
    g_type_class_ref(G_TYPE_DBUS_CONNECTION);
    g_signal_add_emission_hook(g_signal_lookup("closed", G_TYPE_DBUS_CONNECTION), 0, onClosing, nullptr,
                               nullptr);
}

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
