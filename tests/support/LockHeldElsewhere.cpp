#include "support/LockHeldElsewhere.h"

#include <QFile>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb::test {
namespace {

constexpr int kReadyTimeoutMs = 10000;

} // namespace

LockHeldElsewhere::LockHeldElsewhere(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    int ready[2];
    int release[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(release, O_CLOEXEC) != 0) {
        ::close(ready[0]), ::close(ready[1]);
        return;
    }
    m_child = ::fork();
    if (m_child == 0) {
        // Only system calls from here: the parent may have had other threads. The child keeps no
        // write end of its release pipe, so the parent's close ends the read below.
        ::close(release[1]);
        ::close(ready[0]);
        const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "1", 1) != 1) {
            ::_exit(1);
        }
        char byte = 0;
        // Ends when the parent closes its end (or dies).
        while (::read(release[0], &byte, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    m_releaseFd = release[1];
    pollfd waiting{ready[0], POLLIN, 0};
    char byte = 0;
    m_held = m_child > 0 && ::poll(&waiting, 1, kReadyTimeoutMs) == 1 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
}

LockHeldElsewhere::~LockHeldElsewhere() {
    release();
}

void LockHeldElsewhere::release() {
    if (m_releaseFd >= 0) {
        ::close(m_releaseFd);
        m_releaseFd = -1;
    }
    if (m_child > 0) {
        ::waitpid(m_child, nullptr, 0);
        m_child = -1;
    }
    m_held = false;
}

} // namespace qb::test
