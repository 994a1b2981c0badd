#include "platform/metadata/GioFileMetadata.h"

#include "platform/PlatformLogging.h"
#include "platform/desktop/SessionBus.h"
#include "platform/metadata/GObjectPointer.h"
#include "platform/metadata/GioSessionBus.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gio/gio.h>
#include <memory>
#include <mutex>

namespace qb::GioFileMetadata {
namespace {

const QString kMetadataService = QStringLiteral("org.gtk.vfs.Metadata");

GObjectPtr<GFile> fileFor(const QString& path) {
    return GObjectPtr<GFile>(g_file_new_for_path(QFile::encodeName(path).constData()));
}

// GIO offers the metadata namespace for local files only when gvfs's client module is in use.
bool gioWritesMetadata(GFile* file) {
    GFileAttributeInfoList* namespaces = g_file_query_writable_namespaces(file, nullptr, nullptr);
    if (!namespaces) {
        return false;
    }
    bool found = false;
    for (int i = 0; i < namespaces->n_infos; ++i) {
        if (g_strcmp0(namespaces->infos[i].name, "metadata") == 0) {
            found = true;
            break;
        }
    }
    g_file_attribute_info_list_unref(namespaces);
    return found;
}

// Whether GIO in this process keeps file-manager metadata through gvfs once a session bus is
// there: gvfs's client module is where GIO loads its modules from, and GIO is not told to keep to
// local files.
bool gvfsKeepsMetadata() {
    if (qgetenv("GIO_USE_VFS") == "local") {
        return false;
    }
    const QByteArray moduleDir = qgetenv("GIO_MODULE_DIR");
    QStringList folders{moduleDir.isEmpty() ? QStringLiteral(QB_GIO_MODULE_DIR)
                                            : QFile::decodeName(moduleDir)};
    folders << QFile::decodeName(qgetenv("GIO_EXTRA_MODULES")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(folders.cbegin(), folders.cend(), [](const QString& folder) {
        return QFileInfo::exists(folder + QStringLiteral("/libgvfsdbus.so"));
    });
}

} // namespace

Availability availability() {
    // Once found on a bus, the service is taken to stay for the run: each batch asks, and the
    // answer costs round trips. A failed write later is logged where it happens.
    static std::mutex mutex;
    static QByteArray foundOnBus;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::lock_guard lock(mutex);
    if (GioSessionBus::isGone()) {
        // GIO's connection closed with its bus; it never connects again in this run.
        qCWarning(qbPlatform)
            << "the session bus has gone: the file manager's metadata service cannot be reached";
        return Availability::unreachable;
    }
    if (!foundOnBus.isNull() && foundOnBus == bus) {
        return Availability::writes;
    }
    if (!gvfsKeepsMetadata()) {
        return Availability::absent;
    }
    // The bus checks come first: GIO connects to the session bus the first time it is used.
    switch (SessionBus::reach(kMetadataService)) {
    case SessionBus::Reach::busUnreachable:
        qCWarning(qbPlatform) << "no session bus reaches the file manager's metadata service";
        return Availability::unreachable;
    case SessionBus::Reach::notProvided:
        return Availability::absent;
    case SessionBus::Reach::reachable:
        break;
    }
    // Before GIO takes the connection up for metadata.
    if (GDBusConnection* connection = GioSessionBus::shared()) {
        g_object_unref(connection);
    }
    const auto root = fileFor(QStringLiteral("/"));
    if (!gioWritesMetadata(root.get())) {
        // gvfs is there and so is its service, but GIO could not take it up (its own bus connection).
        qCWarning(qbPlatform) << "GIO does not write file-manager metadata through gvfs here";
        return Availability::unreachable;
    }
    foundOnBus = bus.isNull() ? QByteArray("") : bus;
    return Availability::writes;
}

std::optional<QString> readString(const QString& path, const QString& attribute) {
    return readStrings(path, {attribute}).first();
}

QList<std::optional<QString>> readStrings(const QString& path, const QStringList& attributes) {
    const auto file = fileFor(path);
    const QByteArray query = attributes.join(QLatin1Char(',')).toUtf8();
    GError* error = nullptr;
    GObjectPtr<GFileInfo> info(
        g_file_query_info(file.get(), query.constData(), G_FILE_QUERY_INFO_NONE, nullptr, &error));
    if (error) {
        qCWarning(qbPlatform) << "could not read" << attributes << "of" << path << ":" << error->message;
        g_error_free(error);
    }
    return info ? stringsOf(info.get(), attributes) : QList<std::optional<QString>>(attributes.size());
}

QList<std::optional<QString>> stringsOf(GFileInfo* info, const QStringList& attributes) {
    QList<std::optional<QString>> values(attributes.size());
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        const QByteArray name = attributes[i].toUtf8();
        const char* value = g_file_info_has_attribute(info, name.constData())
                                ? g_file_info_get_attribute_string(info, name.constData())
                                : nullptr;
        if (value) {
            values[i] = QString::fromUtf8(value);
        }
    }
    return values;
}

bool write(const QString& path, const QList<Change>& changes) {
    if (path.isEmpty() || changes.isEmpty()) {
        return changes.isEmpty();
    }
    const GObjectPtr<GFileInfo> info(fileInfoFor(changes));
    const auto file = fileFor(path);
    GError* error = nullptr;
    const bool ok =
        g_file_set_attributes_from_info(file.get(), info.get(), G_FILE_QUERY_INFO_NONE, nullptr, &error);
    if (error) {
        qCWarning(qbPlatform) << "could not write metadata of" << path << ":" << error->message;
        g_error_free(error);
    }
    return ok;
}

GFileInfo* fileInfoFor(const QList<Change>& changes) {
    GFileInfo* info = g_file_info_new();
    for (const auto& [attribute, value] : changes) {
        const QByteArray name = attribute.toUtf8();
        if (value) {
            g_file_info_set_attribute_string(info, name.constData(), value->toUtf8().constData());
        } else {
            // An attribute of no type is removed by the metadata service.
            g_file_info_set_attribute(info, name.constData(), G_FILE_ATTRIBUTE_TYPE_INVALID, nullptr);
        }
    }
    return info;
}

} // namespace qb::GioFileMetadata
