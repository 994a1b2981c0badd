/*
 * Ties a SharedImageFaultIn to the window's first frame: it starts before the scene synchronises
 * and stops at the frame swap.
 */
#include "ui/FirstFrameImage.h"

#include "platform/desktop/SharedImageFaultIn.h"

#include <QQuickWindow>
#include <cmath>
#include <memory>

namespace qb {

void faultInFirstFrameImage(QQuickWindow& window) {
    // Direct, so the handlers run at once on the emitting thread; a queued start could come after
    // drawing had begun.
    constexpr auto once = Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection);
    // Shared by both handlers, so it outlives this function.
    auto faultIn = std::make_shared<SharedImageFaultIn>();
    // The window's image is made for its size just before the scene synchronises.
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&window, faultIn] {
            const qreal ratio = window.devicePixelRatio();
            // Rounded up to whole device pixels, at 4 bytes each: 1001 × 1.25 = 1251.25 counts as
            // 1252.
            const auto width = std::size_t(std::ceil(window.width() * ratio));
            const auto height = std::size_t(std::ceil(window.height() * ratio));
            faultIn->start(width * height * 4);
        },
        once);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [faultIn] { faultIn->stop(); }, once);
}

} // namespace qb
