#include "platform/folders/FolderIconWriter.h"

#include "platform/PlatformLogging.h"
#include "platform/files/AdvisoryLock.h"
#include "platform/files/FileStatus.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/RegularFile.h"
#include "platform/files/WaitBudget.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/OriginalIconKeeping.h"
#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OwnFileNames.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"
#include "platform/folders/PendingFolders.h"
#include "platform/folders/PngEncoding.h"
#include "platform/folders/ThemeIconFolder.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataPrefetch.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <unistd.h>
#include <variant>

namespace qb::FolderIconWriter {
namespace {

using Found = OriginalIconKeeping::FoundRecord;
using Changes = QList<GioFileMetadata::Change>;

const QString kDirectoryFileName = QStringLiteral(".directory");
const Result kUnwritten{FolderChangeFailure::unwritten, {}};
const QStringList kIconKeys{GioFileMetadata::customIconKey, GioFileMetadata::customIconNameKey};
// Folders held locked while their metadata is on its way: past this many, the batch waits for the
// answers of the writes already sent. Each holds a descriptor.
constexpr qsizetype kHeldFolders = 3 * GioMetadataWrites::kSentTogether;
// A batch waits this long in all for locks other programs hold, and only moments for each after.
constexpr std::chrono::milliseconds kLockWaitsPerBatch = AdvisoryLock::kDefaultBound;
constexpr std::chrono::milliseconds kLockGrace{50};

bool isRegularFile(const FolderDescriptor& folder, const QString& name) {
    const auto status = fileStatus(folder.fd(), name);
    return status && S_ISREG(status->st_mode);
}

// Our icon files are never folders; a broken symlink under our name is a left-over too.
bool isIconFile(const FolderDescriptor& folder, const QString& name) {
    const auto status = fileStatus(folder.fd(), name);
    return status && !S_ISDIR(status->st_mode);
}

// Writes in a folder whose lock we hold go through its one fixed temporary, found again by name.
QString temporaryFor(const AdvisoryLock& lock) {
    return lock.isHeld() ? OwnFileNames::lockedTemporaryName : QString();
}

// Our icon files in the folder, found by looking. Temporaries of ours go on the way, where the lock
// is ours: a write of ours that never finished.
QStringList ourIconFilesClearingTemporaries(const FolderDescriptor& folder, const AdvisoryLock& lock) {
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
    if (lock.isHeld()) {
        OwnFolderEntries::remove(folder.fd(), ours.temporaries);
    }
    return ours.iconFiles;
}

// The last step of a change that shows another picture: the files of earlier ones go. One left
// behind is removed with a later change.
PendingFolders::LastStep removingFiles(const QStringList& names) {
    return [names](const FolderDescriptor& opened, const AdvisoryLock&) {
        OwnFolderEntries::remove(opened.fd(), names);
        return true;
    };
}

Result failed(FolderChangeFailure failure) {
    return {failure, {}};
}

Result notOpen(const FolderDescriptor& folder) {
    return failed(folder.opening() == FolderDescriptor::Opening::replaced ? FolderChangeFailure::replaced
                                                                          : FolderChangeFailure::unwritten);
}

bool metadataIsSilent(const Environment& environment) {
    return environment.metadata && environment.metadataWrites && environment.metadataWrites->isSilent();
}

// Why a change cannot go on once the service is silent: it stopped answering, or the bus went away.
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

// The folder's lock for a change, or why the change cannot start: no session bus reaches the
// metadata service, it gave up earlier, or another writer holds the folder past the wait.
std::variant<std::unique_ptr<AdvisoryLock>, Result> startChange(const FolderDescriptor& folder,
                                                                Environment& environment) {
    if (environment.metadataUnreachable) {
        return failed(FolderChangeFailure::unreachable);
    }
    if (metadataIsSilent(environment)) {
        return silenceFailure(environment);
    }
    auto lock = lockFolder(folder, environment);
    if (lock->state() == AdvisoryLock::State::busy) {
        qCWarning(qbPlatform) << "folder icon: another writer holds the folder" << folder.path();
        return failed(FolderChangeFailure::busy);
    }
    return lock;
}

// The folder's icon metadata; nothing read where gvfs is not there or the service did not answer.
// None when the folder left its path: metadata is kept by path, so it could be neither told nor
// written.
std::optional<FolderIconMetadata> currentMetadata(const FolderDescriptor& folder,
                                                  const Environment& environment) {
    if (!environment.metadata || !environment.metadataWrites) {
        return FolderIconMetadata{};
    }
    if (!folder.isStillAtPath()) {
        qCWarning(qbPlatform) << "folder icon: the folder left its path:" << folder.path();
        return std::nullopt;
    }
    if (environment.metadataAhead) {
        if (const auto values = environment.metadataAhead->take(folder.path(), folder.fd())) {
            return FolderIconMetadata{true, values->at(0), values->at(1)};
        }
    }
    environment.metadataWrites->settle(folder.path());
    const auto values = environment.metadataWrites->read(folder.path(), kIconKeys);
    // GIO looks the path up itself: what it read is the folder's only while the path still leads there.
    if (!folder.isStillAtPath()) {
        qCWarning(qbPlatform) << "folder icon: the folder left its path while its metadata was read:"
                              << folder.path();
        return std::nullopt;
    }
    return values ? FolderIconMetadata{true, values->at(0), values->at(1)} : FolderIconMetadata{};
}

// The metadata a change starts from, or why it cannot go on: the service stopped answering, or the
// folder left its path.
std::variant<FolderIconMetadata, Result> metadataForChange(const FolderDescriptor& folder,
                                                           const Environment& environment) {
    const auto metadata = currentMetadata(folder, environment);
    if (metadataIsSilent(environment)) {
        return silenceFailure(environment);
    }
    if (!metadata) {
        return failed(FolderChangeFailure::replaced);
    }
    return *metadata;
}

bool isOurs(const FolderIconMetadata& metadata, const FolderDescriptor& folder) {
    return metadata.customIcon && OwnIconValues::isOurMetadataValue(*metadata.customIcon, folder.path());
}

// The metadata as it was read, to put back at a path the folder left before ours landed there.
Changes takeBackTo(const FolderIconMetadata& metadata) {
    return {{GioFileMetadata::customIconKey, metadata.customIcon},
            {GioFileMetadata::customIconNameKey, metadata.customIconName}};
}

// Writes the metadata, and runs `lastStep` under the folder's lock once it has landed: later, where
// the batch holds folders until then, else before returning. Without changes it runs at once.
Result changeMetadata(FolderDescriptor folder, std::unique_ptr<AdvisoryLock> lock, Environment& environment,
                      const Changes& changes, const Changes& takeBack, PendingFolders::LastStep lastStep,
                      const QString& iconFileName) {
    if (changes.isEmpty()) {
        return lastStep(folder, *lock) ? Result{std::nullopt, iconFileName} : kUnwritten;
    }
    if (environment.pending) {
        environment.pending->hold(std::move(folder), std::move(lock), changes, takeBack, std::move(lastStep));
        finishPending(environment, GioMetadataWrites::Wait::no);
        if (environment.pending->size() > kHeldFolders) {
            finishPending(environment, GioMetadataWrites::Wait::sent);
        }
        return {std::nullopt, iconFileName, true};
    }
    if (!environment.metadataWrites) {
        return failed(FolderChangeFailure::unanswered);
    }
    environment.metadataWrites->write(folder, changes);
    if (!environment.metadataWrites->finish().isEmpty()) {
        return failed(FolderChangeFailure::unanswered);
    }
    return lastStep(folder, *lock) ? Result{std::nullopt, iconFileName} : kUnwritten;
}

// GNOME Files keeps a picture it failed to load, by path, for as long as it runs. A folder deleted
// and made anew keeps its path's metadata, which names our file before the file is there again; a
// name that was ever used at that path may stay blank, so the picture gets a name never used before.
// The same picture on the folder again keeps the name it shows under.
QString freshName(const FolderDescriptor& folder, const EncodedIcon& icon,
                  const FolderIconMetadata& metadata) {
    if (!metadata.customIcon || !OwnFileNames::isIconFileName(*metadata.customIcon)) {
        return icon.fileName;
    }
    if (!isIconFile(folder, *metadata.customIcon)) {
        return OwnFileNames::freshIconFileName(icon.pngBytes);
    }
    const bool samePicture = metadata.customIcon->startsWith(icon.fileName.chopped(4));
    return samePicture ? *metadata.customIcon : icon.fileName;
}

// Our icon files that `.directory` and the metadata name and that are there: what a new icon
// replaces, found without listing the folder.
QStringList namedIconFiles(const FolderDescriptor& folder, const QByteArray& directoryFile,
                           const FolderIconMetadata& metadata) {
    QStringList names;
    if (const auto entry = DirectoryFileEditor::icon(directoryFile)) {
        names << OwnIconValues::iconFileOfEntry(QString::fromUtf8(*entry));
    }
    if (isOurs(metadata, folder)) {
        const QUrl url(*metadata.customIcon);
        names << QFileInfo(url.isLocalFile() ? url.toLocalFile() : *metadata.customIcon).fileName();
    }
    names.removeDuplicates();
    names.removeAll(QString());
    names.removeIf([&](const QString& name) { return !isIconFile(folder, name); });
    return names;
}

// Inside the home folder, which only its owner looks into: there the theme icon named by path shows
// in every case (a file manager started before the theme folder existed, an out-of-date icon cache).
// Elsewhere other accounts and computers see the folder too, and the owner's private theme folder
// is out of their reach: `./<name>`, which Dolphin reads relative to the folder for everyone and
// PCManFM-Qt looks up as the owner's theme icon of that name.
bool isInOwnHome(const QString& folderPath) {
    // Resolved once per home, not for every folder of a batch.
    thread_local QString homePath;
    thread_local QString home;
    if (homePath != QDir::homePath() || home.isEmpty()) {
        homePath = QDir::homePath();
        home = QFileInfo(homePath).canonicalFilePath();
    }
    return !home.isEmpty() && home != QLatin1String("/") && folderPath.startsWith(home + QLatin1Char('/'));
}

// Puts the PNG into the folder, sharing the theme icon's file where it can. The `.directory`
// entry that names it is the result.
std::optional<QByteArray> writeIconFile(const FolderDescriptor& folder, const QString& temporary,
                                        const QString& name, QByteArrayView png,
                                        const Environment& environment) {
    using Placement = ThemeIconFolder::Placement;
    const Placement placement =
        environment.themeIcons
            ? environment.themeIcons->place(folder.fd(), folder.path(), name, png, temporary)
            : Placement::failed;
    if (placement != Placement::shared && !NoFollowFile::isOwnFileWith(folder.fd(), name, png) &&
        !NoFollowFile::replaceAt(folder.fd(), name, png, temporary)) {
        return std::nullopt;
    }
    if (placement != Placement::failed && isInOwnHome(folder.path())) {
        return environment.themeIcons->filePath(name).toUtf8();
    }
    return "./" + name.toUtf8();
}

// Puts `.directory` back as it was before setIcon() changed it: absent or with its old bytes.
void restoreDirectoryFile(const FolderDescriptor& folder, const QString& temporary,
                          const std::optional<QByteArray>& original) {
    if (!original) {
        OwnFolderEntries::remove(folder.fd(), {kDirectoryFileName});
    } else {
        NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, *original, temporary);
    }
}

// Without a record of the file before, the line we once wrote into an empty group is ours only above
// an entry of the versions that kept no record.
bool marksAnEarlierVersionsEntry(QByteArrayView value) {
    return OwnFileNames::isEarlierThemeName(QString::fromUtf8(value));
}

// True when `.directory` holds no entry of ours afterwards.
bool clearDirectoryFile(const FolderDescriptor& folder, const QString& temporary,
                        const std::optional<OriginalIconRecord>& record) {
    const auto file = NoFollowFile::readEntryAt(folder.fd(), kDirectoryFileName);
    if (file.status == regular_file::ReadStatus::absent) {
        return true;
    }
    if (file.status == regular_file::ReadStatus::unreadable) {
        return !file.isRegular; // we never write through a symlink, so nothing in it is ours
    }
    const QByteArray& content = file.bytes;
    const auto restored =
        record
            ? DirectoryFileEditor::restoreIcon(content, OwnIconValues::isOurIconValue, record->directoryFile)
            : DirectoryFileEditor::restoreIcon(content, OwnIconValues::isOurIconValue, std::nullopt,
                                               marksAnEarlierVersionsEntry);
    if (!restored) {
        return OwnFolderEntries::remove(folder.fd(), {kDirectoryFileName});
    }
    return *restored == content ||
           NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, *restored, temporary);
}

