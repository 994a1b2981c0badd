#pragma once

#include <QString>
#include <sys/types.h>

namespace qb::test {

// An exclusive flock() on `path` (a file or a folder) held by a child process until release() or
// the end of this object, the way another copy of the app or a hung holder keeps it.
class LockHeldElsewhere {
public:
    explicit LockHeldElsewhere(const QString& path);
    ~LockHeldElsewhere();
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

    // True once the child holds the lock.
    bool isHeld() const { return m_held; }
    void release();

private:
    pid_t m_child = -1;
    int m_releaseFd = -1;
    bool m_held = false;
};

} // namespace qb::test
