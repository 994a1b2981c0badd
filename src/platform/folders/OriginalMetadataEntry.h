#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/folders/OriginalIconRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qb {

// One entry of the account's store of what its folders had before our first icon
// (OriginalMetadataStore): the folder's record, and the folder it was written for. Copies of that
// folder carry the same id: only the folder it was written for changes or drops it; a copy gets an
// entry of its own.
struct OriginalMetadataEntry {
    // Its customIcon and customIconName, and its directoryFile where `keepsDirectoryFile`.
    OriginalIconRecord original;
    // The entry keeps the folder's `.directory` part too (none in `original`: there was none);
    // entries of earlier versions keep the metadata alone.
    bool keepsDirectoryFile = false;
    // The id it is kept under besides the folder's numbers; none in the entries of earlier versions.
    std::optional<QString> id;
    // The folder it was written for; none in the entries of earlier versions.
    std::optional<FileIdentity> folder;
    QString path;

    // True for the folder it was written for: the same file, or, where the numbers were handed out
    // anew (a drive mounted again, a backup put back), the same path.
    bool isFor(const std::optional<FileIdentity>& identity, const QString& folderPath) const;

    QByteArray toJson() const;
    // An empty file keeps nothing; none for anything that is not an entry of ours.
    static std::optional<OriginalMetadataEntry> fromJson(const QByteArray& json);
};

} // namespace qb
