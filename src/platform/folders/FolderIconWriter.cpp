#include "platform/folders/FolderIconWriter.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"
#include "platform/files/FileStatus.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/OwnFileNames.h"
#include "platform/files/RegularFile.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/EarlierLook.h"
#include "platform/folders/FolderChangeSteps.h"
#include "platform/folders/FolderIconFiles.h"
#include "platform/folders/OriginalIconKeeping.h"
#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"
#include "platform/folders/PendingFolders.h"
#include "platform/folders/PngEncoding.h"
#include "platform/folders/ThemeIconFolder.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/FolderStepObserver.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataPrefetch.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <thread>
#include <unistd.h>
#include <variant>

namespace qb::FolderIconWriter {
namespace {

using namespace FolderChangeSteps;
using namespace FolderIconFiles;
using Found = OriginalIconKeeping::FoundRecord;
// A batch waits this long in all for locks other programs hold, and only moments for each after.
constexpr std::chrono::milliseconds kLockWaitsPerBatch = AdvisoryLock::kDefaultBound;
constexpr std::chrono::milliseconds kLockGrace{50};
// How long a file manager is given to move a moved folder's metadata after the folder.
constexpr std::chrono::milliseconds kMoveSettles{200};

// No look of ours, nor anything a look of ours leaves, is in the folder, its metadata or our store.
bool hasNothingOfOurs(const FolderDescriptor& folder, const Found& found, const FolderIconMetadata& metadata,
                      const regular_file::ReadResult& directoryFile) {
    const auto entry = directoryFile.status == regular_file::ReadStatus::read
                           ? DirectoryFileEditor::icon(directoryFile.bytes)
                           : std::nullopt;
    const OwnFolderEntries::Listing files = OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
    return !found.isOwn && !found.kept && !isOurs(metadata, folder) &&
           !(entry && OwnIconValues::isOurIconValue(*entry)) && files.iconFiles.isEmpty() &&
           files.temporaries.isEmpty();
}

// Removes what setIcon() wrote and puts back what was there before. A folder a batch knew only by
// its path loses only what its own `.directory` and metadata name as ours, and its record only with
// them; a pinned one loses every file of ours. Refused by the metadata service, a removal puts
// `.directory` back as it was, and a finish (`finishing`) leaves the folder as it found it.
Result removeIconAs(FolderDescriptor folder, Environment& environment, Proof proof, bool finishing) {
    if (!folder.isOpen()) {
        return notOpen(folder);
    }
    auto start = startChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&start)) {
        return *refusal;
    }
    auto lock = std::move(std::get<std::unique_ptr<AdvisoryLock>>(start));
    const Found found = OriginalIconKeeping::find(folder, environment.originalMetadata);
    if (found.state == Found::State::unreadable) {
        // What it holds is what the folder goes back to: without it, nothing is changed.
        qCWarning(qbPlatform) << "folder icon: left as it is, its record cannot be read:" << folder.path();
        return unwritten();
    }
    const auto metadataNow = metadataForChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&metadataNow)) {
        return *refusal;
    }
    const FolderIconMetadata& metadata = std::get<FolderIconMetadata>(metadataNow);
    const auto directoryBefore = NoFollowFile::readEntryAt(folder.fd(), directoryFileName);
    QStringList named;
    bool namesOurs = isOurs(metadata, folder);
    if (proof == Proof::pathOnly) {
        const QByteArray content =
            directoryBefore.status == regular_file::ReadStatus::read ? directoryBefore.bytes : QByteArray();
        const auto entry = DirectoryFileEditor::icon(content);
        named = namedIconFiles(folder, content, metadata);
        namesOurs = namesOurs || (entry && OwnIconValues::isOurIconValue(*entry));
    }
    // A record another account wrote, or may write, was not read: another's is left alone, ours goes.
    if (found.isFile && !found.isTrusted) {
        qCWarning(qbPlatform) << "folder icon: a record others may write is not followed in" << folder.path();
    }
    // The fixed temporary is ours only where the folder is proven to be the batch's.
    const QString temporary = proof == Proof::pinned ? temporaryFor(*lock) : QString();
    if (proof == Proof::pinned && hasNothingOfOurs(folder, found, metadata, directoryBefore)) {
        return Result{.hadNothingOfOurs = true};
    }
    const auto back =
        EarlierLook::of(found, directoryBefore, environment.metadata && isOurs(metadata, folder));
    if (!clearDirectoryFile(folder, directoryBefore, temporary, back.record)) {
        return failedWriting(folder);
    }
    reach(environment.steps, FolderStepObserver::Step::directoryWritten);
    PendingFolders::Undo undo;
    if (!finishing && directoryBefore.status != regular_file::ReadStatus::unreadable) {
        // Our record and icon files go only once the metadata landed: `.directory` is all to put back.
        const std::optional<QByteArray> before = directoryBefore.status == regular_file::ReadStatus::read
                                                     ? std::optional(directoryBefore.bytes)
                                                     : std::nullopt;
        undo = [before](const FolderDescriptor& opened, const AdvisoryLock& held) {
            return restoreDirectoryFile(opened, temporaryFor(held), before);
        };
    }
    const bool recordIsOurs = found.isOwn && (proof == Proof::pinned || namesOurs);
    const bool forgetsKept = proof == Proof::pinned || namesOurs;
    auto lastStep = [recordIsOurs, forgetsKept, store = environment.originalMetadata, proof,
                     named](const FolderDescriptor& opened, const AdvisoryLock& held) {
        return removeRecordAndIcons(
            opened, proof == Proof::pinned ? ourIconFilesClearingTemporaries(opened, held) : named,
            recordIsOurs, forgetsKept ? std::optional(store) : std::nullopt);
    };
    const Changes changes = environment.metadata ? putBackMetadata(folder, metadata, back.record) : Changes();
    const QString path = folder.path();
    // A folder that moved after its metadata was put back leaves the original values at its old path,
    // which harm nothing there; one that moved before gets them where it is now.
    Result result =
        changeMetadata(std::move(folder), std::move(lock), environment, changes, {}, lastStep, undo, {});
    if (back.shortfall) {
        qCWarning(qbPlatform) << "folder icon: the look it had cannot come back whole:" << path;
        if (result.pending) {
            environment.shortfalls.insert(path, *back.shortfall);
        } else if (result) {
            result.failure = back.shortfall;
        }
    }
    return result;
}

} // namespace

