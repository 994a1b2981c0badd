#include "platform/FolderIconWriter.h"

#include "platform/AdvisoryLock.h"
#include "platform/DirectoryFileEditor.h"
#include "platform/FileStatus.h"
#include "platform/FolderBatchJournal.h"
#include "platform/FolderDescriptor.h"
#include "platform/GioFileMetadata.h"
#include "platform/GioMetadataPrefetch.h"
#include "platform/GioMetadataWrites.h"
#include "platform/NoFollowFile.h"
#include "platform/OriginalIconKeeping.h"
#include "platform/OriginalIconRecord.h"
#include "platform/OwnFileNames.h"
#include "platform/OwnFolderEntries.h"
#include "platform/OwnIconValues.h"
#include "platform/PlatformLogging.h"
#include "platform/PngEncoding.h"
#include "platform/RegularFile.h"
#include "platform/ThemeIconFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace qb::FolderIconWriter {
namespace {

const QString kDirectoryFileName = QStringLiteral(".directory");
const Result kUnwritten{Result::Failure::unwritten, {}};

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

const QStringList kIconKeys{GioFileMetadata::customIconKey, GioFileMetadata::customIconNameKey};

FolderIconMetadata currentMetadata(const FolderDescriptor& folder, const Environment& environment) {
    if (!environment.metadata || !folder.isStillAtPath()) {
        return {};
    }
    if (environment.metadataAhead) {
        if (const auto values = environment.metadataAhead->take(folder.path())) {
            return {true, values->at(0), values->at(1)};
        }
    }
    if (environment.metadataWrites) {
        environment.metadataWrites->settle(folder.path());
    }
    const auto values = GioFileMetadata::readStrings(folder.path(), kIconKeys);
    return {true, values[0], values[1]};
}

void writeMetadata(const FolderDescriptor& folder, const Environment& environment,
                   const QList<GioFileMetadata::Change>& changes) {
    if (environment.metadataWrites) {
        environment.metadataWrites->write(folder.path(), changes);
    } else {
        GioFileMetadata::write(folder.path(), changes);
    }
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
    if (metadata.customIcon && OwnIconValues::isOurMetadataValue(*metadata.customIcon, folder.path())) {
        const QUrl url(*metadata.customIcon);
        names << QFileInfo(url.isLocalFile() ? url.toLocalFile() : *metadata.customIcon).fileName();
    }
    names.removeDuplicates();
    names.removeAll(QString());
    names.removeIf([&](const QString& name) { return !isIconFile(folder, name); });
    return names;
}

// Puts the PNG into the folder, sharing the theme icon's file where it can. The `.directory`
// entry that names it is the result.
std::optional<QByteArray> writeIconFile(const FolderDescriptor& folder, const QString& temporary,
                                        const QString& name, const std::optional<struct stat>& existing,
                                        QByteArrayView png, const Environment& environment) {
    using Placement = ThemeIconFolder::Placement;
    const Placement placement =
        environment.themeIcons
            ? environment.themeIcons->place(folder.fd(), folder.path(), name, png, temporary)
            : Placement::failed;
    if (placement == Placement::shared) {
        return environment.themeIcons->filePath(name).toUtf8();
    }
    // Named after its content: a file of ours of the right size is the right picture.
    const bool present = existing && S_ISREG(existing->st_mode) && existing->st_size == png.size();
    if (!present && !NoFollowFile::replaceAt(folder.fd(), name, png, temporary)) {
        return std::nullopt;
    }
    return placement == Placement::themeOnly ? environment.themeIcons->filePath(name).toUtf8()
                                             : "./" + name.toUtf8();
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
    const auto restored = DirectoryFileEditor::restoreIcon(content, OwnIconValues::isOurIconValue,
                                                           record ? record->directoryFile : std::nullopt);
    if (!restored) {
        return OwnFolderEntries::remove(folder.fd(), {kDirectoryFileName});
    }
    return *restored == content ||
           NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, *restored, temporary);
}

// Puts back the metadata the record holds where ours is set now.
void restoreMetadata(const FolderDescriptor& folder, const Environment& environment,
                     const std::optional<OriginalIconRecord>& record) {
    const FolderIconMetadata metadata = currentMetadata(folder, environment);
    if (!metadata.customIcon || !OwnIconValues::isOurMetadataValue(*metadata.customIcon, folder.path())) {
        return;
    }
    QList<GioFileMetadata::Change> changes{{GioFileMetadata::customIconKey, std::nullopt}};
    if (record && (record->customIcon || record->customIconName)) {
        changes = {{GioFileMetadata::customIconKey, record->customIcon},
                   {GioFileMetadata::customIconNameKey, record->customIconName}};
    }
    writeMetadata(folder, environment, changes);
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

void prepareAtStart(const QString& journalPath) {
    [[maybe_unused]] const ThemeIconFolder created(ThemeIconFolder::defaultThemePath(), true);
    const QStringList folders = FolderBatchJournal::unfinished(journalPath);
    for (const QString& path : folders) {
        const FolderDescriptor folder(path);
        const AdvisoryLock lock(folder.fd());
        if (folder.isOpen() && lock.isHeld()) {
            OwnFolderEntries::remove(
                folder.fd(), OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName).temporaries);
        }
    }
    FolderBatchJournal::end(journalPath);
}

