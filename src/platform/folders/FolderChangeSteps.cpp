/*
 * Carries one folder's icon change from the checks before its files are touched to the metadata
 * written after them. A change begins with startChange(), reads what the folder shows with
 * metadataForChange(), and ends in changeMetadata(), which takes over both the folder's descriptor
 * and its lock. In between, metadataNaming() or putBackMetadata() works out which keys to write,
 * and takeBackTo() keeps the values read. A step that cannot go on hands back a Result with its
 * failure, for the caller to return as it is. The Environment shared by a batch decides whether
 * the metadata is waited for here or left to its pending folders.
 */
#include "platform/folders/FolderChangeSteps.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"
#include "platform/files/PathWatch.h"
#include "platform/folders/FolderIconFiles.h"
#include "platform/folders/PendingFolders.h"
#include "platform/folders/WriteFailures.h"
#include "platform/journal/FolderStepObserver.h"
#include "platform/metadata/GioMetadataPrefetch.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <cerrno>

namespace qb::FolderChangeSteps {

using FolderIconFiles::isOurs;
using FolderIconWriter::Environment;
using FolderIconWriter::Result;

namespace {

// Folders held locked while their metadata is on its way: past this many, the batch waits for the
// answers of the writes already sent. Each holds a descriptor.
constexpr qsizetype kHeldFolders = 3 * GioMetadataWrites::kSentTogether;

// The folder's icon metadata; nothing read where gvfs is not there or the service did not answer.
// None when the folder left its path: metadata is kept by path, so it could be neither told nor
// written.
std::optional<FolderIconMetadata> currentMetadata(const FolderDescriptor& folder,
                                                  const Environment& environment) {
    // Nothing read is no failure: the change goes on, and metadataNaming() then lists both keys,
    // having no values to compare with.
    if (!environment.metadata || !environment.metadataWrites) {
        return FolderIconMetadata{};
    }
    if (!folder.isStillAtPath()) {
        qCWarning(qbPlatform) << "folder icon: the folder left its path:" << folder.path();
        return std::nullopt;
    }
    // Values fetched ahead are asked for by path and descriptor together; where there are none for
    // this folder, it is read now.
    if (environment.metadataAhead) {
        if (const auto values = environment.metadataAhead->take(folder.path(), folder.fd())) {
            return FolderIconMetadata{true, values->at(0), values->at(1)};
        }
    }
    environment.metadataWrites->settle(folder.path());
    // GIO looks the path up itself: what it read is the folder's only where the path led there all along.
    PathWatch watch(folder, folder.path());
    // The answer follows the order of iconKeys: at(0) is the custom icon, at(1) the custom icon
    // name.
    const auto values = environment.metadataWrites->read(folder.path(), iconKeys);
    // Values that did arrive are dropped too, since they may belong to another folder that stood
    // at the path meanwhile.
    if (!watch.ledThereThroughout(folder)) {
        qCWarning(qbPlatform) << "folder icon: the folder left its path while its metadata was read:"
                              << folder.path();
        return std::nullopt;
    }
    return values ? FolderIconMetadata{true, values->at(0), values->at(1)} : FolderIconMetadata{};
}

} // namespace

Result failed(FolderChangeFailure failure) {
    return Result{.failure = failure};
}

Result failedWriting(const FolderDescriptor& folder) {
    return failed(WriteFailures::ofFolder(folder.fd(), errno));
}

// Only a replaced folder is told apart; whatever else kept it from opening counts as unwritten.
Result notOpen(const FolderDescriptor& folder) {
    return failed(folder.opening() == FolderDescriptor::Opening::replaced ? FolderChangeFailure::replaced
                                                                          : FolderChangeFailure::unwritten);
}

// Where both flags are set, the missing session bus is the reason given.
std::optional<FolderChangeFailure> cannotReachMetadata(const Environment& environment) {
    if (environment.metadataUnreachable) {
        return FolderChangeFailure::unreachable;
    }
    if (environment.servicesSilent) {
        return FolderChangeFailure::servicesSilent;
    }
    return std::nullopt;
}

bool metadataIsSilent(const Environment& environment) {
    return environment.metadata && environment.metadataWrites && environment.metadataWrites->isSilent();
}

// Call it only after metadataIsSilent() said true: metadataWrites is used here without a check for
// null.
Result silenceFailure(const Environment& environment) {
    return failed(environment.metadataWrites->busIsGone() ? FolderChangeFailure::unreachable
                                                          : FolderChangeFailure::unanswered);
}

void finishPending(Environment& environment, GioMetadataWrites::Wait wait) {
    if (environment.pending) {
        environment.pending->collect(wait);
    }
}

std::unique_ptr<AdvisoryLock> lockFolder(const FolderDescriptor& folder, Environment& environment) {
    return PendingFolders::lockForChange(environment.pending.get(), folder, environment.lockWaits.get());
}

// The checks that need no lock come first, so a change that cannot reach the service never waits
// for another writer. Only a busy lock stops the change: one in another state is returned as well,
// so ask isHeld() before relying on it. A folder without an identity is not looked up among newer
// batches.
std::variant<std::unique_ptr<AdvisoryLock>, Result> startChange(const FolderDescriptor& folder,
                                                                Environment& environment) {
    if (const auto cannot = cannotReachMetadata(environment)) {
        return failed(*cannot);
    }
    if (metadataIsSilent(environment)) {
        return silenceFailure(environment);
    }
    auto lock = lockFolder(folder, environment);
    if (lock->state() == AdvisoryLock::State::busy) {
        qCWarning(qbPlatform) << "folder icon: another writer holds the folder" << folder.path();
        return failed(FolderChangeFailure::busy);
    }
    // Asked with the folder locked: a newer batch noted since writes it after this change.
    if (environment.journal && folder.identity() &&
        environment.journal->isNamedByNewerElsewhere({folder.path(), folder.identity()})) {
        qCInfo(qbPlatform) << "folder icon: a newer batch of another copy names" << folder.path()
                           << "; it is left to that one";
        return failed(FolderChangeFailure::takenOver);
    }
    return lock;
}

std::variant<FolderIconMetadata, Result> metadataForChange(const FolderDescriptor& folder,
                                                           const Environment& environment) {
    const auto metadata = currentMetadata(folder, environment);
    // Asked after the read, which may be what found the service silent. An unanswered read looks
    // just like an environment without metadata, so without this check the change would go on as
    // if there were nothing to read.
    if (metadataIsSilent(environment)) {
        return silenceFailure(environment);
    }
    if (!metadata) {
        return failed(FolderChangeFailure::replaced);
    }
    return *metadata;
}

// Both keys are listed even where the folder had no value, so that ours is taken off again and not
// just left unmentioned.
Changes takeBackTo(const FolderIconMetadata& metadata) {
    return {{GioFileMetadata::customIconKey, metadata.customIcon},
            {GioFileMetadata::customIconNameKey, metadata.customIconName}};
}

Result resultOf(const PendingFolders::Outcome& outcome, const QString& iconFileName) {
    return Result{.failure = outcome.failure,
                  .iconFileName = outcome.failure ? QString() : iconFileName,
                  .movedTo = outcome.movedTo,
                  .unfinished = outcome.unfinished};
}

Result changeMetadata(FolderDescriptor folder, std::unique_ptr<AdvisoryLock> lock, Environment& environment,
                      const Changes& changes, const Changes& takeBack, PendingFolders::LastStep lastStep,
                      PendingFolders::Undo undo, const QString& iconFileName) {
    // Nothing to send, so nothing to wait for: the lock is still held here while the last step
    // runs, and `takeBack` and `undo` go unused.
    if (changes.isEmpty()) {
        const bool finished = lastStep(folder, *lock);
        reach(environment.steps, FolderStepObserver::Step::filesTidied);
        return finished ? Result{.iconFileName = iconFileName} : unwritten();
    }
    if (!environment.metadataWrites) {
        return failed(FolderChangeFailure::unanswered);
    }
    // Outside a batch, a holder for this one folder waits for its answer, so the first outcome is
    // the folder's own.
    if (!environment.pending) {
        PendingFolders alone(environment.metadataWrites, environment.steps);
        alone.hold(std::move(folder), std::move(lock), changes, takeBack, std::move(lastStep),
                   std::move(undo));
        alone.collect(GioMetadataWrites::Wait::all);
        const QList<PendingFolders::Outcome> outcomes = alone.takeOutcomes();
        return outcomes.isEmpty() ? unwritten() : resultOf(outcomes.first(), iconFileName);
    }
    // From here the pending folders own the descriptor and the lock; neither may be used below.
    environment.pending->hold(std::move(folder), std::move(lock), changes, takeBack, std::move(lastStep),
                              std::move(undo));
    // Each new folder also gathers the answers already in, without waiting. Only when more than
    // kHeldFolders are still held does the batch wait, which bounds its open descriptors.
    finishPending(environment, GioMetadataWrites::Wait::no);
    if (environment.pending->size() > kHeldFolders) {
        finishPending(environment, GioMetadataWrites::Wait::sent);
    }
    // Not the final word: the folder's outcome may still be a failure, and resultOf() makes the
    // Result of it.
    return Result{.iconFileName = iconFileName, .pending = true};
}

Changes putBackMetadata(const FolderDescriptor& folder, const FolderIconMetadata& metadata,
                        const std::optional<OriginalIconRecord>& record) {
    if (!isOurs(metadata, folder)) {
        return {};
    }
    // One recorded value is enough to write both keys: with a recorded name but no recorded icon,
    // the icon key is cleared and the name set.
    if (record && (record->customIcon || record->customIconName)) {
        return Changes{{GioFileMetadata::customIconKey, record->customIcon},
                       {GioFileMetadata::customIconNameKey, record->customIconName}};
    }
    // With no earlier value known, only the icon key is cleared; a custom icon name on the folder
    // stays as it is.
    return Changes{{GioFileMetadata::customIconKey, std::nullopt}};
}

// For example, a folder read with `name` as its icon and no icon name gives an empty list, and
// changeMetadata() then runs the last step at once; had it an icon name too, the list would hold
// just the change clearing that.
Changes metadataNaming(const QString& name, const FolderIconMetadata& metadata) {
    Changes changes;
    if (!metadata.read || metadata.customIcon != name) {
        changes.append({GioFileMetadata::customIconKey, name});
    }
    if (!metadata.read || metadata.customIconName) {
        changes.append({GioFileMetadata::customIconNameKey, std::nullopt});
    }
    return changes;
}

} // namespace qb::FolderChangeSteps
