#include "platform/AdvisoryLock.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace qb {
namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

} // namespace

AdvisoryLock::AdvisoryLock(int fd, std::chrono::milliseconds bound)
    : m_fd(fd) {
    if (fd < 0) {
        return;
    }
    // A steady clock keeps the wait unaffected by changes to the system time. A bound of zero
    // still allows one attempt.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_state = State::held;
            return;
        }
        // A signal interrupted the call, which says nothing about the lock, so it is tried again
        // at once.
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            m_state = State::busy;
            return;
        }
        // The sleep never runs past the deadline: with 2 ms left it lasts 2 ms, not 5, and one
        // last attempt follows.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(kPollInterval, deadline - now));
    }
}

AdvisoryLock::~AdvisoryLock() {
    if (m_state == State::held) {
        ::flock(m_fd, LOCK_UN);
    }
}

} // namespace qb