// The last step of a removal: our record and icon files go. The metadata part kept in the store
// goes first, where the folder is ours, while the record names it; one left behind changes nothing.
bool removeRecordAndIcons(const FolderDescriptor& folder, const QStringList& iconFiles, bool recordIsOurs,
                          const std::optional<OriginalMetadataStore>& keptMetadata) {
    if (keptMetadata) {
        OriginalIconKeeping::forgetMetadata(folder, *keptMetadata);
    }
    const bool recordRemoved =
        !recordIsOurs || OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName});
    return OwnFolderEntries::remove(folder.fd(), iconFiles) && recordRemoved;
}

bool isOwnedByUser(const FolderDescriptor& folder) {
    const auto status = fileStatus(folder.fd(), QStringLiteral("."));
    return status && status->st_uid == ::geteuid();
}

// The metadata that puts back what the record holds, where ours is set now; none elsewhere.
Changes putBackMetadata(const FolderDescriptor& folder, const FolderIconMetadata& metadata,
                        const std::optional<OriginalIconRecord>& record) {
    if (!isOurs(metadata, folder)) {
        return {};
    }
    if (record && (record->customIcon || record->customIconName)) {
        return Changes{{GioFileMetadata::customIconKey, record->customIcon},
                       {GioFileMetadata::customIconNameKey, record->customIconName}};
    }
    return Changes{{GioFileMetadata::customIconKey, std::nullopt}};
}

