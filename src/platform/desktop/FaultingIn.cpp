#include "platform/desktop/FaultingIn.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qb {

FaultingIn::~FaultingIn() {
    stop();
}

void FaultingIn::start(Range range, std::uintptr_t step) {
    stop();
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (step == 0 || range.to <= range.from) {
        return;
    }
    m_going = true;
    m_thread = std::thread([this, range, step] {
        for (std::uintptr_t begin = range.from; begin < range.to && m_going; begin += step) {
            const std::uintptr_t length = std::min(step, range.to - begin);
            // A kernel without the advice refuses it: then nothing is done.
            if (madvise(reinterpret_cast<void*>(begin), length, MADV_POPULATE_WRITE) != 0) {
                return;
            }
        }
    });
#else
    (void)range;
    (void)step;
#endif
}

void FaultingIn::stop() {
    m_going = false;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace qb
