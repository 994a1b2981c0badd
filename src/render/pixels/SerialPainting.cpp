#include "render/pixels/SerialPainting.h"

#include <QRunnable>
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

void startPoolThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int thread = pool->activeThreadCount(); thread < pool->maxThreadCount(); ++thread) {
        pool->start([] {});
    }
}

// Runs on a pool thread unless taken back; `done` is released once it has run there.
struct PaintingAhead::Task : QRunnable {
    std::function<void()> paint;
    QSemaphore done;
    bool queued = false;
    bool finished = false;

    void run() override {
        takeOver(this);
        paint();
        handOff(this);
        done.release();
    }
};

PaintingAhead::PaintingAhead(std::function<void()> paint)
    : m_task(std::make_unique<Task>()) {
    m_task->paint = std::move(paint);
    m_task->setAutoDelete(false);
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool->contains(QThread::currentThread())) {
        handOff(m_task.get());
        pool->start(m_task.get());
        m_task->queued = true;
    }
}

PaintingAhead::~PaintingAhead() {
    wait();
}

void PaintingAhead::wait() {
    if (m_task->finished) {
        return;
    }
    m_task->finished = true;
    if (m_task->queued && !QThreadPool::globalInstance()->tryTake(m_task.get())) {
        m_task->done.acquire();
        takeOver(m_task.get());
        return;
    }
    paintSerially(m_task->paint);
}

} // namespace qb::pixels
