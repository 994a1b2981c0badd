#pragma once

#include <QString>
#include <QStringList>

namespace qb {

// Finds what we keep in a folder we work in, by name and owner: our icon files, and the temporary
// files a write of ours leaves behind when the app is killed halfway.
namespace OwnFolderEntries {

struct Listing {
    QStringList iconFiles;   // non-folders `isIconName` accepts
    QStringList temporaries; // regular files named like our temporaries (OwnFileNames)
};

// Temporaries are written under the folder's lock, so a caller holding it finds only left-overs.
Listing list(int folderFd, bool (*isIconName)(const QString&));

// Removes the names from the folder; true when none is left. The ones that could not be removed
// are logged.
bool remove(int folderFd, const QStringList& names);

} // namespace OwnFolderEntries
} // namespace qb
