/*
 * Prints start-up steps with a timestamp, and hooks two window signals so that the first frame
 * marks itself.
 */
#include "ui/StartUpTrace.h"

#include <QQuickWindow>
#include <QtGlobal>
#include <cstdio>
#include <ctime>

namespace qb::startuptrace {

void mark(const char* step) {
    // Read once, at the first mark; setting the variable later changes nothing.
    static const bool enabled = qEnvironmentVariableIsSet("QUENTERBLOOM_STARTUP_TRACE");
    if (!enabled) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 12 s and 345 ns print as 12000000345.
    std::printf("startup-trace %s %lld\n", step,
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // Output to a pipe is buffered in blocks, so without this the reader would get the line late.
    std::fflush(stdout);
}

void markFirstFrame(QQuickWindow& window) {
    constexpr auto once = Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection);
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [] { mark("frame-sync"); }, once);
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window, [] { mark("frame-rendered"); }, once);
}

} // namespace qb::startuptrace
