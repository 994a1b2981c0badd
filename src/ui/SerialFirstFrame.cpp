/*
 * Two one-shot handlers bracket the first frame: one shrinks the global pool and keeps its old
 * size in an integer both share, the other puts that size back.
 */
#include "ui/SerialFirstFrame.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThreadPool>
#include <memory>

namespace qb {

void fillFirstFrameOnOneThread(QQuickWindow& window) {
    // Direct, so the handlers run on the rendering thread before the signal returns; a queued call
    // could come after the fills.
    constexpr auto once = Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection);
    // 0 while the pool keeps its size.
    auto ownSize = std::make_shared<int>(0);
    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&window, ownSize] {
            const QSGRendererInterface* renderer = window.rendererInterface();
            QThreadPool* pool = QThreadPool::globalInstance();
            if (!renderer || renderer->graphicsApi() != QSGRendererInterface::Software ||
                pool->activeThreadCount() > 0) {
                return;
            }
            *ownSize = pool->maxThreadCount();
            pool->setMaxThreadCount(1);
        },
        once);
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [ownSize] {
            // Still 0 when the first handler returned early, so an untouched pool is not resized.
            if (*ownSize > 0) {
                QThreadPool::globalInstance()->setMaxThreadCount(*ownSize);
            }
        },
        once);
}

} // namespace qb