QString iconFilePath(const QString& folderPath) {
    const FolderDescriptor folder(folderPath);
    if (!folder.isOpen()) {
        return {};
    }
    for (const QString& name : OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName).iconFiles) {
        if (isRegularFile(folder, name)) {
            return QDir(folderPath).filePath(name);
        }
    }
    return {};
}

std::optional<EncodedIcon> encode(const QImage& image) {
    if (image.isNull()) {
        return std::nullopt;
    }
    QByteArray png = PngEncoding::encode(image);
    if (png.isEmpty()) {
        return std::nullopt;
    }
    QString name = OwnFileNames::iconFileName(png);
    return EncodedIcon{std::move(png), std::move(name)};
}

Environment Environment::forNoting(FolderStepObserver* steps) {
    Environment environment;
    environment.steps = steps;
    environment.metadataUnreachable = GioFileMetadata::noBusCanReach();
    environment.journalFolder = FolderBatchJournal::defaultFolder();
    return environment;
}

Environment Environment::current(FolderStepObserver* steps) {
    Environment environment = forNoting(steps);
    const GioFileMetadata::Availability availability = GioFileMetadata::availability();
    environment.metadata = availability == GioFileMetadata::Availability::writes;
    environment.metadataUnreachable = availability == GioFileMetadata::Availability::unreachable;
    environment.servicesSilent = availability == GioFileMetadata::Availability::awaitingServices;
    environment.themeIcons = std::make_shared<ThemeIconFolder>(ThemeIconFolder::defaultThemePath(), true);
    environment.originalMetadata = OriginalMetadataStore(OriginalMetadataStore::defaultFolder());
    if (environment.metadata) {
        environment.metadataWrites = std::make_shared<GioMetadataWrites>();
        environment.pending = std::make_shared<PendingFolders>(environment.metadataWrites, steps);
    }
    environment.lockWaits = std::make_shared<WaitBudget>(kLockWaitsPerBatch, kLockGrace);
    return environment;
}

