#include "platform/folders/OriginalIconKeeping.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileStatus.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OwnFileNames.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"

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

} // namespace

FoundRecord find(const FolderDescriptor& folder) {
    const auto file = NoFollowFile::readEntryAt(folder.fd(), OwnFileNames::originalRecordName);
    FoundRecord found;
    found.isFile = file.isRegular;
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
    found.record = OriginalIconRecord::fromJson(file.bytes);
    found.state = found.record ? FoundRecord::State::read : FoundRecord::State::unreadable;
    return found;
}

std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata) {
    const FoundRecord found = find(folder);
    if (found.state == FoundRecord::State::none && !found.isFile &&
        fileStatus(folder.fd(), OwnFileNames::originalRecordName)) {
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
    const RecordBefore before{true, found.bytes};
    if (found.record && record == *found.record) {
        return RecordBefore{};
    }
    if (record.isEmpty()) {
        return before.json ? (OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName})
                                  ? std::optional(before)
                                  : std::nullopt)
                           : RecordBefore{};
    }
    if (!NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName, record.toJson(), temporary,
                                 recordMode(folder, record))) {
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
        OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName});
    }
}

} // namespace qb::OriginalIconKeeping
