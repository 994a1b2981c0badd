/*
 * Lists the icon files and temporaries in a folder that belong to this account, and removes files
 * by name. Both work relative to an open folder descriptor, so they stay with that folder even if
 * its path changes. Entries are sorted by name first, then by owner and file type.
 */
#include "platform/folders/OwnFolderEntries.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileStatus.h"
#include "platform/files/OwnFileNames.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace qb::OwnFolderEntries {

Listing list(int folderFd, bool (*isIconName)(const QString&)) {
    Listing listing;
    // A descriptor of its own, so reading the listing moves no shared position.
    const int listingFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listingFd >= 0 ? ::fdopendir(listingFd) : nullptr;
    // On success the stream owns listingFd and closedir() closes it; on failure it is still ours
    // to close. A folder that cannot be opened gives an empty listing.
    if (!entries) {
        if (listingFd >= 0) {
            ::close(listingFd);
        }
        return listing;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        const bool icon = isIconName(name);
        if (!icon && !OwnFileNames::isTemporaryName(name)) {
            continue;
        }
        const auto status = fileStatus(folderFd, name);
        // Another account's file is never ours, whatever its name (a folder others write to).
        if (!status || status->st_uid != ::geteuid()) {
            continue;
        }
        // A name that passes both tests counts as an icon. Directories are left out of both lists.
        if (icon && !S_ISDIR(status->st_mode)) {
            listing.iconFiles << name;
        } else if (!icon && S_ISREG(status->st_mode)) {
            listing.temporaries << name;
        }
    }
    ::closedir(entries);
    return listing;
}

bool remove(int folderFd, const QStringList& names) {
    bool removed = true;
    for (const QString& name : names) {
        // A name already gone counts as removed, and a failure does not stop the rest from being
        // tried.
        if (::unlinkat(folderFd, QFile::encodeName(name).constData(), 0) != 0 && errno != ENOENT) {
            qCWarning(qbPlatform) << "could not remove" << name << ":" << std::strerror(errno);
            removed = false;
        }
    }
    return removed;
}

} // namespace qb::OwnFolderEntries
