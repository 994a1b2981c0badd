/*
 * Switches off the effective capabilities that bypass file permissions and later raises them
 * again, both through one read, change and write of the thread's sets. The destructor raises only
 * what its own constructor lowered, so a nested guard changes nothing.
 */
#include "support/ScopedFilePermissionChecks.h"

#include <QtGlobal>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qb::test {

namespace {

constexpr quint32 kPermissionOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool exchangeEffectiveCapabilities(bool lower) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    if (lower) {
        if ((data[0].effective & kPermissionOverrides) == 0) {
            return false;
        }
        data[0].effective &= ~kPermissionOverrides;
    } else {
        // Lowering leaves the permitted set alone, which is what allows the bits to be raised
        // again.
        data[0].effective |= data[0].permitted & kPermissionOverrides;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ScopedFilePermissionChecks::ScopedFilePermissionChecks()
    : m_lowered(exchangeEffectiveCapabilities(true)) {}

ScopedFilePermissionChecks::~ScopedFilePermissionChecks() {
    if (m_lowered) {
        exchangeEffectiveCapabilities(false);
    }
}

} // namespace qb::test
