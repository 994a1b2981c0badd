#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace qb {

// Faults memory in on a thread of its own, so the thread that uses it next finds its pages ready:
// a fresh page is zeroed (and on a virtual machine first handed over by the host) by whichever
// thread touches it first. MADV_POPULATE_WRITE maps pages without writing to them, so pages in use
// keep their bytes. The thread stops after the step it is at when stop() is called or the object
// goes; on a kernel without the advice (before Linux 5.14) it does nothing.
class FaultingIn {
public:
    struct Range {
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
    };
    enum class Order { fromStart, fromEnd };

    FaultingIn() = default;
    FaultingIn(const FaultingIn&) = delete;
    FaultingIn& operator=(const FaultingIn&) = delete;
    ~FaultingIn();

    // Faults in the ranges `find` gives (called on the thread), each `step` bytes at a time in
    // `order`.
    void start(std::function<std::vector<Range>()> find, std::uintptr_t step, Order order);
    void stop();

private:
    std::atomic<bool> m_going{false};
    std::thread m_thread;
};

} // namespace qb
