/*
 * Writes a file identity into a JSON object and reads it back, both numbers going through one
 * parser that tells a stored 0 from a missing value.
 */
#include "platform/files/FileIdentityJson.h"

namespace qb::FileIdentityJson {
namespace {

const QString kDeviceKey = QStringLiteral("device");
const QString kInodeKey = QStringLiteral("inode");
const QString kFileSystemKey = QStringLiteral("fileSystem");

std::optional<quint64> number(const QJsonObject& object, const QString& key) {
    bool ok = false;
    // A missing key or a bare JSON number becomes an empty string here, which fails to parse like
    // any other bad text.
    const quint64 value = object.value(key).toString().toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

void insert(QJsonObject& object, const FileIdentity& identity) {
    object.insert(kDeviceKey, QString::number(quint64(identity.device)));
    object.insert(kInodeKey, QString::number(quint64(identity.inode)));
    if (!identity.fileSystem.isEmpty()) {
        object.insert(kFileSystemKey, QString::fromUtf8(identity.fileSystem));
    }
}

std::optional<FileIdentity> read(const QJsonObject& object) {
    const auto device = number(object, kDeviceKey);
    const auto inode = number(object, kInodeKey);
    if (!device || !inode) {
        return std::nullopt;
    }
    // A missing name reads as empty, not as a failure, and the identity then compares by device
    // number.
    return FileIdentity{dev_t(*device), ino_t(*inode), object.value(kFileSystemKey).toString().toUtf8()};
}

} // namespace qb::FileIdentityJson
