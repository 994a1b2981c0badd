#pragma once

#include <chrono>

namespace qb {

class WaitBudget;

// An exclusive flock() on an open descriptor, asked for without blocking and polled until a bound,
// so no caller ever waits on a holder that never lets go. The descriptor stays the caller's; the
// lock is let go when this object ends (and by the kernel when the process dies).
class AdvisoryLock {
public:
    enum class State {
        held,
        // Another holder kept it past the bound.
        busy,
        // The descriptor or its file system takes no flock.
        unsupported
    };

    // Our own writers hold these locks for a few milliseconds; far longer means a hung or hostile
    // holder, and the GUI thread must not stall for it. Short enough to pass for a hiccup.
    static constexpr std::chrono::milliseconds kDefaultBound{1500};

    // A zero bound tries once.
    explicit AdvisoryLock(int fd, std::chrono::milliseconds bound = kDefaultBound);
    // Waits what the budget allows, and takes the time waited from it.
    AdvisoryLock(int fd, WaitBudget& budget);
    ~AdvisoryLock();
    AdvisoryLock(const AdvisoryLock&) = delete;
    AdvisoryLock& operator=(const AdvisoryLock&) = delete;

    State state() const { return m_state; }
    bool isHeld() const { return m_state == State::held; }

private:
    int m_fd;
    State m_state = State::unsupported;
};

} // namespace qb
