#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/files/RegularFile.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalIconKeeping.h"
#include "platform/folders/PendingFolders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qb {

class AdvisoryLock;

// What a change of ours writes into a folder and takes out of it again: our icon files, `.directory`
// and the record of what the folder had, each through the opened folder.
namespace FolderIconFiles {

inline const QString directoryFileName = QStringLiteral(".directory");

// The metadata names a picture of ours in this folder.
bool isOurs(const FolderIconMetadata& metadata, const FolderDescriptor& folder);
bool isRegularFile(const FolderDescriptor& folder, const QString& name);
// Our icon files are never folders; a broken symlink under our name is a left-over too.
bool isIconFile(const FolderDescriptor& folder, const QString& name);
bool isOwnedByUser(const FolderDescriptor& folder);

// Writes in a folder whose lock we hold go through its one fixed temporary, found again by name.
QString temporaryFor(const AdvisoryLock& lock);
// Our icon files in the folder, found by looking. Temporaries of ours go on the way, where the lock
// is ours: a write of ours that never finished.
QStringList ourIconFilesClearingTemporaries(const FolderDescriptor& folder, const AdvisoryLock& lock);
// The last step of a change that shows another picture: the files of earlier ones go. One left
// behind is removed with a later change.
PendingFolders::LastStep removingFiles(const QStringList& names);

// The name the picture gets in the folder: one never used at its path before where the metadata
// names a file of ours that is gone (file managers keep a failed load by path).
QString freshName(const FolderDescriptor& folder, const FolderIconWriter::EncodedIcon& icon,
                  const FolderIconMetadata& metadata);
// Our icon files that `.directory` and the metadata name and that are there: what a new icon
// replaces, found without listing the folder.
QStringList namedIconFiles(const FolderDescriptor& folder, const QByteArray& directoryFile,
                           const FolderIconMetadata& metadata);
// Puts the PNG into the folder, sharing the theme icon's file where it can. The `.directory`
// entry that names it is the result.
std::optional<QByteArray> writeIconFile(const FolderDescriptor& folder, const QString& temporary,
                                        const QString& name, QByteArrayView png,
                                        const FolderIconWriter::Environment& environment);
// Puts `.directory` back as it was before a change: absent or with its old bytes; false when it
// could not be written.
bool restoreDirectoryFile(const FolderDescriptor& folder, const QString& temporary,
                          const std::optional<QByteArray>& original);
// What `.directory` holds with our entry undone (none: the file is to go), giving back what `record`
// keeps of it; as it is where it holds no entry of ours.
std::optional<QByteArray> withoutOurEntry(const QByteArray& content,
                                          const std::optional<OriginalIconRecord>& record);
// True when `.directory` (`file`, as read under the folder's lock) holds no entry of ours afterwards.
bool clearDirectoryFile(const FolderDescriptor& folder, const regular_file::ReadResult& file,
                        const QString& temporary, const std::optional<OriginalIconRecord>& record);
// The last step of a removal: our record and icon files go. The entry kept in the store goes
// first, where the folder is ours, while the record names it; one left behind changes nothing.
bool removeRecordAndIcons(const FolderDescriptor& folder, const QStringList& iconFiles, bool recordIsOurs,
                          const std::optional<OriginalMetadataStore>& keptOriginal);

} // namespace FolderIconFiles
} // namespace qb