void prepareBatch(Environment& environment, const QStringList& folderPaths) {
    if (!environment.metadata || !environment.metadataWrites || folderPaths.isEmpty()) {
        return;
    }
    if (!environment.metadataWrites->serviceAnswers(folderPaths.first())) {
        qCWarning(qbPlatform) << "folder icon: the metadata service does not answer; no folder is changed";
        return;
    }
    environment.metadataAhead =
        std::make_shared<GioMetadataPrefetch>(folderPaths, iconKeys, *environment.metadataWrites);
    if (environment.metadataWrites->isSilent()) {
        qCWarning(qbPlatform) << "folder icon: the metadata service stopped answering; no folder is changed";
    }
}

QHash<QString, Result> finishMetadataWrites(Environment& environment) {
    QHash<QString, Result> results;
    if (!environment.pending) {
        return results;
    }
    environment.pending->collect(GioMetadataWrites::Wait::all);
    // A folder finished before its parent moved tells again, where it is now. Where folders moved,
    // they are looked at once more a moment later: a file manager's move of their metadata may come
    // after the folder's.
    if (environment.pending->followFinishedFolders()) {
        environment.pending->collect(GioMetadataWrites::Wait::all);
        std::this_thread::sleep_for(kMoveSettles);
        environment.pending->followFinishedFolders();
    }
    environment.pending->collect(GioMetadataWrites::Wait::all);
    for (const PendingFolders::Outcome& outcome : environment.pending->takeOutcomes()) {
        Result result = resultOf(outcome, {});
        // Done, but not as asked: said as it is.
        if (const auto shortfall = environment.shortfalls.constFind(outcome.path);
            result && shortfall != environment.shortfalls.cend()) {
            result.failure = *shortfall;
        }
        results.insert(outcome.path, result);
    }
    environment.shortfalls.clear();
    return results;
}