// Each change costs the metadata service a journal entry: only what differs is written.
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

// Removes what setIcon() wrote and puts back what was there before. A folder a batch knew only by
// its path loses only what its own `.directory` and metadata name as ours, and its record only with
// them; a pinned one loses every file of ours.
Result removeIconAs(FolderDescriptor folder, Environment& environment, Proof proof) {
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
        return kUnwritten;
    }
    const auto metadataNow = metadataForChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&metadataNow)) {
        return *refusal;
    }
    const FolderIconMetadata& metadata = std::get<FolderIconMetadata>(metadataNow);
    QStringList named;
    bool namesOurs = isOurs(metadata, folder);
    if (proof == Proof::pathOnly) {
        const auto directoryFile = NoFollowFile::readEntryAt(folder.fd(), kDirectoryFileName);
        const QByteArray content =
            directoryFile.status == regular_file::ReadStatus::read ? directoryFile.bytes : QByteArray();
        const auto entry = DirectoryFileEditor::icon(content);
        named = namedIconFiles(folder, content, metadata);
        namesOurs = namesOurs || (entry && OwnIconValues::isOurIconValue(*entry));
    }
    // The fixed temporary is ours only where the folder is proven to be the batch's.
    const QString temporary = proof == Proof::pinned ? temporaryFor(*lock) : QString();
    if (!clearDirectoryFile(folder, temporary, found.record)) {
        return kUnwritten;
    }
    const bool recordIsOurs = found.isFile && (proof == Proof::pinned || namesOurs);
    const auto keptMetadata =
        proof == Proof::pinned || namesOurs ? std::optional(environment.originalMetadata) : std::nullopt;
    auto lastStep = [recordIsOurs, keptMetadata, proof, named](const FolderDescriptor& opened,
                                                               const AdvisoryLock& held) {
        return removeRecordAndIcons(
            opened, proof == Proof::pinned ? ourIconFilesClearingTemporaries(opened, held) : named,
            recordIsOurs, keptMetadata);
    };
    const Changes changes =
        environment.metadata ? putBackMetadata(folder, metadata, found.record) : Changes();
    // A folder that moved before its metadata was put back leaves the original values at its old
    // path, which harm nothing there.
    return changeMetadata(std::move(folder), std::move(lock), environment, changes, {}, lastStep, {});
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

