#include "platform/desktop/ProcessHeap.h"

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

bool adviseHugePages(std::uintptr_t from, std::uintptr_t to) {
    const std::uintptr_t first = (from + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = to & ~(kHugePage - 1);
    return last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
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

void finishStartUp() {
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
void finishStartUp() {}
#endif

} // namespace qb::processheap
