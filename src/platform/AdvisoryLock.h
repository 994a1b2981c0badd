/*
 * Ties an exclusive flock to an object's lifetime: the constructor does the waiting and the
 * destructor unlocks. The descriptor is not closed here, so the caller must keep it open until the
 * object is gone.
 */
#pragma once

#include <chrono>

namespace qb {

// PROVISIONAL: replaced by the shared lock helper.
class AdvisoryLock {
public:
    enum class State { held, busy, unsupported };
    static constexpr std::chrono::milliseconds kDefaultBound{1500};
    explicit AdvisoryLock(int fd, std::chrono::milliseconds bound = kDefaultBound);
    ~AdvisoryLock();
    // A copy would unlock the same descriptor a second time.
    AdvisoryLock(const AdvisoryLock&) = delete;
    AdvisoryLock& operator=(const AdvisoryLock&) = delete;
    State state() const { return m_state; }
    bool isHeld() const { return m_state == State::held; }

private:
    State m_state = State::held;
    int m_fd = -1;
};

} // namespace qb
