#include "platform/folders/FolderWholeness.h"

#include "platform/files/FileStatus.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/PathWatch.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/files/OwnFileNames.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <sys/stat.h>

namespace qb::FolderWholeness {

std::optional<bool> isWhole(const FolderDescriptor& folder, GioMetadataWrites* metadata) {
    if (!folder.isOpen()) {
        return std::nullopt;
    }
    const auto directoryFile = NoFollowFile::readEntryAt(folder.fd(), QStringLiteral(".directory"));
    const auto entry = directoryFile.status == regular_file::ReadStatus::read
                           ? DirectoryFileEditor::icon(directoryFile.bytes)
                           : std::nullopt;
    const QString shown = entry && OwnIconValues::isOurIconValue(*entry)
                              ? OwnIconValues::iconFileOfEntry(QString::fromUtf8(*entry))
                              : QString();
    std::optional<QString> customIcon;
    std::optional<QString> customIconName;
    if (metadata) {
        // Metadata is kept by path: what was read is the folder's only where the path led to it all along.
        PathWatch watch(folder, folder.path());
        if (!watch.ledThere()) {
            return std::nullopt;
        }
        const auto values = metadata->read(
            folder.path(), {GioFileMetadata::customIconKey, GioFileMetadata::customIconNameKey});
        if (!values || !watch.ledThereThroughout(folder)) {
            return std::nullopt;
        }
        customIcon = values->at(0);
        customIconName = values->at(1);
    }
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
    if (!ours.temporaries.isEmpty()) {
        return false;
    }
    if (shown.isEmpty()) {
        const bool metadataOurs = customIcon && OwnIconValues::isOurMetadataValue(*customIcon, folder.path());
        return !metadataOurs && ours.iconFiles.isEmpty();
    }
    const auto status = fileStatus(folder.fd(), shown);
    const bool metadataAgrees = !metadata || (customIcon == shown && !customIconName);
    return status && S_ISREG(status->st_mode) && metadataAgrees && ours.iconFiles == QStringList{shown};
}

} // namespace qb::FolderWholeness