Environment Environment::current() {
    Environment environment;
    const GioFileMetadata::Availability availability = GioFileMetadata::availability();
    environment.metadata = availability == GioFileMetadata::Availability::writes;
    environment.metadataUnreachable = availability == GioFileMetadata::Availability::unreachable;
    environment.themeIcons = std::make_shared<ThemeIconFolder>(ThemeIconFolder::defaultThemePath(), true);
    environment.journalFolder = FolderBatchJournal::defaultFolder();
    environment.originalMetadata = OriginalMetadataStore(OriginalMetadataStore::defaultFolder());
    if (environment.metadata) {
        environment.metadataWrites = std::make_shared<GioMetadataWrites>();
        environment.pending = std::make_shared<PendingFolders>(environment.metadataWrites);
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
        std::make_shared<GioMetadataPrefetch>(folderPaths, kIconKeys, *environment.metadataWrites);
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
    for (const PendingFolders::Outcome& outcome : environment.pending->takeOutcomes()) {
        results.insert(outcome.path, Result{outcome.failure, {}});
    }
    return results;
}

Result setIcon(const EncodedIcon& icon, FolderDescriptor folder, Environment& environment) {
    if (!folder.isOpen()) {
        return notOpen(folder);
    }
    if (icon.pngBytes.isEmpty() || !OwnFileNames::isIconFileName(icon.fileName)) {
        return kUnwritten;
    }
    auto start = startChange(folder, environment);
    if (const Result* refusal = std::get_if<Result>(&start)) {
        return *refusal;
    }
    auto lock = std::move(std::get<std::unique_ptr<AdvisoryLock>>(start));
    const QString temporary = temporaryFor(*lock);
    const auto directoryFile = NoFollowFile::readEntryAt(folder.fd(), kDirectoryFileName);
    if (directoryFile.status == regular_file::ReadStatus::unreadable) {
        qCWarning(qbPlatform) << "folder icon: .directory is no regular file or cannot be read in"
                              << folder.path();
        return kUnwritten;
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
    if (older.isEmpty()) {
        // Nothing of ours is named here: left-overs of an earlier version or a killed write can
        // only be found by looking. A folder with our icon is never listed.
        older = ourIconFilesClearingTemporaries(folder, *lock);
    }
    const auto recordBefore = OriginalIconKeeping::recordOriginal(folder, temporary, original, metadata,
                                                                  environment.originalMetadata);
    if (!recordBefore) {
        qCWarning(qbPlatform) << "folder icon: cannot record the icon it had in" << folder.path();
        return kUnwritten;
    }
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
    const auto entry = writeIconFile(folder, temporary, name, icon.pngBytes, environment);
    if (!entry) {
        qCWarning(qbPlatform) << "folder icon: cannot write" << name << "in" << folder.path();
        OriginalIconKeeping::undoRecord(folder, temporary, *recordBefore, environment.originalMetadata);
        return kUnwritten;
    }
    const QByteArray updated = DirectoryFileEditor::setIcon(content, *entry);
    const bool directoryWritten =
        updated == content || NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, updated, temporary);
    // The metadata below goes by path; a folder moved away meanwhile keeps nothing of this update.
    const bool stillThere = directoryWritten && folder.isStillAtPath();
    if (!stillThere) {
        qCWarning(qbPlatform) << "folder icon:"
                              << (directoryWritten ? "the folder moved during the update:"
                                                   : "cannot write .directory in")
                              << folder.path();
        if (directoryWritten && updated != content) {
            restoreDirectoryFile(folder, temporary, original);
        }
        if (!hadPng) {
            OwnFolderEntries::remove(folder.fd(), {name});
        }
        OriginalIconKeeping::undoRecord(folder, temporary, *recordBefore, environment.originalMetadata);
        return directoryWritten ? failed(FolderChangeFailure::replaced) : kUnwritten;
    }
    older.removeAll(name);
    // Older files go once nothing names them: the metadata may name one until the new value lands.
    const auto lastStep = removingFiles(older);
    const Changes changes = environment.metadata ? metadataNaming(name, metadata) : Changes();
    return changeMetadata(std::move(folder), std::move(lock), environment, changes, takeBackTo(metadata),
                          lastStep, name);
}

Result removeIcon(FolderDescriptor folder, Environment& environment) {
    return removeIconAs(std::move(folder), environment, Proof::pinned);
}

Result finishUnfinished(FolderDescriptor folder, Environment& environment, bool wasRemoving, Proof proof) {
    if (environment.metadataUnreachable) {
        return failed(FolderChangeFailure::unreachable);
    }
    if (proof == Proof::pathOnly && folder.isOpen() && !isOwnedByUser(folder)) {
        qCWarning(qbPlatform) << "folder icon: a batch noted only the path of" << folder.path()
                              << "and another account owns the folder there; it is left alone";
        return failed(FolderChangeFailure::replaced);
    }
    if (wasRemoving || !folder.isOpen() || metadataIsSilent(environment)) {
        return removeIconAs(std::move(folder), environment, proof);
    }
    auto lock = lockFolder(folder, environment);
    if (lock->state() == AdvisoryLock::State::busy) {
        return failed(FolderChangeFailure::busy);
    }
    const auto directoryFile = NoFollowFile::readEntryAt(folder.fd(), kDirectoryFileName);
    const auto entry = directoryFile.status == regular_file::ReadStatus::read
                           ? DirectoryFileEditor::icon(directoryFile.bytes)
                           : std::nullopt;
    const QString shown = entry ? OwnIconValues::iconFileOfEntry(QString::fromUtf8(*entry)) : QString();
    if (shown.isEmpty() || !OwnFileNames::isIconFileName(shown) || !isRegularFile(folder, shown)) {
        lock.reset();
        return removeIconAs(std::move(folder), environment, proof);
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
    return changeMetadata(std::move(folder), std::move(lock), environment, changes, takeBackTo(metadata),
                          lastStep, shown);
}

void removeUnusedThemeIcons(const Environment& environment) {
    if (environment.themeIcons) {
        environment.themeIcons->trim();
    }
}

} // namespace qb::FolderIconWriter
