#pragma once

#include "platform/files/FileIdentity.h"
#include "platform/folders/FolderChangeFailure.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace qb {

class FolderDescriptor;

// Whether a folder can take a custom icon from this process.
namespace FolderValidation {

// Nothing when the folder can take an icon; else FolderChangeFailure::missingFolder or notWritable.
std::optional<FolderChangeFailure> problemWith(const QUrl& folderURL);
// The same for a folder held open: nothing, or notWritable.
std::optional<FolderChangeFailure> problemWith(const FolderDescriptor& folder);

// A folder as a batch found it when it began: its path with the symlinks on the way there resolved
// (the folder itself is never a symlink), and which folder was there. Later writes go to this very
// folder or nowhere.
struct PinnedFolder {
    QString path;
    std::optional<FileIdentity> identity;    // none: no folder was there
    std::optional<FileIdentity> parent = {}; // the folder it was in; none where it could not be opened
};
PinnedFolder pin(const QString& folderPath);

} // namespace FolderValidation
} // namespace qb
