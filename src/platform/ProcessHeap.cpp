#include "platform/ProcessHeap.h"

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
// Start-up's own heap fits here; later growth comes in steps of the same size.
constexpr int kGrowthStep = 64 << 20;
// The largest threshold glibc accepts. Pictures below it reuse freed heap instead of mapping fresh
// pages for each one.
constexpr int kMapThreshold = 32 << 20;
constexpr int kTrimThreshold = 2 * kGrowthStep;

bool adviseHugePages(std::uintptr_t from, std::uintptr_t to) {
    const std::uintptr_t first = (from + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = to & ~(kHugePage - 1);
    return last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
}

} // namespace

bool prepareForStartUp() {
    // Each thread arena is a separate mapping that starts cold; the loader and pool threads of
    // start-up would fault in one each.
    mallopt(M_ARENA_MAX, 1);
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
#else
bool prepareForStartUp() {
    return false;
}
#endif

} // namespace qb::processheap
