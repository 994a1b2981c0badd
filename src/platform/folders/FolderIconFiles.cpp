#include "platform/folders/FolderIconFiles.h"

#include "platform/files/AdvisoryLock.h"
#include "platform/files/FileStatus.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/OwnFileNames.h"
#include "platform/files/RegularFile.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OriginalIconKeeping.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"
#include "platform/folders/ThemeIconFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <unistd.h>

namespace qb::FolderIconFiles {
namespace {

using FolderIconWriter::EncodedIcon;
using FolderIconWriter::Environment;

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

// Without a record of the file before, the line we once wrote into an empty group is ours only above
// an entry of the versions that kept no record.
bool marksAnEarlierVersionsEntry(QByteArrayView value) {
    return OwnFileNames::isEarlierThemeName(QString::fromUtf8(value));
}

} // namespace

bool isOurs(const FolderIconMetadata& metadata, const FolderDescriptor& folder) {
    return metadata.customIcon && OwnIconValues::isOurMetadataValue(*metadata.customIcon, folder.path());
}

bool isRegularFile(const FolderDescriptor& folder, const QString& name) {
    const auto status = fileStatus(folder.fd(), name);
    return status && S_ISREG(status->st_mode);
}

bool isIconFile(const FolderDescriptor& folder, const QString& name) {
    const auto status = fileStatus(folder.fd(), name);
    return status && !S_ISDIR(status->st_mode);
}

QString temporaryFor(const AdvisoryLock& lock) {
    return lock.isHeld() ? OwnFileNames::lockedTemporaryName : QString();
}

QStringList ourIconFilesClearingTemporaries(const FolderDescriptor& folder, const AdvisoryLock& lock) {
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
    if (lock.isHeld()) {
        OwnFolderEntries::remove(folder.fd(), ours.temporaries);
    }
    return ours.iconFiles;
}

PendingFolders::LastStep removingFiles(const QStringList& names) {
    return [names](const FolderDescriptor& opened, const AdvisoryLock&) {
        OwnFolderEntries::remove(opened.fd(), names);
        return true;
    };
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

bool restoreDirectoryFile(const FolderDescriptor& folder, const QString& temporary,
                          const std::optional<QByteArray>& original) {
    return original ? NoFollowFile::replaceAt(folder.fd(), directoryFileName, *original, temporary)
                    : OwnFolderEntries::remove(folder.fd(), {directoryFileName});
}

std::optional<QByteArray> withoutOurEntry(const QByteArray& content,
                                          const std::optional<OriginalIconRecord>& record) {
    return record ? DirectoryFileEditor::restoreIcon(content, OwnIconValues::isOurIconValue,
                                                     record->directoryFile)
                  : DirectoryFileEditor::restoreIcon(content, OwnIconValues::isOurIconValue, std::nullopt,
                                                     marksAnEarlierVersionsEntry);
}

bool clearDirectoryFile(const FolderDescriptor& folder, const regular_file::ReadResult& file,
                        const QString& temporary, const std::optional<OriginalIconRecord>& record) {
    if (file.status == regular_file::ReadStatus::absent) {
        return true;
    }
    if (file.status == regular_file::ReadStatus::unreadable) {
        return !file.isRegular; // we never write through a symlink, so nothing in it is ours
    }
    const QByteArray& content = file.bytes;
    const auto restored = withoutOurEntry(content, record);
    if (!restored) {
        return OwnFolderEntries::remove(folder.fd(), {directoryFileName});
    }
    return *restored == content ||
           NoFollowFile::replaceAt(folder.fd(), directoryFileName, *restored, temporary);
}

bool removeRecordAndIcons(const FolderDescriptor& folder, const QStringList& iconFiles, bool recordIsOurs,
                          const std::optional<OriginalMetadataStore>& keptOriginal) {
    if (keptOriginal) {
        OriginalIconKeeping::forget(folder, *keptOriginal);
    }
    const bool recordRemoved =
        !recordIsOurs || OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName});
    return OwnFolderEntries::remove(folder.fd(), iconFiles) && recordRemoved;
}

bool isOwnedByUser(const FolderDescriptor& folder) {
    const auto status = fileStatus(folder.fd(), QStringLiteral("."));
    return status && status->st_uid == ::geteuid();
}

} // namespace qb::FolderIconFiles
