#include "render/FolderIconService.h"

#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/folders/FolderValidation.h"

namespace qb {

std::optional<FolderIconError> FolderIconService::validate(const QUrl& folderURL) {
    const auto problem = FolderValidation::problemWith(folderURL);
    if (!problem) {
        return std::nullopt;
    }
    switch (*problem) {
    case FolderValidation::Problem::missingFolder:
        return FolderIconError::missingFolder;
    case FolderValidation::Problem::notWritable:
        return FolderIconError::notWritable;
    }
    return FolderIconError::missingFolder;
}

void FolderIconService::refreshFinderDisplay(const QUrl& folderURL) {
    FileManagerNotice::refresh(folderURL.toLocalFile(), m_notifier);
}

void FolderIconService::refreshFinderDisplay(const QStringList& changedPaths) {
    FileManagerNotice::refreshPaths(changedPaths, m_notifier);
}

} // namespace qb
