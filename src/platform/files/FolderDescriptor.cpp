#include "platform/files/FolderDescriptor.h"

#include "platform/files/FileSystemName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace qb {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// The folders on the way are only passed through, which needs search permission, not read; a look
// at where a path leads needs no more either.
constexpr int kPassageFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens an absolute path component by component, refusing a symlink at every step.
int openStepByStep(const QString& path, int lastFlags) {
    QList<QByteArray> components = QFile::encodeName(path).split('/');
    components.removeAll(QByteArray());
    int fd = ::open("/", components.isEmpty() ? lastFlags : kPassageFlags);
    for (qsizetype i = 0; i < components.size() && fd >= 0; ++i) {
        const int flags = i + 1 == components.size() ? lastFlags : kPassageFlags;
        const int next = ::openat(fd, components[i].constData(), flags);
        const int cause = errno;
        ::close(fd);
        fd = next;
        errno = cause;
    }
    return fd;
}

// The same in one call where the kernel resolves paths without symlinks itself; -1 with errno set
// otherwise.
int openInOneCall(const QString& path, int flags) {
#ifdef SYS_openat2
    struct open_how how {};
    how.flags = flags;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return int(::syscall(SYS_openat2, AT_FDCWD, QFile::encodeName(path).constData(), &how, sizeof how));
#else
    errno = ENOSYS;
    return -1;
#endif
}

int openWithoutFollowing(const QString& path, int flags) {
    const int fd = openInOneCall(path, flags);
    // An older kernel, or a sandbox that filters the call.
    if (fd < 0 && (errno == ENOSYS || errno == EPERM || errno == EINVAL || errno == E2BIG)) {
        return openStepByStep(path, flags);
    }
    return fd;
}

bool isExactPath(const QString& path) {
    return path.startsWith(QLatin1Char('/')) && QDir::cleanPath(path) == path;
}

} // namespace

FolderDescriptor::FolderDescriptor(const QString& folderPath) {
    // A clean absolute path with no symlink on the way is already its canonical form: one call.
    if (isExactPath(folderPath)) {
        const int fd = openInOneCall(folderPath, kFolderFlags);
        if (fd >= 0) {
            adopt(fd, folderPath);
            return;
        }
        if (errno == ENOENT) {
            return;
        }
        // A symlink on the way or at the end is resolved below, as is a kernel without the call.
    }
    const QFileInfo info(folderPath);
    if (folderPath.isEmpty() || !info.isDir()) {
        return;
    }
    const QString resolved = info.canonicalFilePath();
    if (resolved.isEmpty()) {
        return;
    }
    const int fd = openWithoutFollowing(resolved, kFolderFlags);
    if (fd >= 0) {
        adopt(fd, resolved);
    }
}

FolderDescriptor FolderDescriptor::openExactly(const QString& folderPath,
                                               std::optional<FileIdentity> expected) {
    FolderDescriptor folder;
    if (!isExactPath(folderPath)) {
        return folder;
    }
    const int fd = openWithoutFollowing(folderPath, kFolderFlags);
    if (fd < 0) {
        folder.m_opening = errno == ELOOP ? Opening::replaced : Opening::missing;
        return folder;
    }
    folder.adopt(fd, folderPath);
    if (expected && !folder.is(*expected)) {
        folder.close();
        folder.m_opening = Opening::replaced;
    }
    return folder;
}

FolderDescriptor::~FolderDescriptor() {
    close();
}

FolderDescriptor::FolderDescriptor(FolderDescriptor&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_opening(std::exchange(other.m_opening, Opening::missing))
    , m_path(std::move(other.m_path))
    , m_identity(other.m_identity) {}

FolderDescriptor& FolderDescriptor::operator=(FolderDescriptor&& other) noexcept {
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_opening = std::exchange(other.m_opening, Opening::missing);
        m_path = std::move(other.m_path);
        m_identity = other.m_identity;
    }
    return *this;
}

void FolderDescriptor::adopt(int fd, const QString& path) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_opening = Opening::opened;
    m_path = path;
    m_identity = FileIdentity::of(status);
}

std::optional<FileIdentity> FolderDescriptor::identity() const {
    return isOpen() ? std::optional(m_identity) : std::nullopt;
}

std::optional<FileIdentity> FolderDescriptor::lastingIdentity() const {
    if (!isOpen()) {
        return std::nullopt;
    }
    FileIdentity lasting = m_identity;
    lasting.fileSystem = FileSystemName::of(m_fd, m_identity.device);
    return lasting;
}

bool FolderDescriptor::is(const FileIdentity& noted) const {
    return isOpen() && m_identity.inode == noted.inode && isOnFileSystemOf(noted);
}

bool FolderDescriptor::isOnFileSystemOf(const FileIdentity& noted) const {
    if (!isOpen()) {
        return false;
    }
    // Asked only where the name decides: another drive may have its device number now.
    return FileIdentity::onSameFileSystem(noted.fileSystem.isEmpty() ? m_identity : *lastingIdentity(),
                                          noted);
}

bool FolderDescriptor::isAt(const QString& path) const {
    if (!isOpen() || !path.startsWith(QLatin1Char('/'))) {
        return false;
    }
    const int fd = openWithoutFollowing(path, kPassageFlags);
    if (fd < 0) {
        return false;
    }
    struct stat atPath {};
    const bool same = ::fstat(fd, &atPath) == 0 && FileIdentity::of(atPath) == m_identity;
    ::close(fd);
    return same;
}

FolderDescriptor FolderDescriptor::parent() const {
    FolderDescriptor parent;
    if (!isOpen() || m_path == QLatin1String("/")) {
        return parent;
    }
    // Only to find the folder again where it went: passing through needs no more than search permission.
    const int fd = ::openat(m_fd, "..", kPassageFlags);
    if (fd >= 0) {
        parent.adopt(fd, QFileInfo(m_path).path());
    }
    return parent;
}

std::optional<QString> FolderDescriptor::pathNow() const {
    if (!isOpen()) {
        return std::nullopt;
    }
    // The kernel's name for the open folder; a removed one's ends in " (deleted)", which isAt() refuses
    // unless a folder of that very name holds it, and one outside this process's root is not absolute.
    char target[PATH_MAX + 1];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_fd);
    const ssize_t length = ::readlink(link.constData(), target, PATH_MAX);
    if (length <= 0) {
        return std::nullopt;
    }
    const QString path = QFile::decodeName(QByteArray(target, length));
    return isExactPath(path) && isAt(path) ? std::optional(path) : std::nullopt;
}

bool FolderDescriptor::moveTo(const QString& path) {
    if (!isExactPath(path) || !isAt(path)) {
        return false;
    }
    m_path = path;
    return true;
}

FolderDescriptor FolderDescriptor::duplicate() const {
    FolderDescriptor copy;
    if (!isOpen()) {
        return copy;
    }
    const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        return copy;
    }
    copy.m_fd = fd;
    copy.m_opening = m_opening;
    copy.m_path = m_path;
    copy.m_identity = m_identity;
    return copy;
}

void FolderDescriptor::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace qb
