#pragma once

#include <csignal>
#include <sys/types.h>
#include <utility>

namespace qb::test {

// A process stopped as a hung one is (SIGSTOP), until resume() or the end of this; 0 stops nothing.
class StoppedProcess {
public:
    explicit StoppedProcess(pid_t process)
        : m_process(process) {
        if (m_process > 0) {
            ::kill(m_process, SIGSTOP);
        }
    }
    ~StoppedProcess() { resume(); }
    StoppedProcess(const StoppedProcess&) = delete;
    StoppedProcess& operator=(const StoppedProcess&) = delete;

    bool isStopped() const { return m_process > 0; }
    void resume() {
        if (m_process > 0) {
            ::kill(std::exchange(m_process, 0), SIGCONT);
        }
    }

private:
    pid_t m_process = 0;
};

} // namespace qb::test
