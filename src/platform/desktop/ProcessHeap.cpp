#include "platform/desktop/ProcessHeap.h"

#include "platform/desktop/FaultingIn.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qb::processheap {

#if defined(__GLIBC__)
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Start-up's own heap fits here; later growth during start-up comes in steps of the same size.
constexpr int kGrowthStep = 64 << 20;
// The largest threshold glibc accepts. Pictures below it reuse freed heap instead of mapping fresh
// pages for each one.
constexpr int kMapThreshold = 32 << 20;
constexpr int kTrimThreshold = 2 * kGrowthStep;
// glibc's own values for the three (malloc/malloc.c, mallopt(3)).
constexpr int kDefaultMapThreshold = 128 * 1024;
constexpr int kDefaultTrimThreshold = 128 * 1024;
constexpr int kDefaultTopPad = 128 * 1024;

// About what start-up fills before its first frame; the rest of the step is faulted in when used.
constexpr std::uintptr_t kPopulated = std::uintptr_t{40} << 20;

// Has a thread of its own fault the region in, a huge page at a time from its start, where the
// allocator hands memory out first. The region is noted first and the thread started later (see
// faultInAhead()); it stops at the end of start-up.
class Populating {
public:
    void note(FaultingIn::Range region) { m_region = region; }
    void start() {
        if (m_region.to <= m_region.from) {
            return;
        }
        m_faultingIn.start([region = m_region] { return std::vector{region}; }, kHugePage,
                           FaultingIn::Order::fromStart);
    }
    void stop() { m_faultingIn.stop(); }

private:
    FaultingIn::Range m_region;
    FaultingIn m_faultingIn;
};

Populating& populating() {
    static Populating populating;
    return populating;
}

// The whole huge pages inside [from, to), advised; empty when there are none or the kernel declined.
FaultingIn::Range adviseWholeHugePages(std::uintptr_t from, std::uintptr_t to) {
    const std::uintptr_t first = (from + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = to & ~(kHugePage - 1);
    if (last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0) {
        return {};
    }
    return {first, last};
}

bool adviseHugePages(std::uintptr_t from, std::uintptr_t to) {
    const FaultingIn::Range advised = adviseWholeHugePages(from, to);
    if (advised.to == advised.from) {
        return false;
    }
    populating().note({advised.from, std::min(advised.to, advised.from + kPopulated)});
    return true;
}

} // namespace

bool prepareForStartUp() {
    // No M_ARENA_MAX: glibc fixes its arena limit the first time a thread needs an arena, so one
    // arena set for start-up would hold for the whole run.
    mallopt(M_MMAP_THRESHOLD, kMapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, kGrowthStep);
    void* const before = sbrk(0);
    // Asks for more than the heap has free at its top, so it grows by one step now and the advice
    // covers the region start-up will fill.
    void* const probe = std::malloc(mallinfo2().keepcost + (std::size_t{1} << 20));
    // The compiler may drop an allocation nothing reads; this one must reach the allocator.
    asm volatile("" : : "r"(probe) : "memory");
    void* const after = sbrk(0);
    std::free(probe);
    if (before == reinterpret_cast<void*>(-1) || after == reinterpret_cast<void*>(-1)) {
        return false;
    }
    return adviseHugePages(reinterpret_cast<std::uintptr_t>(before), reinterpret_cast<std::uintptr_t>(after));
}

void faultInAhead() {
    populating().start();
}

void finishStartUp() {
    populating().stop();
    mallopt(M_TOP_PAD, kDefaultTopPad);
    mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
    mallopt(M_MMAP_THRESHOLD, kDefaultMapThreshold);
    // Gives back the free top of the heap, and the free pages inside it, of every arena.
    malloc_trim(0);
}
#else
bool prepareForStartUp() {
    return false;
}
void faultInAhead() {}
void finishStartUp() {}
#endif

} // namespace qb::processheap
