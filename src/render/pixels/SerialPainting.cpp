#include "render/pixels/SerialPainting.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace qb::pixels {
namespace {

// QThreadPool and QSemaphore wait on futexes that ThreadSanitizer cannot see in an uninstrumented
// Qt; these tell it the order they give, so the hand-off below is not taken for a race.
void handOff(void* token) {
#if defined(__SANITIZE_THREAD__)
    __tsan_release(token);
#else
    Q_UNUSED(token);
#endif
}
void takeOver(void* token) {
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(token);
#else
    Q_UNUSED(token);
#endif
}

} // namespace

void paintSerially(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    handOff(&done);
    // tryStart, not start: a queued task could wait behind long decodes while the caller is blocked.
    if (!pool->tryStart([&] {
            takeOver(&done);
            paint();
            handOff(&done);
            done.release();
        })) {
        paint();
        return;
    }
    done.acquire();
    takeOver(&done);
}

} // namespace qb::pixels
