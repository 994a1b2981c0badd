// The transfer loops for every processor: SSE2 on x86-64, whatever the target offers elsewhere.
#include "render/pixels/TransferKernelLoops.h"

namespace qb::pixels::detail {

const TransferKernels kBaselineTransferKernels = {
    "baseline",        oneColourLoop,           gradientUniformLoop, gradientAlongRowLoop,
    gradientFieldLoop, gradientOpaqueFieldLoop, isOpaqueRowLoop,     gradientTargetsLoop,
};

} // namespace qb::pixels::detail
