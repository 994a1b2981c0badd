#include "platform/journal/NotedFolderReach.h"

#include "platform/files/FileSystemName.h"
#include "platform/files/FolderByIdentity.h"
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

bool isLackOfAccess(int error) {
    return error == EACCES || error == EPERM || error == EMFILE || error == ENFILE || error == ENOMEM;
}

Found unreachable(Hindrance hindrance) {
    return {FolderDescriptor(), Reach::unreachable, hindrance};
}

// Why the folder at `path` cannot be opened where the way to it stops short of it: the nearest folder
// on the way that is there tells whether its drive is here (a parent moved or removed) or not.
Hindrance hindranceOnTheWay(const QString& path, const std::optional<FileIdentity>& identity) {
    for (QString at = path;; at = QFileInfo(at).path()) {
        const FolderDescriptor reached = FolderDescriptor::openExactly(at);
        const int error = errno;
        if (reached.isOpen()) {
            return identity && reached.isOnFileSystemOf(*identity) ? Hindrance::parentMoved
                                                                   : Hindrance::driveAway;
        }
        if (isLackOfAccess(error)) {
            return Hindrance::noAccess;
        }
        if (reached.opening() == FolderDescriptor::Opening::replaced) {
            return Hindrance::parentMoved; // a symlink on the way now
        }
        if (at == QLatin1String("/") || at.isEmpty()) {
            return Hindrance::driveAway;
        }
    }
}

// The folder is not where its path leads (or not as the very folder noted): it is looked for in the
// parent at its path, which must be the one it was in, where its journal noted that.
Found findMissing(const QString& path, const std::optional<FileIdentity>& identity,
                  const std::optional<FileIdentity>& notedParent, const std::function<void()>& listed) {
    const QFileInfo info(path);
    const FolderDescriptor parent = FolderDescriptor::openExactly(info.path());
    if (!parent.isOpen() || info.fileName().isEmpty()) {
        return unreachable(hindranceOnTheWay(info.path(), identity));
    }
    const bool onItsDrive = !identity || parent.isOnFileSystemOf(*identity);
    // A folder made under its parent's name (that one renamed, or on a drive away) tells nothing of
    // it: only the parent it was in does.
    if (notedParent && !parent.is(*notedParent)) {
        return unreachable(onItsDrive ? Hindrance::parentMoved : Hindrance::driveAway);
    }
    if (identity && onItsDrive) {
        FolderByIdentity::Found search = FolderByIdentity::findIn(parent, info.path(), *identity, listed);
        if (search.search == FolderByIdentity::Search::found) {
            return {std::move(search.folder), Reach::here, Hindrance::none};
        }
        if (search.search == FolderByIdentity::Search::cannotTell) {
            return unreachable(Hindrance::noAccess);
        }
    }
    const auto there = whatIsAt(parent, info.fileName());
    if (!there) {
        if (errno != ENOENT) {
            return unreachable(Hindrance::noAccess);
        }
        // Nothing by its name: gone where its parent is on its drive; an empty mount point elsewhere.
        return onItsDrive ? Found{FolderDescriptor(), Reach::gone, Hindrance::none}
                          : unreachable(Hindrance::driveAway);
    }
    const auto& [found, mode] = *there;
    if (!S_ISDIR(mode)) {
        return {FolderDescriptor(), Reach::gone, Hindrance::none}; // a file or a symlink in its place
    }
    if (!identity || found == *identity) {
        // A folder there that could not be opened: perhaps it, not to be opened now.
        return unreachable(Hindrance::noAccess);
    }
    // Another folder of its drive took its place; one of another drive is a mount, not a swap.
    return FileIdentity::onSameFileSystem(found, *identity)
               ? Found{FolderDescriptor(), Reach::gone, Hindrance::none}
               : unreachable(Hindrance::driveAway);
}

} // namespace

Found find(const QString& path, const std::optional<FileIdentity>& identity, const HeldParents* parents,
           const std::optional<FileIdentity>& notedParent, const std::function<void()>& listed) {
    FolderDescriptor folder =
        parents && identity ? parents->find(path, *identity) : FolderDescriptor::openExactly(path, identity);
    if (folder.isOpen()) {
        return {std::move(folder), Reach::here, Hindrance::none};
    }
    return findMissing(path, identity, notedParent, listed);
}

} // namespace qb::NotedFolderReach
