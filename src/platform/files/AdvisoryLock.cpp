/*
 * Both constructors get their state from one polling loop around a non-blocking flock(), and the
 * destructor unlocks only what that loop took.
 */
#include "platform/files/AdvisoryLock.h"

#include "platform/files/WaitBudget.h"

#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <thread>

namespace qb {
namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

AdvisoryLock::State acquire(int fd, std::chrono::milliseconds bound) {
    if (fd < 0) {
        return AdvisoryLock::State::unsupported;
    }
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return AdvisoryLock::State::held;
        }
        // A signal cut the call short, which says nothing about the lock, so ask again at once.
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            return AdvisoryLock::State::unsupported;
        }
        const auto now = std::chrono::steady_clock::now();
        // Checked only after a failed try, so even a zero bound gets one.
        if (now >= deadline) {
            return AdvisoryLock::State::busy;
        }
        // The last sleep is cut to the time left: with 2 ms to go it lasts 2, not 5, and one more
        // try follows.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(kPollInterval, deadline - now));
    }
}

} // namespace

AdvisoryLock::AdvisoryLock(int fd, std::chrono::milliseconds bound)
    : m_fd(fd)
    , m_state(acquire(fd, bound)) {}

AdvisoryLock::AdvisoryLock(int fd, WaitBudget& budget)
    : m_fd(fd)
    , m_state(acquire(fd, std::chrono::milliseconds(0))) {
    // A free lock costs the budget nothing, and waiting would not help an unsupported one.
    if (m_state == State::busy) {
        const auto start = std::chrono::steady_clock::now();
        m_state = acquire(fd, budget.next());
        budget.spend(std::chrono::steady_clock::now() - start);
    }
}

AdvisoryLock::~AdvisoryLock() {
    if (m_state == State::held) {
        ::flock(m_fd, LOCK_UN);
    }
}

} // namespace qb
