/*
 * Keeps what gave a folder its icon before ours in a record file inside that folder.
 * recordOriginal() merges the current `.directory` and metadata into the record, passing over
 * values that are ours, and returns what undoRecord() needs to bring the earlier record back. No
 * result means that the record could not be brought up to date.
 */
#include "platform/OriginalIconKeeping.h"

#include "platform/DirectoryFileEditor.h"
#include "platform/FolderDescriptor.h"
#include "platform/NoFollowFile.h"
#include "platform/OriginalIconRecord.h"
#include "platform/OwnFileNames.h"
#include "platform/OwnFolderEntries.h"
#include "platform/OwnIconValues.h"
#include "platform/PlatformLogging.h"

namespace qb::OriginalIconKeeping {

std::optional<RecordBefore> recordOriginal(const FolderDescriptor& folder, const QString& temporary,
                                           const std::optional<QByteArray>& directoryFile,
                                           const FolderIconMetadata& metadata) {
    const auto file = NoFollowFile::readEntryAt(folder.fd(), OwnFileNames::originalRecordName);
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
    // An entry of ours means the original was there earlier, so the recorded one stays; otherwise
    // the whole file as it is now, or its absence, becomes the original.
    if (!entry || !OwnIconValues::isOurIconValue(*entry)) {
        record.directoryFile = directoryFile;
    }
    // Metadata that was not read says nothing about the original, so the recorded values stay, as
    // they do when the current icon is ours.
    if (metadata.read &&
        !(metadata.customIcon && OwnIconValues::isOurMetadataValue(*metadata.customIcon, folder.path()))) {
        record.customIcon = metadata.customIcon;
        record.customIconName = metadata.customIconName;
    }
    const RecordBefore before{true, json};
    if (recorded && record == *recorded) {
        return RecordBefore{};
    }
    // An empty record needs no file: an existing one is removed, with its bytes returned for
    // undoRecord(), and where there was none nothing changes.
    if (record.isEmpty()) {
        return before.json ? (OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName})
                                  ? std::optional(before)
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
    // The earlier bytes go back as they were read; without them, the record written since is
    // removed.
    if (before.json) {
        NoFollowFile::replaceAt(folder.fd(), OwnFileNames::originalRecordName, *before.json, temporary);
    } else {
        OwnFolderEntries::remove(folder.fd(), {OwnFileNames::originalRecordName});
    }
}

} // namespace qb::OriginalIconKeeping
