#include "platform/AdvisoryLock.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cerrno>
#include <sys/file.h>

namespace qb {

AdvisoryLock::AdvisoryLock(int fd, std::chrono::milliseconds bound) {
    const QDeadlineTimer deadline(bound);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            if (deadline.hasExpired()) {
                m_state = State::busy;
                return;
            }
            QThread::msleep(2);
        } else if (errno != EINTR) {
            m_state = State::unsupported;
            return;
        }
    }
    m_fd = fd;
}

AdvisoryLock::~AdvisoryLock() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
    }
}

} // namespace qb
