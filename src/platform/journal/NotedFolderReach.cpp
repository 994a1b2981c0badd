#include "platform/journal/NotedFolderReach.h"

#include "platform/journal/HeldParents.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace qb::NotedFolderReach {

Reach reachOfMissing(const QString& path, const std::optional<FileIdentity>& identity) {
    const QFileInfo info(path);
    const FolderDescriptor parent = FolderDescriptor::openExactly(info.path());
    if (!parent.isOpen() || info.fileName().isEmpty()) {
        return Reach::unreachable;
    }
    struct stat status {};
    if (::fstatat(parent.fd(), QFile::encodeName(info.fileName()).constData(), &status,
                  AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            return Reach::unreachable;
        }
        // Nothing by its name: gone where its parent is on its drive; an empty mount point elsewhere.
        return !identity || parent.identity()->device == identity->device ? Reach::gone : Reach::unreachable;
    }
    if (!S_ISDIR(status.st_mode)) {
        return Reach::gone; // a file or a symlink in its place
    }
    if (!identity) {
        return Reach::unreachable; // a folder is there, but could not be opened
    }
    if (FileIdentity::of(status) == *identity) {
        return Reach::unreachable; // there, but not to be opened now (permission, descriptors)
    }
    // Another folder of its drive took its place; one of another drive is a mount, not a swap.
    return status.st_dev == identity->device ? Reach::gone : Reach::unreachable;
}

Found find(const QString& path, const std::optional<FileIdentity>& identity, const HeldParents* parents) {
    Found found;
    found.folder =
        parents && identity ? parents->find(path, *identity) : FolderDescriptor::openExactly(path, identity);
    found.reach = found.folder.isOpen() ? Reach::here : reachOfMissing(path, identity);
    return found;
}

} // namespace qb::NotedFolderReach
