#include "platform/FolderDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace qb {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// The folders on the way are only passed through, which needs search permission, not read.
constexpr int kPassageFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens an absolute, resolved path component by component, refusing a symlink at every step.
int openStepByStep(const QString& canonicalPath) {
    QList<QByteArray> components = QFile::encodeName(canonicalPath).split('/');
    components.removeAll(QByteArray());
    int fd = ::open("/", components.isEmpty() ? kFolderFlags : kPassageFlags);
    for (qsizetype i = 0; i < components.size() && fd >= 0; ++i) {
        const int flags = i + 1 == components.size() ? kFolderFlags : kPassageFlags;
        const int next = ::openat(fd, components[i].constData(), flags);
        ::close(fd);
        fd = next;
    }
    return fd;
}

// The same in one call where the kernel resolves paths without symlinks itself; -1 with errno set
// otherwise.
int openInOneCall(const QString& canonicalPath) {
#ifdef SYS_openat2
    struct open_how how {};
    how.flags = kFolderFlags;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return int(
        ::syscall(SYS_openat2, AT_FDCWD, QFile::encodeName(canonicalPath).constData(), &how, sizeof how));
#else
    errno = ENOSYS;
    return -1;
#endif
}

int openWithoutFollowing(const QString& canonicalPath) {
    const int fd = openInOneCall(canonicalPath);
    // An older kernel, or a sandbox that filters the call.
    if (fd < 0 && (errno == ENOSYS || errno == EPERM || errno == EINVAL || errno == E2BIG)) {
        return openStepByStep(canonicalPath);
    }
    return fd;
}

} // namespace

FolderDescriptor::FolderDescriptor(const QString& folderPath) {
    // A clean absolute path with no symlink on the way is already its canonical form: one call.
    if (folderPath.startsWith(QLatin1Char('/')) && QDir::cleanPath(folderPath) == folderPath) {
        const int fd = openInOneCall(folderPath);
        if (fd >= 0) {
            m_fd = fd;
            m_path = folderPath;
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
    m_fd = openWithoutFollowing(resolved);
    if (m_fd >= 0) {
        m_path = resolved;
    }
}

FolderDescriptor::~FolderDescriptor() {
    close();
}

FolderDescriptor::FolderDescriptor(FolderDescriptor&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path)) {}

FolderDescriptor& FolderDescriptor::operator=(FolderDescriptor&& other) noexcept {
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

bool FolderDescriptor::isStillAtPath() const {
    struct stat opened {};
    struct stat atPath {};
    return isOpen() && ::fstat(m_fd, &opened) == 0 &&
           ::lstat(QFile::encodeName(m_path).constData(), &atPath) == 0 && S_ISDIR(atPath.st_mode) &&
           atPath.st_dev == opened.st_dev && atPath.st_ino == opened.st_ino;
}

void FolderDescriptor::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace qb
