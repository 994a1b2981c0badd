#include "platform/folders/EarlierLook.h"

#include "platform/PlatformLogging.h"
#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/FolderIconFiles.h"
#include "platform/folders/OwnIconValues.h"

namespace qb::EarlierLook {
namespace {

std::optional<QByteArray> iconOf(const std::optional<QByteArray>& directoryFile) {
    return directoryFile ? DirectoryFileEditor::icon(*directoryFile) : std::nullopt;
}

// `.directory` shows what it showed before our first icon once our entry is undone.
bool directoryFileComesBack(const std::optional<OriginalIconRecord>& record,
                            const regular_file::ReadResult& directoryFile) {
    const auto earlierIcon = iconOf(record ? record->directoryFile : std::nullopt);
    switch (directoryFile.status) {
    case regular_file::ReadStatus::absent:
        return !earlierIcon;
    case regular_file::ReadStatus::read:
        return iconOf(FolderIconFiles::withoutOurEntry(directoryFile.bytes, record)) == earlierIcon;
    case regular_file::ReadStatus::unreadable:
        break;
    }
    return false; // what it shows is not known
}

bool namesOurs(const regular_file::ReadResult& directoryFile) {
    const auto icon = directoryFile.status == regular_file::ReadStatus::read
                          ? DirectoryFileEditor::icon(directoryFile.bytes)
                          : std::nullopt;
    return icon && OwnIconValues::isOurIconValue(*icon);
}

} // namespace

GivenBack of(const OriginalIconKeeping::FoundRecord& found, const regular_file::ReadResult& directoryFile,
             bool metadataGoesBack) {
    const bool directoryBack = directoryFileComesBack(found.record, directoryFile);
    if (!metadataGoesBack || (directoryBack && !found.keptIsMissing)) {
        return {found.record, std::nullopt};
    }
    std::optional<OriginalIconRecord> plain = found.record;
    if (plain) {
        plain->customIcon.reset();
        plain->customIconName.reset();
    }
    const auto earlierIcon = iconOf(plain ? plain->directoryFile : std::nullopt);
    if (!directoryBack || (earlierIcon && !namesOurs(directoryFile))) {
        // Someone else's `.directory` (perhaps naming the earlier icon again): it stays as it is.
        return {plain, FolderChangeFailure::directoryFileChanged};
    }
    // Its metadata is not known: `.directory` comes back without the icon it named, if any.
    if (earlierIcon) {
        qCWarning(qbPlatform)
            << "folder icon: its earlier metadata is not known; the earlier .directory entry" << *earlierIcon
            << "is not put back";
        const QByteArray withoutIcon =
            DirectoryFileEditor::removeIcon(*plain->directoryFile, [](QByteArrayView) { return true; });
        plain->directoryFile = withoutIcon.isEmpty() ? std::nullopt : std::optional(withoutIcon);
    }
    return {plain, FolderChangeFailure::earlierMetadataLost};
}

} // namespace qb::EarlierLook