Environment Environment::current() {
    const bool metadata = GioFileMetadata::serviceRuns();
    return {metadata, std::make_shared<ThemeIconFolder>(ThemeIconFolder::defaultThemePath(), true),
            FolderBatchJournal::defaultPath(), metadata ? std::make_shared<GioMetadataWrites>() : nullptr,
            nullptr};
}

void readMetadataAhead(Environment& environment, const QStringList& folderPaths) {
    if (environment.metadata) {
        environment.metadataAhead = std::make_shared<GioMetadataPrefetch>(folderPaths, kIconKeys);
    }
}

void finishMetadataWrites(const Environment& environment) {
    if (environment.metadataWrites) {
        environment.metadataWrites->finish();
    }
}

Result setIcon(const EncodedIcon& icon, const FolderDescriptor& folder, const Environment& environment) {
    if (!folder.isOpen() || icon.pngBytes.isEmpty() || !OwnFileNames::isIconFileName(icon.fileName)) {
        return kUnwritten;
    }
    const AdvisoryLock lock(folder.fd());
    if (lock.state() == AdvisoryLock::State::busy) {
        qCWarning(qbPlatform) << "folder icon: another writer holds the folder" << folder.path();
        return {Result::Failure::busy, {}};
    }
    const QString temporary = temporaryFor(lock);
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
    const FolderIconMetadata metadata = currentMetadata(folder, environment);
    QStringList older = namedIconFiles(folder, content, metadata);
    if (older.isEmpty()) {
        // Nothing of ours is named here: left-overs of an earlier version or a killed write can
        // only be found by looking. A folder with our icon is never listed.
        const OwnFolderEntries::Listing ours =
            OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
        if (lock.isHeld()) {
            OwnFolderEntries::remove(folder.fd(), ours.temporaries);
        }
        older = ours.iconFiles;
    }
    const auto recordBefore = OriginalIconKeeping::recordOriginal(folder, temporary, original, metadata);
    if (!recordBefore) {
        qCWarning(qbPlatform) << "folder icon: cannot record the icon it had in" << folder.path();
        return kUnwritten;
    }
    const QString name = freshName(folder, icon, metadata);
    const auto existing = fileStatus(folder.fd(), name);
    const bool hadPng = existing && S_ISREG(existing->st_mode);
    const auto entry = writeIconFile(folder, temporary, name, existing, icon.pngBytes, environment);
    if (!entry) {
        qCWarning(qbPlatform) << "folder icon: cannot write" << name << "in" << folder.path();
        OriginalIconKeeping::undoRecord(folder, temporary, *recordBefore);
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
        OriginalIconKeeping::undoRecord(folder, temporary, *recordBefore);
        return kUnwritten;
    }
    if (environment.metadata) {
        // Each change costs the metadata service a journal entry: only what differs is written.
        QList<GioFileMetadata::Change> changes;
        if (!metadata.read || metadata.customIcon != name) {
            changes.append({GioFileMetadata::customIconKey, name});
        }
        if (!metadata.read || metadata.customIconName) {
            changes.append({GioFileMetadata::customIconNameKey, std::nullopt});
        }
        writeMetadata(folder, environment, changes);
    }
    older.removeAll(name);
    OwnFolderEntries::remove(folder.fd(), older);
    return {std::nullopt, name};
}

Result removeIcon(const FolderDescriptor& folder, const Environment& environment) {
    if (!folder.isOpen()) {
        return kUnwritten;
    }
    const AdvisoryLock lock(folder.fd());
    if (lock.state() == AdvisoryLock::State::busy) {
        qCWarning(qbPlatform) << "folder icon: another writer holds the folder" << folder.path();
        return {Result::Failure::busy, {}};
    }
    const auto recordFile = NoFollowFile::readEntryAt(folder.fd(), OwnFileNames::originalRecordName);
    const auto record = recordFile.status == regular_file::ReadStatus::read && !recordFile.bytes.isEmpty()
                            ? OriginalIconRecord::fromJson(recordFile.bytes)
                            : std::nullopt;
    restoreMetadata(folder, environment, record);
    const bool directoryCleared = clearDirectoryFile(folder, temporaryFor(lock), record);
    // A record that is no regular file is not ours.
    const bool recordRemoved = !directoryCleared || recordFile.status == regular_file::ReadStatus::absent ||
                               !recordFile.isRegular ||
                               OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName});
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
    if (lock.isHeld()) {
        OwnFolderEntries::remove(folder.fd(), ours.temporaries);
    }
    const bool iconsRemoved = OwnFolderEntries::remove(folder.fd(), ours.iconFiles);
    return directoryCleared && recordRemoved && iconsRemoved ? Result{} : kUnwritten;
}

void removeUnusedThemeIcons(const Environment& environment) {
    if (environment.themeIcons) {
        environment.themeIcons->trim();
    }
}

} // namespace qb::FolderIconWriter
