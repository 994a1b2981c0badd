#include "platform/folders/OriginalIconKeeping.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileStatus.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "platform/folders/OwnFileNames.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"

#include <unistd.h>

namespace qb::OriginalIconKeeping {
namespace {

const QString kDirectoryFileName = QStringLiteral(".directory");

// The record holds the bytes of `.directory`: nobody who may not read that may read it.
std::optional<mode_t> recordMode(const FolderDescriptor& folder, const OriginalIconRecord& record) {
    if (!record.directoryFile) {
        return std::nullopt;
    }
    const auto status = fileStatus(folder.fd(), kDirectoryFileName);
    return status && S_ISREG(status->st_mode) ? std::optional(mode_t(status->st_mode & 0666)) : std::nullopt;
}

OriginalIconRecord directoryPart(const OriginalIconRecord& record) {
    return {record.directoryFile, std::nullopt, std::nullopt};
}

OriginalIconRecord metadataPart(const OriginalIconRecord& record) {
    return {std::nullopt, record.customIcon, record.customIconName};
}

// The record file in the folder, as found.
FoundRecord findInFolder(const FolderDescriptor& folder) {
    const auto file = NoFollowFile::readEntryAt(folder.fd(), OwnFileNames::originalRecordName);
    FoundRecord found;
    found.isFile = file.isRegular;
    found.isOwn = file.isRegular && file.owner == ::geteuid();
    switch (file.status) {
    case regular_file::ReadStatus::absent:
        return found;
    case regular_file::ReadStatus::unreadable:
        found.state = file.isRegular ? FoundRecord::State::unreadable : FoundRecord::State::none;
        return found;
    case regular_file::ReadStatus::read:
        break;
    }
    found.bytes = file.bytes;
    // An empty file holds nothing to put back (no write of ours leaves one).
    if (file.bytes.isEmpty()) {
        return found;
    }
    found.inFolder = OriginalIconRecord::fromJson(file.bytes);
    if (!found.inFolder) {
        found.state = FoundRecord::State::unreadable;
    }
    return found;
}

// This account's entry comes to hold `part`; there is none where the part is empty.
bool keepMetadata(const FolderDescriptor& folder, const OriginalMetadataStore& store,
                  const FoundRecord& found, const OriginalIconRecord& part, bool folderLocked,
                  RecordBefore& before) {
    const auto kept = found.kept ? OriginalIconRecord::fromJson(*found.kept) : std::nullopt;
    if (part.isEmpty() ? !found.kept : kept == part) {
        return true;
    }
    const auto identity = folder.identity();
    if (!identity ||
        !(part.isEmpty() ? store.remove(*identity) : store.write(*identity, part.toJson(), folderLocked))) {
        qCWarning(qbPlatform) << "folder icon: cannot keep the icon metadata it had:" << folder.path();
        return false;
    }
    before.keptChanged = true;
    before.kept = found.kept;
    return true;
}

// The folder's file comes to hold `part`; there is none where the part is empty. Another account's
// file holds that account's metadata, which is not ours to drop while our part stays the same.
bool keepInFolder(const FolderDescriptor& folder, const QString& temporary, const FoundRecord& found,
                  const OriginalIconRecord& part, RecordBefore& before) {
    const bool unchanged =
        found.inFolder
            ? (found.isOwn ? *found.inFolder == part : found.inFolder->directoryFile == part.directoryFile)
            : part.isEmpty() && !found.bytes;
    if (unchanged) {
        return true;
    }
    const bool written = part.isEmpty()
                             ? OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName})
                             : NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName,
                                                       part.toJson(), temporary, recordMode(folder, part));
    if (!written) {
        return false;
    }
    before.changed = true;
    before.json = found.bytes;
    return true;
}

} // namespace

FoundRecord find(const FolderDescriptor& folder, const OriginalMetadataStore& store) {
    FoundRecord found = findInFolder(folder);
    if (found.state == FoundRecord::State::unreadable) {
        return found;
    }
    const auto identity = folder.identity();
    const auto entry =
        identity ? store.read(*identity) : regular_file::ReadResult{regular_file::ReadStatus::absent, {}};
    std::optional<OriginalIconRecord> kept;
    if (entry.status == regular_file::ReadStatus::read) {
        found.kept = entry.bytes;
        kept = entry.bytes.isEmpty() ? std::optional(OriginalIconRecord{})
                                     : OriginalIconRecord::fromJson(entry.bytes);
    }
    if (entry.status == regular_file::ReadStatus::unreadable || (found.kept && !kept)) {
        found.state = FoundRecord::State::unreadable;
        return found;
    }
    if (!found.inFolder && !kept) {
        return found;
    }
    // An earlier version's record of this account holds its metadata; the entry holds it since.
    OriginalIconRecord record = found.inFolder.value_or(OriginalIconRecord{});
    const OriginalIconRecord metadata = kept          ? metadataPart(*kept)
                                        : found.isOwn ? metadataPart(record)
                                                      : OriginalIconRecord{};
    record.customIcon = metadata.customIcon;
    record.customIconName = metadata.customIconName;
    found.record = record;
    found.state = FoundRecord::State::read;
    return found;
}

std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata,
                                           const OriginalMetadataStore& store) {
    const FoundRecord found = find(folder, store);
    if (!found.isFile && fileStatus(folder.fd(), OwnFileNames::originalRecordName)) {
        qCWarning(qbPlatform) << "folder icon: our record is no regular file in" << folder.path();
        return std::nullopt;
    }
    if (found.state == FoundRecord::State::unreadable) {
        // Written by a newer version, perhaps: what it holds is not ours to overwrite.
        qCInfo(qbPlatform) << "folder icon: keeping a record it cannot read in" << folder.path();
        return RecordBefore{};
    }
    OriginalIconRecord record = found.record.value_or(OriginalIconRecord{});
    const auto entry = directoryFile ? DirectoryFileEditor::icon(*directoryFile) : std::nullopt;
    if (!entry || !OwnIconValues::isOurIconValue(*entry)) {
        record.directoryFile = directoryFile;
    }
    if (metadata.read &&
        !(metadata.customIcon && OwnIconValues::isOurMetadataValue(*metadata.customIcon, folder.path()))) {
        record.customIcon = metadata.customIcon;
        record.customIconName = metadata.customIconName;
    }
    // The metadata part is kept before the folder's file, of an earlier version, stops holding it.
    RecordBefore before;
    if (!keepMetadata(folder, store, found, metadataPart(record), !temporary.isEmpty(), before)) {
        return std::nullopt;
    }
    if (!keepInFolder(folder, temporary, found, directoryPart(record), before)) {
        undoRecord(folder, temporary, before, store);
        return std::nullopt;
    }
    return before;
}

void undoRecord(const FolderDescriptor& folder, const QString& temporary, const RecordBefore& before,
                const OriginalMetadataStore& store) {
    if (before.changed) {
        if (before.json) {
            NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName, *before.json, temporary);
        } else {
            OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName});
        }
    }
    const auto identity = folder.identity();
    if (before.keptChanged && identity) {
        if (before.kept) {
            store.write(*identity, *before.kept, !temporary.isEmpty());
        } else {
            store.remove(*identity);
        }
    }
}

void forgetMetadata(const FolderDescriptor& folder, const OriginalMetadataStore& store) {
    if (const auto identity = folder.identity()) {
        store.remove(*identity);
    }
}

} // namespace qb::OriginalIconKeeping
