#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace qb {

// File-manager metadata (the `metadata::` attributes that gvfs keeps per path) of local files.
// Every call is best effort: without a session bus, gvfs's metadata service or GIO's metadata
// namespace it does nothing and says so, without waiting on D-Bus.
namespace GioFileMetadata {

inline const QString customIconKey = QStringLiteral("metadata::custom-icon");
inline const QString customIconNameKey = QStringLiteral("metadata::custom-icon-name");

// One attribute to write: a text, or nothing to remove the attribute.
using Change = std::pair<QString, std::optional<QString>>;

// True when metadata can be written for local files in this process now. Asks the bus, so a batch
// asks once and passes the answer on.
bool serviceRuns();
// True when metadata can be read and written for the local path now.
bool isAvailable(const QString& path);

// The text stored under the attribute, or nothing (unset, unavailable or unreadable).
std::optional<QString> string(const QString& path, const QString& attribute);
bool setString(const QString& path, const QString& attribute, const QString& value);
bool unset(const QString& path, const QString& attribute);

// The same without asking the bus first, for a caller that knows serviceRuns().
std::optional<QString> readString(const QString& path, const QString& attribute);
// Every change in one call to the metadata service.
bool write(const QString& path, const QList<Change>& changes);

} // namespace GioFileMetadata
} // namespace qb
