#pragma once

#include <QString>
#include <optional>

namespace qb {

// File-manager metadata (the `metadata::` attributes that gvfs keeps per path) of local files.
// Every call is best effort: without a session bus, gvfs's metadata service or GIO's metadata
// namespace it does nothing and says so, without waiting on D-Bus.
namespace GioFileMetadata {

inline const QString customIconKey = QStringLiteral("metadata::custom-icon");
inline const QString customIconNameKey = QStringLiteral("metadata::custom-icon-name");

// True when metadata can be read and written for the local path now.
bool isAvailable(const QString& path);

// The text stored under the attribute, or nothing (unset, unavailable or unreadable).
std::optional<QString> string(const QString& path, const QString& attribute);
bool setString(const QString& path, const QString& attribute, const QString& value);
bool unset(const QString& path, const QString& attribute);

} // namespace GioFileMetadata
} // namespace qb
