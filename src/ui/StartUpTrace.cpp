#include "ui/StartUpTrace.h"

#include <QtGlobal>
#include <cstdio>
#include <ctime>

namespace qb::startuptrace {

void mark(const char* step) {
    static const bool enabled = qEnvironmentVariableIsSet("QUENTERBLOOM_STARTUP_TRACE");
    if (!enabled) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("startup-trace %s %lld\n", step,
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

} // namespace qb::startuptrace
