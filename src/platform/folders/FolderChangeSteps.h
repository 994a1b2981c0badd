#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalIconKeeping.h"
#include "platform/folders/PendingFolders.h"
#include "platform/metadata/GioFileMetadata.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <variant>

namespace qb {

class AdvisoryLock;

// The steps every change of a folder's icon takes around its files: the folder's lock, the metadata
// it starts from, and the metadata written once the files are, with the last step run when it lands.
namespace FolderChangeSteps {

using Changes = QList<GioFileMetadata::Change>;

inline const QStringList iconKeys{GioFileMetadata::customIconKey, GioFileMetadata::customIconNameKey};

FolderIconWriter::Result failed(FolderChangeFailure failure);
inline FolderIconWriter::Result unwritten() {
    return failed(FolderChangeFailure::unwritten);
}
// Why the folder's files could not be written, right after a write failed (errno still its own):
// the drive (or the quota on it) is full, or anything else.
FolderIconWriter::Result failedWriting(const FolderDescriptor& folder);
// Why an unopened folder cannot be changed.
FolderIconWriter::Result notOpen(const FolderDescriptor& folder);
// Why nothing can reach the metadata service in this environment (no session bus does, or gvfs's
// main daemon has not answered yet); none where something may.
std::optional<FolderChangeFailure> cannotReachMetadata(const FolderIconWriter::Environment& environment);
bool metadataIsSilent(const FolderIconWriter::Environment& environment);
// Why a change cannot go on once the service is silent: it stopped answering, or the bus went away.
FolderIconWriter::Result silenceFailure(const FolderIconWriter::Environment& environment);
void finishPending(FolderIconWriter::Environment& environment, GioMetadataWrites::Wait wait);
std::unique_ptr<AdvisoryLock> lockFolder(const FolderDescriptor& folder,
                                         FolderIconWriter::Environment& environment);
// The folder's lock for a change, or why the change cannot start: nothing reaches the metadata
// service (cannotReachMetadata()), it gave up earlier, another writer holds the folder past the wait,
// or a newer batch of another copy names it (Environment::journal).
std::variant<std::unique_ptr<AdvisoryLock>, FolderIconWriter::Result>
startChange(const FolderDescriptor& folder, FolderIconWriter::Environment& environment);
// The metadata a change starts from, or why it cannot go on: the service stopped answering, or the
// folder left its path.
std::variant<FolderIconMetadata, FolderIconWriter::Result>
metadataForChange(const FolderDescriptor& folder, const FolderIconWriter::Environment& environment);
// The metadata as it was read, to put back at a path the folder left before ours landed there.
Changes takeBackTo(const FolderIconMetadata& metadata);
// The metadata that puts back what the record holds, where ours is set now; none elsewhere.
Changes putBackMetadata(const FolderDescriptor& folder, const FolderIconMetadata& metadata,
                        const std::optional<OriginalIconRecord>& record);
// Each change costs the metadata service a journal entry: only what differs is written.
Changes metadataNaming(const QString& name, const FolderIconMetadata& metadata);
// What a held folder's outcome says of its change.
FolderIconWriter::Result resultOf(const PendingFolders::Outcome& outcome, const QString& iconFileName);
// Writes the metadata, and runs `lastStep` under the folder's lock once it has landed: later, where
// the batch holds folders until then, else before returning. Without changes it runs at once. Where
// the service refuses the metadata, `undo` puts the folder back as it was (none: left as it is).
FolderIconWriter::Result changeMetadata(FolderDescriptor folder, std::unique_ptr<AdvisoryLock> lock,
                                        FolderIconWriter::Environment& environment, const Changes& changes,
                                        const Changes& takeBack, PendingFolders::LastStep lastStep,
                                        PendingFolders::Undo undo, const QString& iconFileName);

} // namespace FolderChangeSteps
} // namespace qb