Result setIcon(const EncodedIcon& icon, FolderDescriptor folder, Environment& environment,
               LeftOvers leftOvers) {
    if (!folder.isOpen()) {
        return notOpen(folder);
    }
    if (icon.pngBytes.isEmpty() || !OwnFileNames::isIconFileName(icon.fileName)) {
        return unwritten();
    }
    auto start = startChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&start)) {
        return *refusal;
    }
    auto lock = std::move(std::get<std::unique_ptr<AdvisoryLock>>(start));
    const QString temporary = temporaryFor(*lock);
    const auto directoryFile = NoFollowFile::readEntryAt(folder.fd(), directoryFileName);
    if (directoryFile.status == regular_file::ReadStatus::unreadable) {
        qCWarning(qbPlatform) << "folder icon: .directory is no regular file or cannot be read in"
                              << folder.path();
        return unwritten();
    }
    const QByteArray& content = directoryFile.bytes;
    const std::optional<QByteArray> original =
        directoryFile.status == regular_file::ReadStatus::read ? std::optional(content) : std::nullopt;
    if (!temporary.isEmpty()) {
        OwnFolderEntries::remove(folder.fd(), {temporary}); // a write of ours that never finished
    }
    const auto metadataNow = metadataForChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&metadataNow)) {
        return *refusal;
    }
    const FolderIconMetadata& metadata = std::get<FolderIconMetadata>(metadataNow);
    QStringList older = namedIconFiles(folder, content, metadata);
    const QString picture = icon.fileName.chopped(4); // every name this picture is given starts so
    if (leftOvers == LeftOvers::lookThrough ||
        std::all_of(older.cbegin(), older.cend(),
                    [&](const QString& named) { return named.startsWith(picture); })) {
        // Nothing of ours but this very picture is named here: left-overs of an earlier version, a
        // killed write, or a change whose metadata came late, can only be found by looking. A folder
        // that shows another look of ours is never listed.
        older = ourIconFilesClearingTemporaries(folder, *lock);
    }
    const auto recordBefore = OriginalIconKeeping::recordOriginal(folder, temporary, original, metadata,
                                                                  environment.originalMetadata);
    if (!recordBefore) {
        const Result failure = failedWriting(folder);
        qCWarning(qbPlatform) << "folder icon: cannot record the icon it had in" << folder.path();
        return failure;
    }
    reach(environment.steps, FolderStepObserver::Step::recordWritten);
    QString name = freshName(folder, icon, metadata);
    auto existing = fileStatus(folder.fd(), name);
    if (existing && existing->st_uid != ::geteuid()) {
        // Another account's file under our name (a folder others write to) is never named: that
        // account could change the picture later. Where it cannot be replaced, a new name does.
        qCWarning(qbPlatform) << "folder icon: another account's file is under our name in" << folder.path();
        name = OwnFileNames::freshIconFileName(icon.pngBytes);
        existing = fileStatus(folder.fd(), name);
    }
    const bool hadPng = existing && S_ISREG(existing->st_mode);
    // Puts the folder back as it was before this change: the record, our new file and, where it was
    // changed, `.directory`; true when `.directory` is as it was.
    const auto putBack = [original, name, hadPng, recordBefore = *recordBefore,
                          store = environment.originalMetadata](const FolderDescriptor& opened,
                                                                const AdvisoryLock& held,
                                                                bool directoryChanged) {
        const QString temporaryNow = temporaryFor(held);
        const bool directoryBack = !directoryChanged || restoreDirectoryFile(opened, temporaryNow, original);
        if (!hadPng) {
            OwnFolderEntries::remove(opened.fd(), {name});
        }
        OriginalIconKeeping::undoRecord(opened, temporaryNow, recordBefore, store);
        return directoryBack;
    };
    const auto entry = writeIconFile(folder, temporary, name, icon.pngBytes, environment);
    if (!entry) {
        const Result failure = failedWriting(folder);
        qCWarning(qbPlatform) << "folder icon: cannot write" << name << "in" << folder.path();
        putBack(folder, *lock, false);
        return failure;
    }
    reach(environment.steps, FolderStepObserver::Step::iconWritten);
    const QByteArray updated = DirectoryFileEditor::setIcon(content, *entry);
    const bool directoryChanged = updated != content;
    if (directoryChanged && !NoFollowFile::replaceAt(folder.fd(), directoryFileName, updated, temporary)) {
        const Result failure = failedWriting(folder);
        qCWarning(qbPlatform) << "folder icon: cannot write .directory in" << folder.path();
        putBack(folder, *lock, false);
        return failure;
    }
    if (directoryChanged) {
        reach(environment.steps, FolderStepObserver::Step::directoryWritten);
    }
    auto undo = [putBack, directoryChanged](const FolderDescriptor& opened, const AdvisoryLock& held) {
        return putBack(opened, held, directoryChanged);
    };
    older.removeAll(name);
    // Older files go once nothing names them: the metadata may name one until the new value lands. A
    // folder that moved meanwhile gets its metadata where it is now.
    const auto lastStep = removingFiles(older);
    const Changes changes = environment.metadata ? metadataNaming(name, metadata) : Changes();
    const bool alreadyShown = hadPng && !directoryChanged && changes.isEmpty();
    Result result = changeMetadata(std::move(folder), std::move(lock), environment, changes,
                                   takeBackTo(metadata), lastStep, undo, name);
    result.alreadyShown = alreadyShown && result;
    return result;
}

