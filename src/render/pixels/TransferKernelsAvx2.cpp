// The transfer loops for processors with AVX2 (built with -mavx2, without FMA so the results equal
// the baseline's). Each loop clears the upper register halves on the way out, so SSE code that runs
// next pays no transition penalty.
#if defined(__x86_64__) || defined(__i386__)

#include "render/pixels/TransferKernelLoops.h"

#include <immintrin.h>

namespace qb::pixels {
namespace {

template <auto Loop, typename... Args> void clearingUpperHalves(Args... args) {
    Loop(args...);
    _mm256_zeroupper();
}

bool isOpaqueRowClearing(const std::uint32_t* field, int count) {
    const bool opaque = isOpaqueRowLoop(field, count);
    _mm256_zeroupper();
    return opaque;
}

} // namespace

namespace detail {

const TransferKernels kAvx2TransferKernels = {
    "avx2",
    clearingUpperHalves<oneColourLoop, const TransferSourceRow&, int, const UniformTarget&, std::uint32_t*>,
    clearingUpperHalves<gradientUniformLoop, const TransferSourceRow&, int, const GradientTarget&,
                        const Veil&, std::uint32_t*>,
    clearingUpperHalves<gradientAlongRowLoop, const TransferSourceRow&, int, const GradientTargetRow&,
                        const Veil&, std::uint32_t*>,
    clearingUpperHalves<gradientFieldLoop, const TransferSourceRow&, int, const std::uint32_t*, const Veil&,
                        std::uint32_t*>,
    clearingUpperHalves<gradientOpaqueFieldLoop, const TransferSourceRow&, int, const std::uint32_t*,
                        const Veil&, std::uint32_t*>,
    isOpaqueRowClearing,
    clearingUpperHalves<gradientTargetsLoop, const std::uint32_t*, int, const GradientTargetLine&>,
};

} // namespace detail
} // namespace qb::pixels

#endif
