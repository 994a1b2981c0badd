/*
 * Turns folder checks into the service's error type and passes display refreshes to the file
 * manager helpers, handing them the service's own notifier.
 */
#include "render/FolderIconService.h"

#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderValidation.h"

namespace qb {

std::optional<FolderIconError> FolderIconService::validate(const QUrl& folderURL) {
    const auto problem = FolderValidation::problemWith(folderURL);
    // An empty result means the folder passed; callers must not read it as failure.
    return problem ? std::optional(folderIconError(*problem, false)) : std::nullopt;
}

void FolderIconService::refreshFinderDisplay(const QUrl& folderURL) {
    FileManagerNotice::refresh(folderURL.toLocalFile(), m_notifier);
}

void FolderIconService::refreshFinderDisplay(const ChangedFolders& changed) {
    FileManagerNotice::refreshChanged(changed, m_notifier);
}

} // namespace qb