Result removeIcon(FolderDescriptor folder, Environment& environment) {
    return removeIconAs(std::move(folder), environment, Proof::pinned, false);
}

Result finishUnfinished(FolderDescriptor folder, Environment& environment, bool wasRemoving, Proof proof) {
    if (const auto cannot = FolderChangeSteps::cannotReachMetadata(environment)) {
        return failed(*cannot);
    }
    if (proof == Proof::pathOnly && folder.isOpen() && !isOwnedByUser(folder)) {
        qCWarning(qbPlatform) << "folder icon: a batch noted only the path of" << folder.path()
                              << "and another account owns the folder there; it is left alone";
        return failed(FolderChangeFailure::replaced);
    }
    if (wasRemoving || !folder.isOpen() || metadataIsSilent(environment)) {
        return removeIconAs(std::move(folder), environment, proof, true);
    }
    auto start = startChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&start)) {
        return *refusal;
    }
    auto lock = std::move(std::get<std::unique_ptr<AdvisoryLock>>(start));
    const auto directoryFile = NoFollowFile::readEntryAt(folder.fd(), directoryFileName);
    const auto entry = directoryFile.status == regular_file::ReadStatus::read
                           ? DirectoryFileEditor::icon(directoryFile.bytes)
                           : std::nullopt;
    const QString shown = entry ? OwnIconValues::iconFileOfEntry(QString::fromUtf8(*entry)) : QString();
    if (shown.isEmpty() || !OwnFileNames::isIconFileName(shown) || !isRegularFile(folder, shown)) {
        lock.reset();
        return removeIconAs(std::move(folder), environment, proof, true);
    }
    const auto metadataNow = metadataForChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&metadataNow)) {
        return *refusal;
    }
    const FolderIconMetadata& metadata = std::get<FolderIconMetadata>(metadataNow);
    // A folder known by its path only loses nothing its own entries do not name as ours.
    QStringList older = proof == Proof::pinned ? ourIconFilesClearingTemporaries(folder, *lock)
                                               : namedIconFiles(folder, directoryFile.bytes, metadata);
    older.removeAll(shown);
    // A folder that cannot hold a link of its theme icon is noted, or the next trim may take it.
    if (environment.themeIcons) {
        const auto inFolder = fileStatus(folder.fd(), shown);
        const auto theme = fileStatus(AT_FDCWD, environment.themeIcons->filePath(shown));
        const auto status = fileStatus(folder.fd(), QStringLiteral("."));
        if (inFolder && theme && status && FileIdentity::of(*inFolder) != FileIdentity::of(*theme)) {
            environment.themeIcons->noteNamedWithoutLink(shown, folder.path(), *status);
        }
    }
    const auto lastStep = removingFiles(older);
    // Another tool's value set since is left to it; the record still has what to put back.
    const Found found = OriginalIconKeeping::find(folder, environment.originalMetadata);
    const bool unsetOrOurs = !metadata.customIcon || isOurs(metadata, folder);
    const bool asRecorded = found.record && metadata.customIcon == found.record->customIcon &&
                            metadata.customIconName == found.record->customIconName;
    const Changes changes =
        environment.metadata && (unsetOrOurs || asRecorded) ? metadataNaming(shown, metadata) : Changes();
    // Refused, it stays as it was found, for a later finish.
    Result result = changeMetadata(std::move(folder), std::move(lock), environment, changes,
                                   takeBackTo(metadata), lastStep, {}, shown);
    result.alreadyShown = changes.isEmpty() && result;
    return result;
}

void removeUnusedThemeIcons(const Environment& environment) {
    if (environment.themeIcons) {
        environment.themeIcons->trim();
    }
}

} // namespace qb::FolderIconWriter
