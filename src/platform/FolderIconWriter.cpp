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
#include "platform/OriginalIconRecord.h"
#include "platform/OwnFileNames.h"
#include "platform/OwnFolderEntries.h"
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

// `.directory` or our record, read in one look; a symlink there is refused, not followed.
regular_file::ReadResult readInFolder(const FolderDescriptor& folder, const QString& name) {
    return regular_file::readAt(folder.fd(), QFile::encodeName(name), O_NOFOLLOW);
}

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

bool removeEntry(const FolderDescriptor& folder, const QString& name) {
    if (::unlinkat(folder.fd(), QFile::encodeName(name).constData(), 0) == 0 || errno == ENOENT) {
        return true;
    }
    qCWarning(qbPlatform) << "could not remove" << name << "in" << folder.path() << ":"
                          << std::strerror(errno);
    return false;
}

// Every `Icon=` value of ours: the theme icon by path, `./<our file>`, and the theme names that
// earlier versions wrote.
bool isOurIconValue(QByteArrayView value) {
    const QString text = QString::fromUtf8(value);
    if (text.startsWith(QLatin1Char('/'))) {
        return OwnFileNames::isThemeFileName(QFileInfo(text).fileName());
    }
    return OwnFileNames::isIconFileName(text.startsWith(QLatin1String("./")) ? text.mid(2) : text) ||
           OwnFileNames::isEarlierThemeName(text);
}

// Our icon file an `Icon=` value of ours names; empty for other values.
QString iconFileOfEntry(const QString& value) {
    if (value.startsWith(QLatin1Char('/'))) {
        const QString themeFile = QFileInfo(value).fileName();
        return OwnFileNames::isThemeFileName(themeFile) ? themeFile.chopped(4) : QString();
    }
    if (value.startsWith(QLatin1String("./"))) {
        return OwnFileNames::isIconFileName(value.mid(2)) ? value.mid(2) : QString();
    }
    // Earlier versions named the theme icon of `.<name>.png`.
    const QString earlier = QLatin1Char('.') + value + QLatin1String(".png");
    return OwnFileNames::isEarlierThemeName(value) && OwnFileNames::isIconFileName(earlier) ? earlier
                                                                                            : QString();
}

// A custom-icon value names our file when it is our file name, relative to the folder or as a
// path or file URL inside it.
bool isOurMetadataValue(const QString& value, const QString& folder) {
    QString path = value;
    const QUrl url(value);
    if (url.isLocalFile()) {
        path = url.toLocalFile();
    }
    const QFileInfo info(path);
    if (info.isRelative()) {
        return !path.contains(QLatin1Char('/')) && OwnFileNames::isIconFileName(path);
    }
    return OwnFileNames::isIconFileName(info.fileName()) && QDir::cleanPath(info.path()) == folder;
}

// The icon metadata of the folder now; nothing read where gvfs is not there, or by a path that now
// names something else.
struct Metadata {
    bool read = false;
    std::optional<QString> customIcon;
    std::optional<QString> customIconName;
};

const QStringList kIconKeys{GioFileMetadata::customIconKey, GioFileMetadata::customIconNameKey};

Metadata currentMetadata(const FolderDescriptor& folder, const Environment& environment) {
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

// What the record file held before a change: its bytes, or none when there was none.
struct RecordBefore {
    bool changed = false;
    std::optional<QByteArray> json;
};

// Records what carries the folder's icon now, where it is not ours; what is ours already (a second
// look) keeps the record of what came before it. None when the record cannot be written.
std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const Metadata& metadata) {
    const auto file = readInFolder(folder, OwnFileNames::originalRecordName);
    if (file.status == regular_file::ReadStatus::unreadable && !file.isRegular) {
        qCWarning(qbPlatform) << "folder icon: our record is no regular file in" << folder.path();
        return std::nullopt;
    }
    // A record that cannot be read holds nothing we could put back; it is written anew.
    const auto json =
        file.status == regular_file::ReadStatus::read ? std::optional(file.bytes) : std::nullopt;
    const auto recorded = json && !json->isEmpty() ? OriginalIconRecord::fromJson(*json) : std::nullopt;
    OriginalIconRecord record = recorded.value_or(OriginalIconRecord{});
    const auto entry = directoryFile ? DirectoryFileEditor::icon(*directoryFile) : std::nullopt;
    if (!entry || !isOurIconValue(*entry)) {
        record.directoryFile = directoryFile;
    }
    if (metadata.read && !(metadata.customIcon && isOurMetadataValue(*metadata.customIcon, folder.path()))) {
        record.customIcon = metadata.customIcon;
        record.customIconName = metadata.customIconName;
    }
    const RecordBefore before{true, json};
    if (recorded && record == *recorded) {
        return RecordBefore{};
    }
    if (record.isEmpty()) {
        return before.json ? (removeEntry(folder, OwnFileNames::originalRecordName) ? std::optional(before)
                                                                                    : std::nullopt)
                           : RecordBefore{};
    }
    if (!NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName, record.toJson(), temporary)) {
        return std::nullopt;
    }
    return before;
}

