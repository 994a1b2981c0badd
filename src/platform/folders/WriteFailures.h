#pragma once

#include "platform/folders/FolderChangeFailure.h"

#include <QString>

namespace qb::WriteFailures {

// Why the files of the open folder `folderFd` could not be written, from the error of the write
// (errno right after it): its drive (or the quota on it) is full, or anything else.
FolderChangeFailure ofFolder(int folderFd, int error);
// Why the app's own data folder `folder` (the batches' journals) could not take a write: full,
// read-only, no permission, or anything else. Where the folder is not there yet, the folder it was
// to be made in tells.
FolderChangeFailure ofDataFolder(const QString& folder, int error);

} // namespace qb::WriteFailures
