#include "platform/desktop/ProcessHeap.h"

#include "platform/desktop/FaultingIn.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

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

// A thread's first allocation gives it an arena of its own, fresh memory it then faults in 4 KiB at
// a time: for QML's loader thread, a quarter of its work. glibc hands the arena of a thread that
// ended to the next thread that needs one, so a thread of ours creates an arena, has its start
// advised for huge pages (then faulted in 2 MiB at a time by whoever uses it; faulting it in here
// would compete with the GUI thread's start for the kernel), and ends when handOver() is called,
// just before the thread that should have it starts. The arena then lives as long as that thread.
class WarmArena {
public:
    ~WarmArena() { handOver(); }
    void start() {
        handOver();
        m_handedOver = false;
        m_thread = std::thread([this] {
            // Below the mapping threshold, so the block is carved from the new arena's heap.
            if (void* const block = std::malloc(kWarmBytes)) {
                const auto from = reinterpret_cast<std::uintptr_t>(block);
                adviseWholeHugePages(from, from + kWarmBytes);
                std::free(block);
            }
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_handedOver; });
        });
    }
    void handOver() {
        {
            const std::lock_guard lock(m_mutex);
            m_handedOver = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

private:
    // About what the loader thread fills before the first frame.
    static constexpr std::size_t kWarmBytes = std::size_t{24} << 20;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_handedOver = true;
    std::thread m_thread;
};

WarmArena& warmArena() {
    static WarmArena arena;
    return arena;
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
    const bool advised =
        adviseHugePages(reinterpret_cast<std::uintptr_t>(before), reinterpret_cast<std::uintptr_t>(after));
    // After the main heap has grown, so the new arena's first allocation comes with the same pad.
    warmArena().start();
    return advised;
}

void faultInAhead() {
    populating().start();
}

void handOverWarmArena() {
    warmArena().handOver();
}

void finishStartUp() {
    handOverWarmArena();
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
void handOverWarmArena() {}
void finishStartUp() {}
#endif

} // namespace qb::processheap
