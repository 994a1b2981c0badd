#include "platform/metadata/GioVfsChoice.h"

#include "platform/PlatformLogging.h"
#include "platform/metadata/GioServiceReplies.h"

#include <gio/gio.h>
#include <mutex>
#include <optional>

namespace qb::GioVfsChoice {
namespace {

// What gvfs's client asks the daemon first as GIO takes it up: a cheap call, answered by the daemon's
// own main loop, so a daemon that is there but hung does not answer it either.
constexpr const char* kDaemon = "org.gtk.vfs.Daemon";
constexpr const char* kMountTrackerPath = "/org/gtk/vfs/mounttracker";
constexpr const char* kMountTracker = "org.gtk.vfs.MountTracker";
constexpr const char* kFirstQuestion = "ListMountableInfo";
// A daemon that runs answers at once; one the bus starts first (a login's first use) is given as
// long as gvfs's client would give it.
constexpr int kAnswerBoundMs = 2000;
constexpr int kStartBoundMs = 25000;

std::mutex choosing;
std::optional<Choice> chosen; // guarded by `choosing`

// Whether a process owns the daemon's name now, as the bus says within the bound; taken as so where
// the bus does not say.
bool daemonRuns(GDBusConnection* bus) {
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "NameHasOwner",
                                                  g_variant_new("(s)", kDaemon), G_VARIANT_TYPE("(b)"),
                                                  G_DBUS_CALL_FLAGS_NONE, kAnswerBoundMs, nullptr, nullptr);
    if (!reply) {
        return true;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

// False where the daemon did not answer within the bound (started by the bus where none runs, as
// gvfs's client would have it). An error answered at once is an answer: GIO does not wait on it
// either.
bool daemonAnswers(GDBusConnection* bus) {
    const int bound = daemonRuns(bus) ? kAnswerBoundMs : kStartBoundMs;
    GError* error = nullptr;
    GVariant* reply =
        g_dbus_connection_call_sync(bus, kDaemon, kMountTrackerPath, kMountTracker, kFirstQuestion, nullptr,
                                    nullptr, G_DBUS_CALL_FLAGS_NONE, bound, nullptr, &error);
    if (reply) {
        g_variant_unref(reply);
        return true;
    }
    const GioServiceReplies::Reply said = GioServiceReplies::replyTo(error, bus);
    const bool silent =
        said == GioServiceReplies::Reply::busGone ||
        (said == GioServiceReplies::Reply::unanswered && !GioServiceReplies::saysServiceIsAbsent(error));
    if (silent) {
        qCWarning(qbPlatform) << "gvfs's main daemon does not answer; files wait until it does:"
                              << error->message;
    }
    g_error_free(error);
    return !silent;
}

// Told by the type's name, never through g_vfs_get_local(): where gvfs's client let go, that object
// may be freed.
bool isGvfs(GVfs* vfs) {
    const GType local = g_type_from_name("GLocalVfs");
    return vfs && !(local && g_type_is_a(G_OBJECT_TYPE(vfs), local));
}

} // namespace

Choice ask(GDBusConnection* bus) {
    const std::lock_guard lock(choosing);
    if (!chosen) {
        if (!daemonAnswers(bus)) {
            return Choice::notYet;
        }
        chosen = isGvfs(g_vfs_get_default()) ? Choice::gvfs : Choice::localOnly;
    }
    return *chosen;
}

} // namespace qb::GioVfsChoice
