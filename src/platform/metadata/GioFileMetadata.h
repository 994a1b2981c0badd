// platform/metadata: the file-manager metadata that gvfs keeps per path, read and written through GIO
// or straight to its service, with every wait on that service bounded.

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

typedef struct _GFileInfo GFileInfo;

namespace qb {

// File-manager metadata (the `metadata::` attributes that gvfs keeps per path) of local files.
// Every call is best effort: without a session bus, gvfs's metadata service or GIO's metadata
// namespace it does nothing and says so, without waiting on D-Bus. Whether that is harmless
// (availability()) depends on whether gvfs is there to keep metadata at all.
namespace GioFileMetadata {

inline const QString customIconKey = QStringLiteral("metadata::custom-icon");
inline const QString customIconNameKey = QStringLiteral("metadata::custom-icon-name");

// One attribute to write: a text, or nothing to remove the attribute.
using Change = std::pair<QString, std::optional<QString>>;

enum class Availability {
    writes,      // metadata can be written for local files in this process now
    absent,      // gvfs is not installed, or not in use here: there is no metadata to keep
    unreachable, // gvfs keeps metadata here, but no session bus reaches its service
    // gvfs keeps metadata here and the bus reaches its service, but gvfs's main daemon has not
    // answered yet, so GIO is not let near files (GioVfsChoice): nothing can be written until it does.
    awaitingServices,
};
// Asked of the bus each time, within a short bound (its name owned, or one it can start), never of
// the service itself: a service that is there but stalls is `writes`, and its calls wait and are
// retried; `unreachable` only where no session bus answers. Until GIO has chosen how it reaches
// files, gvfs's main daemon is asked too, within its own bound.
Availability availability();
// As availability() says `unreachable`, found without asking anything: no session bus is known where
// gvfs keeps metadata, or GIO's connection to the bus has closed. False says nothing of the service.
bool noBusCanReach();
// True when metadata can be written for local files in this process now.
inline bool serviceRuns() {
    return availability() == Availability::writes;
}
// The text stored under the attribute, or nothing (unset, unavailable or unreadable). Neither call
// asks the bus: a caller knows serviceRuns().
std::optional<QString> readString(const QString& path, const QString& attribute);
// The texts of several attributes in one look, in the order asked.
QList<std::optional<QString>> readStrings(const QString& path, const QStringList& attributes);
// Every change in one call to the metadata service.
bool write(const QString& path, const QList<Change>& changes);
// The texts of the attributes in a GIO answer, in the order asked; none where one is unset.
QList<std::optional<QString>> stringsOf(GFileInfo* info, const QStringList& attributes);
// The changes as GIO's set calls take them; the caller owns the result.
GFileInfo* fileInfoFor(const QList<Change>& changes);

} // namespace GioFileMetadata
} // namespace qb
