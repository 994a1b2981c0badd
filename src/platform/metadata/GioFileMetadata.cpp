#include "platform/metadata/GioFileMetadata.h"

#include "platform/PlatformLogging.h"
#include "platform/desktop/SessionBus.h"
#include "platform/metadata/GObjectPointer.h"
#include "platform/metadata/GioSessionBus.h"
#include "platform/metadata/GioVfsChoice.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gio/gio.h>
#include <memory>

namespace qb::GioFileMetadata {
namespace {

const QString kMetadataService = QStringLiteral("org.gtk.vfs.Metadata");

GObjectPtr<GFile> fileFor(const QString& path) {
    return GObjectPtr<GFile>(g_file_new_for_path(QFile::encodeName(path).constData()));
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
    if (GioSessionBus::isGone()) {
        // GIO's connection closed with its bus; it never connects again in this run.
        qCWarning(qbPlatform)
            << "the session bus has gone: the file manager's metadata service cannot be reached";
        return Availability::unreachable;
    }
    if (!gvfsKeepsMetadata()) {
        return Availability::absent;
    }
    // Asked of the bus each time, within its bound: a service that stalls still owns its name, and
    // one that is gone is started again on the next call.
    switch (SessionBus::reach(kMetadataService)) {
    case SessionBus::Reach::busUnreachable:
        qCWarning(qbPlatform) << "no session bus reaches the file manager's metadata service";
        return Availability::unreachable;
    case SessionBus::Reach::notProvided:
        return Availability::absent;
    case SessionBus::Reach::reachable:
        break;
    }
    // GIO picks gvfs's client at its first use where gvfs's main daemon answers then, else keeps to
    // local files, and keeps that for the run; it is let choose only once the daemon answers here.
    GDBusConnection* connection = GioSessionBus::shared();
    if (!connection) {
        return Availability::unreachable;
    }
    const GioVfsChoice::Choice choice = GioVfsChoice::ask(connection);
    g_object_unref(connection);
    if (choice == GioVfsChoice::Choice::notYet) {
        return GioSessionBus::isGone() ? Availability::unreachable : Availability::awaitingServices;
    }
    if (choice == GioVfsChoice::Choice::localOnly) {
        // gvfs is there and so is its service, but GIO began without a bus and keeps to local files.
        qCWarning(qbPlatform) << "GIO does not write file-manager metadata through gvfs here";
        return Availability::unreachable;
    }
    return Availability::writes;
}

bool noBusCanReach() {
    return GioSessionBus::isGone() || (gvfsKeepsMetadata() && !SessionBus::addressKnown());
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
