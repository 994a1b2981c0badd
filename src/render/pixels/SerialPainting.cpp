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

// Painting handed to a pool thread; waitUntilRun() returns once it has run there. Outside the
// anonymous namespace: PaintingAhead::Task, which the header names, is one.
class PoolPainting : public QRunnable {
public:
    explicit PoolPainting(std::function<void()> paint)
        : m_paint(std::move(paint)) {
        setAutoDelete(false);
    }

    void run() override {
        takeOver(this);
        paintHere();
        handOff(this);
        m_done.release();
    }

    // On a free pool thread only, or queued until one is free.
    bool startAtOnce(QThreadPool& pool) {
        handOff(this);
        return pool.tryStart(this);
    }
    void startQueued(QThreadPool& pool) {
        handOff(this);
        pool.start(this);
    }

    void waitUntilRun() {
        m_done.acquire();
        takeOver(this);
    }

    void paintHere() { m_paint(); }

private:
    std::function<void()> m_paint;
    QSemaphore m_done;
};

void paintSerially(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    // At once or not at all: a queued task could wait behind long decodes while the caller is blocked.
    PoolPainting painting(paint);
    if (!painting.startAtOnce(*pool)) {
        painting.paintHere();
        return;
    }
    painting.waitUntilRun();
}

void startPoolThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int thread = pool->activeThreadCount(); thread < pool->maxThreadCount(); ++thread) {
        pool->start([] {});
    }
}

struct PaintingAhead::Task : PoolPainting {
    using PoolPainting::PoolPainting;
    bool queued = false;
    bool finished = false;
};

PaintingAhead::PaintingAhead(std::function<void()> paint)
    : m_task(std::make_unique<Task>(std::move(paint))) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!pool->contains(QThread::currentThread())) {
        m_task->startQueued(*pool);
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
        m_task->waitUntilRun();
        return;
    }
    // Taken back, or started on a pool thread: painted as paintSerially() paints.
    paintSerially([this] { m_task->paintHere(); });
}

} // namespace qb::pixels