void undoRecord(const FolderDescriptor& folder, const QString& temporary, const RecordBefore& before) {
    if (!before.changed) {
        return;
    }
    if (before.json) {
        NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName, *before.json, temporary);
    } else {
        removeEntry(folder, OwnFileNames::originalRecordName);
    }
}

// GNOME Files keeps a picture it failed to load, by path, for as long as it runs. A folder deleted
// and made anew keeps its path's metadata, which names our file before the file is there again; a
// name that was ever used at that path may stay blank, so the picture gets a name never used before.
// The same picture on the folder again keeps the name it shows under.
QString freshName(const FolderDescriptor& folder, const EncodedIcon& icon, const Metadata& metadata) {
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
                           const Metadata& metadata) {
    QStringList names;
    if (const auto entry = DirectoryFileEditor::icon(directoryFile)) {
        names << iconFileOfEntry(QString::fromUtf8(*entry));
    }
    if (metadata.customIcon && isOurMetadataValue(*metadata.customIcon, folder.path())) {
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
    const Placement placement = environment.themeIcons
                                    ? environment.themeIcons->place(folder.fd(), name, png, temporary)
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
        removeEntry(folder, kDirectoryFileName);
    } else {
        NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, *original, temporary);
    }
}

// True when `.directory` holds no entry of ours afterwards.
bool clearDirectoryFile(const FolderDescriptor& folder, const QString& temporary,
                        const std::optional<OriginalIconRecord>& record) {
    const auto file = readInFolder(folder, kDirectoryFileName);
    if (file.status == regular_file::ReadStatus::absent) {
        return true;
    }
    if (file.status == regular_file::ReadStatus::unreadable) {
        return !file.isRegular; // we never write through a symlink, so nothing in it is ours
    }
    const QByteArray& content = file.bytes;
    const auto restored = DirectoryFileEditor::restoreIcon(content, isOurIconValue,
                                                           record ? record->directoryFile : std::nullopt);
    if (!restored) {
        return removeEntry(folder, kDirectoryFileName);
    }
    return *restored == content ||
           NoFollowFile::replaceAt(folder.fd(), kDirectoryFileName, *restored, temporary);
}

// Puts back the metadata the record holds where ours is set now.
void restoreMetadata(const FolderDescriptor& folder, const Environment& environment,
                     const std::optional<OriginalIconRecord>& record) {
    const Metadata metadata = currentMetadata(folder, environment);
    if (!metadata.customIcon || !isOurMetadataValue(*metadata.customIcon, folder.path())) {
        return;
    }
    QList<GioFileMetadata::Change> changes{{GioFileMetadata::customIconKey, std::nullopt}};
    if (record && (record->customIcon || record->customIconName)) {
        changes = {{GioFileMetadata::customIconKey, record->customIcon},
                   {GioFileMetadata::customIconNameKey, record->customIconName}};
    }
    writeMetadata(folder, environment, changes);
}

bool removeIconFiles(const FolderDescriptor& folder, const QStringList& names) {
    bool removed = true;
    for (const QString& name : names) {
        removed = removeEntry(folder, name) && removed;
    }
    return removed;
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
            FolderBatchJournal::defaultPath(), metadata ? std::make_shared<GioMetadataWrites>() : nullptr};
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
    const auto directoryFile = readInFolder(folder, kDirectoryFileName);
    if (directoryFile.status == regular_file::ReadStatus::unreadable) {
        qCWarning(qbPlatform) << "folder icon: .directory is no regular file or cannot be read in"
                              << folder.path();
        return kUnwritten;
    }
    const QByteArray& content = directoryFile.bytes;
    const std::optional<QByteArray> original =
        directoryFile.status == regular_file::ReadStatus::read ? std::optional(content) : std::nullopt;
    if (!temporary.isEmpty()) {
        removeEntry(folder, temporary); // a write of ours that never finished
    }
    const Metadata metadata = currentMetadata(folder, environment);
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
    const auto recordBefore = recordOriginal(folder, temporary, original, metadata);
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
        undoRecord(folder, temporary, *recordBefore);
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
            removeEntry(folder, name);
        }
        undoRecord(folder, temporary, *recordBefore);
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
    removeIconFiles(folder, older);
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
    const auto recordFile = readInFolder(folder, OwnFileNames::originalRecordName);
    const auto record = recordFile.status == regular_file::ReadStatus::read && !recordFile.bytes.isEmpty()
                            ? OriginalIconRecord::fromJson(recordFile.bytes)
                            : std::nullopt;
    restoreMetadata(folder, environment, record);
    const bool directoryCleared = clearDirectoryFile(folder, temporaryFor(lock), record);
    // A record that is no regular file is not ours.
    const bool recordRemoved = !directoryCleared || recordFile.status == regular_file::ReadStatus::absent ||
                               !recordFile.isRegular || removeEntry(folder, OwnFileNames::originalRecordName);
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
    if (lock.isHeld()) {
        OwnFolderEntries::remove(folder.fd(), ours.temporaries);
    }
    const bool iconsRemoved = removeIconFiles(folder, ours.iconFiles);
    return directoryCleared && recordRemoved && iconsRemoved ? Result{} : kUnwritten;
}

void removeUnusedThemeIcons(const Environment& environment) {
    if (environment.themeIcons) {
        environment.themeIcons->trim();
    }
}

} // namespace qb::FolderIconWriter
