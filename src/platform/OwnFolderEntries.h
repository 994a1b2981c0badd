#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

namespace qb {

// Finds what we keep in a folder we work in, by name: our icon files, and the temporary files a
// write of ours leaves behind when the app is killed halfway.
namespace OwnFolderEntries {

// A temporary file of ours older than this is left over from a write that never finished.
inline constexpr std::chrono::seconds staleAfter{60};

struct Listing {
    QStringList iconFiles;        // non-folders named like our icon files (see isIconFileName)
    QStringList staleTemporaries; // regular files named like our temporaries, older than staleAfter
};

// `isIconName` says which names are our icon files in this folder.
Listing list(int folderFd, bool (*isIconName)(const QString&));

// `..quenterbloom-icon-<hash>.png.<hex>.tmp` and `..directory.<hex>.tmp` in a folder,
// `.quenterbloom-icon-<hash>.png.<hex>.tmp` next to a theme icon.
bool isTemporaryName(const QString& name);

// Removes the names from the folder; the ones that could not be removed are logged.
void remove(int folderFd, const QStringList& names);

} // namespace OwnFolderEntries
} // namespace qb
