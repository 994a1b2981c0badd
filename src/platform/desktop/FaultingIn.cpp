/*
 * Populates address ranges piece by piece on one worker thread, which checks a shared flag before
 * each piece so that stopping can cut it short.
 */
#include "platform/desktop/FaultingIn.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qb {

FaultingIn::~FaultingIn() {
    stop();
}

void FaultingIn::start(std::function<std::vector<Range>()> find, std::uintptr_t step, Order order) {
    stop();
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // A zero step would never advance the loop below.
    if (step == 0) {
        return;
    }
    // Set before the thread exists, or the worker could read false and skip everything.
    m_going = true;
    m_thread = std::thread([this, find = std::move(find), step, order] {
        for (const Range& range : find()) {
            for (std::uintptr_t done = 0; done < range.to - range.from && m_going; done += step) {
                const std::uintptr_t length = std::min(step, range.to - range.from - done);
                // From the end, 10 bytes in steps of 4 begin at offsets 6, 2 and 0.
                const std::uintptr_t begin =
                    order == Order::fromStart ? range.from + done : range.to - done - length;
                // A kernel without the advice refuses it: then nothing is done.
                if (madvise(reinterpret_cast<void*>(begin), length, MADV_POPULATE_WRITE) != 0) {
                    return;
                }
            }
        }
    });
#else
    (void)find;
    (void)order;
#endif
}

void FaultingIn::stop() {
    m_going = false;
    // Assigning over or destroying a joinable thread would terminate the process.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace qb
