/*
 * Combines three sources into one verdict: the icon that `.directory` names, the folder's
 * metadata, and the listing of our own files in it. Both public functions run the same look; one
 * returns the verdict, the other the icon name, and that only for a whole folder. Files are
 * reached through the open descriptor, but metadata goes by path, so that read is bracketed by a
 * watch on the path.
 */
#include "platform/folders/FolderWholeness.h"

#include "platform/files/FileStatus.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/OwnFileNames.h"
#include "platform/files/PathWatch.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OwnFolderEntries.h"
#include "platform/folders/OwnIconValues.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataWrites.h"

#include <sys/stat.h>

namespace qb::FolderWholeness {

namespace {

// No value in `whole` means it cannot be told, which callers must keep apart from false.
struct Looked {
    std::optional<bool> whole;
    QString shown;
};

Looked lookAt(const FolderDescriptor& folder, GioMetadataWrites* metadata) {
    if (!folder.isOpen()) {
        return {};
    }
    const auto directoryFile = NoFollowFile::readEntryAt(folder.fd(), QStringLiteral(".directory"));
    const auto entry = directoryFile.status == regular_file::ReadStatus::read
                           ? DirectoryFileEditor::icon(directoryFile.bytes)
                           : std::nullopt;
    // A `.directory` that is absent or unreadable counts like one naming no icon of ours: the text
    // stays empty, and metadata and listing decide below.
    const QString shown = entry && OwnIconValues::isOurIconValue(*entry)
                              ? OwnIconValues::iconFileOfEntry(QString::fromUtf8(*entry))
                              : QString();
    std::optional<QString> customIcon;
    std::optional<QString> customIconName;
    if (metadata) {
        // Metadata is kept by path: what was read is the folder's only where the path led to it all along.
        PathWatch watch(folder, folder.path());
        if (!watch.ledThere()) {
            return {};
        }
        const auto values = metadata->read(
            folder.path(), {GioFileMetadata::customIconKey, GioFileMetadata::customIconNameKey});
        // Asked again after the read, since the path may have led elsewhere in between; the values
        // are then dropped and nothing is told.
        if (!values || !watch.ledThereThroughout(folder)) {
            return {};
        }
        customIcon = values->at(0);
        customIconName = values->at(1);
    }
    const OwnFolderEntries::Listing ours = OwnFolderEntries::list(folder.fd(), OwnFileNames::isIconFileName);
    if (!ours.temporaries.isEmpty()) {
        return {false, shown};
    }
    if (shown.isEmpty()) {
        const bool metadataOurs = customIcon && OwnIconValues::isOurMetadataValue(*customIcon, folder.path());
        return {!metadataOurs && ours.iconFiles.isEmpty(), shown};
    }
    const auto status = fileStatus(folder.fd(), shown);
    // A custom icon name next to the right custom icon also counts as disagreement. With no
    // metadata to read, `.directory` and the listing decide alone.
    const bool metadataAgrees = !metadata || (customIcon == shown && !customIconName);
    // The list must hold exactly the file shown: with A named and both A and B there, the folder
    // is not whole.
    return {status && S_ISREG(status->st_mode) && metadataAgrees && ours.iconFiles == QStringList{shown},
            shown};
}

} // namespace

std::optional<bool> isWhole(const FolderDescriptor& folder, GioMetadataWrites* metadata) {
    return lookAt(folder, metadata).whole;
}

std::optional<QString> wholeLook(const FolderDescriptor& folder, GioMetadataWrites* metadata) {
    const Looked looked = lookAt(folder, metadata);
    return looked.whole == std::optional(true) ? std::optional(looked.shown) : std::nullopt;
}

} // namespace qb::FolderWholeness
