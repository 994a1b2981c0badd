#include "platform/journal/NotedFolderReach.h"

#include "platform/files/FileSystemName.h"
#include "platform/journal/HeldParents.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::NotedFolderReach {
namespace {

// What `name` in `parent` is now, its file system named as a journal names it; none where nothing
// is there, errno telling why.
std::optional<std::pair<FileIdentity, mode_t>> whatIsAt(const FolderDescriptor& parent, const QString& name) {
    const int fd =
        ::openat(parent.fd(), QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::pair<FileIdentity, mode_t>> found;
    if (::fstat(fd, &status) == 0) {
        FileIdentity identity = FileIdentity::of(status);
        identity.fileSystem = FileSystemName::of(fd, status.st_dev);
        found = {identity, status.st_mode};
    }
    ::close(fd);
    return found;
}

} // namespace

Reach reachOfMissing(const QString& path, const std::optional<FileIdentity>& identity,
                     const std::optional<FileIdentity>& notedParent) {
    const QFileInfo info(path);
    const FolderDescriptor parent = FolderDescriptor::openExactly(info.path());
    if (!parent.isOpen() || info.fileName().isEmpty()) {
        return Reach::unreachable;
    }
    // A folder made under its parent's name (that one renamed, or on a drive away) tells nothing of
    // it: only the parent it was in does.
    if (notedParent && !parent.is(*notedParent)) {
        return Reach::unreachable;
    }
    const auto there = whatIsAt(parent, info.fileName());
    if (!there) {
        if (errno != ENOENT) {
            return Reach::unreachable;
        }
        // Nothing by its name: gone where its parent is on its drive; an empty mount point elsewhere.
        return !identity || parent.isOnFileSystemOf(*identity) ? Reach::gone : Reach::unreachable;
    }
    const auto& [found, mode] = *there;
    if (!S_ISDIR(mode)) {
        return Reach::gone; // a file or a symlink in its place
    }
    if (!identity) {
        return Reach::unreachable; // a folder is there, but could not be opened
    }
    if (found == *identity) {
        return Reach::unreachable; // there, but not to be opened now (permission, descriptors)
    }
    // Another folder of its drive took its place; one of another drive is a mount, not a swap.
    return FileIdentity::onSameFileSystem(found, *identity) ? Reach::gone : Reach::unreachable;
}

Found find(const QString& path, const std::optional<FileIdentity>& identity, const HeldParents* parents,
           const std::optional<FileIdentity>& notedParent) {
    Found found;
    found.folder =
        parents && identity ? parents->find(path, *identity) : FolderDescriptor::openExactly(path, identity);
    found.reach = found.folder.isOpen() ? Reach::here : reachOfMissing(path, identity, notedParent);
    return found;
}

} // namespace qb::NotedFolderReach
