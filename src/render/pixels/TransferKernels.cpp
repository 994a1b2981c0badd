/*
 * Picks the table of pixel loops to run, preferring AVX2 and falling back to the baseline.
 */
#include "render/pixels/TransferKernels.h"

namespace qb::pixels {

const TransferKernels& TransferKernels::baseline() {
    return detail::kBaselineTransferKernels;
}

const TransferKernels* TransferKernels::avx2() {
#if defined(__x86_64__) || defined(__i386__)
    // A function static, so the processor is queried on the first call and the answer kept.
    static const bool supported = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported ? &detail::kAvx2TransferKernels : nullptr;
#else
    return nullptr;
#endif
}

const TransferKernels& TransferKernels::preferred() {
    static const TransferKernels& chosen = avx2() ? *avx2() : baseline();
    return chosen;
}

} // namespace qb::pixels
