/*
 * Reads and writes one store entry: an icon record's JSON with the folder's identity, its path and
 * a flag added as further keys of the same object. The record part goes through
 * OriginalIconRecord, so its version check and its strict reading hold here too. In memory the id
 * sits in the entry and not in `original`; toJson joins the two and fromJson parts them again.
 */
#include "platform/folders/OriginalMetadataEntry.h"

#include "platform/files/FileIdentityJson.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qb {
namespace {

const QString kEntryPathKey = QStringLiteral("path");
const QString kKeepsDirectoryFileKey = QStringLiteral("keepsDirectoryFile");

} // namespace

bool OriginalMetadataEntry::isFor(const std::optional<FileIdentity>& identity,
                                  const QString& folderPath) const {
    // Two empty optionals compare equal, so without the first test an entry with no folder would
    // match a caller with no identity; the empty path is kept out likewise.
    return (identity && folder == identity) || (!path.isEmpty() && path == folderPath);
}

QByteArray OriginalMetadataEntry::toJson() const {
    QJsonObject object = OriginalIconRecord{keepsDirectoryFile ? original.directoryFile : std::nullopt,
                                            original.customIcon, original.customIconName, id}
                             .toObject();
    // Written even when there are no bytes: the flag without the bytes says the folder had no
    // `.directory`.
    if (keepsDirectoryFile) {
        object.insert(kKeepsDirectoryFileKey, true);
    }
    if (folder) {
        FileIdentityJson::insert(object, *folder);
    }
    if (!path.isEmpty()) {
        object.insert(kEntryPathKey, path);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<OriginalMetadataEntry> OriginalMetadataEntry::fromJson(const QByteArray& json) {
    if (json.isEmpty()) {
        return OriginalMetadataEntry{};
    }
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const auto record =
        document.isObject() ? OriginalIconRecord::fromObject(document.object()) : std::nullopt;
    if (!record) {
        return std::nullopt;
    }
    OriginalMetadataEntry entry;
    // A missing flag reads as false, and any bytes in the object are then ignored.
    entry.keepsDirectoryFile = document.object().value(kKeepsDirectoryFileKey).toBool();
    entry.original = {entry.keepsDirectoryFile ? record->directoryFile : std::nullopt, record->customIcon,
                      record->customIconName, std::nullopt};
    entry.id = record->id;
    entry.folder = FileIdentityJson::read(document.object());
    entry.path = document.object().value(kEntryPathKey).toString();
    return entry;
}

} // namespace qb
