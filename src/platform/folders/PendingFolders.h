#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FolderChangeFailure.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qb {

class AdvisoryLock;
class WaitBudget;

// Folders whose files a batch has changed and whose icon metadata is still on its way to the
// metadata service. Each stays open and locked until the service has answered, so another writer
// (another copy of the app) never sees a folder whose files name one look and whose metadata names
// another; then its last step runs (older icon files of ours go, or the record of the icon it had).
// A folder whose metadata did not land keeps its older files, since the metadata may still name
// them, and is reported; the batch's journal keeps it for the next start.
class PendingFolders {
public:
    // Runs under the folder's lock once its metadata has landed and it is still at its path; true
    // when the folder was finished.
    using LastStep = std::function<bool(const FolderDescriptor& folder, const AdvisoryLock& lock)>;

    // A folder finished, or why not: unwritten where its last step failed or it left its path
    // before its metadata, which goes by path, landed; unanswered where the service refused it;
    // waiting where it did not answer in time; cutOff where the session bus went away.
    struct Outcome {
        QString path;
        std::optional<FolderChangeFailure> failure;
    };

    explicit PendingFolders(std::shared_ptr<GioMetadataWrites> writes);
    // Waits for what is still on its way (within the service's bound) and finishes it.
    ~PendingFolders();
    PendingFolders(const PendingFolders&) = delete;
    PendingFolders& operator=(const PendingFolders&) = delete;

    // Writes the changes to the folder's metadata and holds the folder until they land. `takeBack`:
    // what puts the metadata at the path back as it was, for when the folder moved away meanwhile.
    void hold(FolderDescriptor folder, std::unique_ptr<AdvisoryLock> lock,
              const QList<GioFileMetadata::Change>& changes, const QList<GioFileMetadata::Change>& takeBack,
              LastStep lastStep);
    // A folder's lock for a change: the one way a batch takes one. Where another writer holds it,
    // every folder `held` keeps is finished first (that writer may be waiting for one of them), and
    // only then is the lock waited for, what `budget` allows (none: the default bound). So no change
    // ever waits for a lock while it keeps one another writer may wait for.
    static std::unique_ptr<AdvisoryLock> lockForChange(PendingFolders* held, const FolderDescriptor& folder,
                                                       WaitBudget* budget);
    // Finishes the folders whose answers have come, after waiting as asked.
    void collect(GioMetadataWrites::Wait wait);
    qsizetype size() const { return m_held.size(); }
    // The outcomes of the folders finished since the last call.
    QList<Outcome> takeOutcomes();

private:
    struct Held;

    std::shared_ptr<GioMetadataWrites> m_writes;
    std::vector<std::unique_ptr<Held>> m_held;
    QList<Outcome> m_outcomes;
};

} // namespace qb
