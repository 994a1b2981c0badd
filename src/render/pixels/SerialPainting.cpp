#include "render/pixels/SerialPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace qb::pixels {

void paintSerially(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    // tryStart, not start: a queued task could wait behind long decodes while the caller is blocked.
    if (!pool->tryStart([&] {
            paint();
            done.release();
        })) {
        paint();
        return;
    }
    done.acquire();
}

} // namespace qb::pixels
