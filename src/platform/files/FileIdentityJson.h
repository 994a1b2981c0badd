#pragma once

#include "platform/files/FileIdentity.h"

#include <QJsonObject>
#include <optional>

namespace qb::FileIdentityJson {

// Device and inode as decimal text under "device" and "inode": JSON numbers hold only 53 bits
// exactly, and inode numbers may use all 64. The file system's lasting name under "fileSystem",
// where the identity has one; one without it (an earlier version's) is known by its device.
void insert(QJsonObject& object, const FileIdentity& identity);
// None where either is missing or no number.
std::optional<FileIdentity> read(const QJsonObject& object);

} // namespace qb::FileIdentityJson
