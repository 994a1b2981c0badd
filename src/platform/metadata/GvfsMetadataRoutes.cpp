/*
 * Names the tree file and key that hold a folder's metadata from the path's text and the device
 * number; routeFor() asks the service over the session bus only for folders outside the home tree.
 * Both ask() and treeOfDevice() send the same question and share the answers in m_treeByDevice:
 * the first may start the service and replaces what is held for the device, the second takes a
 * held entry, even a failed one. An ask() that gets a name thus spares a later routeFor() on that
 * device its call. No lock guards the cache, so calls on one object must not overlap.
 */
#include "platform/metadata/GvfsMetadataRoutes.h"

#include "platform/PlatformLogging.h"
#include "platform/metadata/GioServiceReplies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gio/gio.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace qb {
namespace {

// A question that is not answered in this time leaves the writes to GIO.
constexpr int kTreeQuestionBoundMs = 1500;

// As gvfs takes it: with the symlinks on the way resolved, as the paths of open folders come.
QString homeFolder() {
    const QString home = QDir::cleanPath(QFile::decodeName(g_get_home_dir()));
    const QString resolved = QFileInfo(home).canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist; the cleaned path stands in
    // then.
    return resolved.isEmpty() ? home : resolved;
}

QString defaultTreeFolder() {
    return QFile::decodeName(g_get_user_data_dir()) + QStringLiteral("/gvfs-metadata");
}

} // namespace

// The bus is held without a reference of its own, so the connection must outlive this object.
GvfsMetadataRoutes::GvfsMetadataRoutes(GDBusConnection* bus, const QString& treeFolder)
    : m_bus(bus)
    , m_treeFolder(treeFolder.isEmpty() ? defaultTreeFolder() : treeFolder) {}

bool GvfsMetadataRoutes::isInHomeTree(const QString& folderPath) {
    const QString home = homeFolder();
    // The added slash keeps siblings out: with home /home/u, /home/u/Music is inside, while
    // /home/u2 and /home/u itself are not.
    return home != QLatin1String("/") && folderPath.startsWith(home + QLatin1Char('/'));
}

std::optional<GvfsMetadataRoutes::Route> GvfsMetadataRoutes::routeFor(const QString& folderPath,
                                                                      dev_t folderDevice) {
    if (!m_bus || !folderPath.startsWith(QLatin1Char('/'))) {
        return std::nullopt;
    }
    const QString device = QString::number(quint64(folderDevice));
    if (isInHomeTree(folderPath)) {
        // The key keeps its leading slash: /home/u/Music under /home/u gives /Music.
        return Route{QFile::encodeName(m_treeFolder + QStringLiteral("/home")),
                     QFile::encodeName(folderPath.mid(homeFolder().size())),
                     QStringLiteral("home ") + device};
    }
    const auto tree = treeOfDevice(folderDevice);
    // No value means the service gave no name; an empty name means the device falls to the root
    // tree.
    if (!tree || !tree->isEmpty()) {
        return std::nullopt; // a tree of the device's own is keyed by the path within its mount
    }
    return Route{QFile::encodeName(m_treeFolder + QStringLiteral("/root")), QFile::encodeName(folderPath),
                 QStringLiteral("root ") + device};
}

GvfsMetadataRoutes::Service GvfsMetadataRoutes::ask(const QString& folderPath, int boundMs) {
    struct stat status {};
    if (!m_bus) {
        return Service::absent;
    }
    // A failed stat() still lets the question go out, with device 0; an answer for that is not
    // cached below.
    const dev_t device =
        ::stat(QFile::encodeName(folderPath).constData(), &status) == 0 ? status.st_dev : dev_t(0);
    GError* error = nullptr;
    // Without G_DBUS_CALL_FLAGS_NO_AUTO_START: the first question of a login starts the service,
    // so the writes that follow find it there.
    GVariant* reply = g_dbus_connection_call_sync(
        m_bus, "org.gtk.vfs.Metadata", "/org/gtk/vfs/metadata", "org.gtk.vfs.Metadata", "GetTreeFromDevice",
        g_variant_new("(uu)", guint32(major(device)), guint32(minor(device))), G_VARIANT_TYPE("(s)"),
        G_DBUS_CALL_FLAGS_NONE, boundMs, nullptr, &error);
    if (reply) {
        const gchar* name = nullptr;
        // The & lends a pointer into the reply, so the name must be copied before the unref.
        g_variant_get(reply, "(&s)", &name);
        if (device != 0) {
            m_treeByDevice.insert(device, QString::fromUtf8(name));
        }
        g_variant_unref(reply);
        return Service::answers;
    }
    const GioServiceReplies::Reply said = GioServiceReplies::replyTo(error, m_bus);
    const bool absent = GioServiceReplies::saysServiceIsAbsent(error);
    qCWarning(qbPlatform) << "the metadata service"
                          << (said == GioServiceReplies::Reply::refused ? "answered:" : "did not answer:")
                          << error->message;
    g_error_free(error);
    if (said == GioServiceReplies::Reply::refused) {
        return Service::answers;
    }
    return absent ? Service::absent : Service::silent;
}

std::optional<QString> GvfsMetadataRoutes::treeOfDevice(dev_t device) {
    const auto known = m_treeByDevice.constFind(device);
    if (known != m_treeByDevice.cend()) {
        return known.value();
    }
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        m_bus, "org.gtk.vfs.Metadata", "/org/gtk/vfs/metadata", "org.gtk.vfs.Metadata", "GetTreeFromDevice",
        g_variant_new("(uu)", guint32(major(device)), guint32(minor(device))), G_VARIANT_TYPE("(s)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, kTreeQuestionBoundMs, nullptr, &error);
    std::optional<QString> tree;
    if (reply) {
        const gchar* name = nullptr;
        g_variant_get(reply, "(&s)", &name);
        tree = QString::fromUtf8(name);
        g_variant_unref(reply);
    } else {
        qCInfo(qbPlatform) << "the metadata service did not name the tree of a device:" << error->message;
        g_error_free(error);
    }
    // A failure is stored too, so a silent service costs the 1.5 s bound once per device, not once
    // per folder.
    m_treeByDevice.insert(device, tree);
    return tree;
}

} // namespace qb
