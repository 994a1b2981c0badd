/*
 * Checks on which thread serial painting runs: a pool thread when one is free, the caller when the
 * pool is fully busy or when the caller is a pool thread itself. The work records its own QThread
 * pointer, which is then compared with the caller's. The cases share the global pool, so the first
 * two wait until it is idle before they begin.
 */
#include "render/pixels/SerialPainting.h"
#include "support/TestRegistry.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

using namespace qb;

namespace {

QThread* paintingThread() {
    return pixels::paintedSerially([] { return QThread::currentThread(); });
}

} // namespace

class SerialPaintingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paintsOnAFreePoolThreadAndWaitsForIt() {
        QThreadPool::globalInstance()->waitForDone();
        int painted = 0;
        QThread* thread = nullptr;
        pixels::paintSerially([&] {
            // The pause exposes a call that returns without waiting, as painted would then still
            // be 0 at the check.
            QThread::msleep(20);
            thread = QThread::currentThread();
            ++painted;
        });
        QCOMPARE(painted, 1);
        QVERIFY(thread != QThread::currentThread());
        QVERIFY(QThreadPool::globalInstance()->contains(thread));
    }

    // Waiting behind other work would block the caller for as long as that work takes.
    void paintsOnTheCallerWhenEveryPoolThreadIsBusy() {
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->waitForDone();
        QSemaphore started, release;
        const int threads = pool->maxThreadCount();
        for (int i = 0; i < threads; ++i) {
            pool->start([&] {
                started.release();
                release.acquire();
            });
        }
        // Once every blocker has signalled, each pool thread is held in acquire() and none is
        // free.
        QVERIFY(started.tryAcquire(threads, 10000));
        QThread* painter = nullptr;
        // The call is made from a separate thread so that a wait on the busy pool shows up as a
        // timeout and does not hang the test.
        std::unique_ptr<QThread> caller(QThread::create([&] { painter = paintingThread(); }));
        caller->start();
        const bool finished = caller->wait(10000);
        // The blockers are released and both waits finished before anything is checked: a failed
        // check returns at once, and the lambdas still refer to locals of this function.
        release.release(threads);
        caller->wait();
        pool->waitForDone();
        QVERIFY2(finished, "the caller waited for a busy pool");
        QCOMPARE(painter, caller.get());
    }

    void paintsOnTheCallerWhenItIsAPoolThread() {
        QThread* caller = nullptr;
        QThread* const thread = QtConcurrent::run([&] {
                                    caller = QThread::currentThread();
                                    return paintingThread();
                                }).result();
        // result() has waited for the task, so caller is already set when it is read here.
        QCOMPARE(thread, caller);
    }
};

QB_REGISTER_TEST(SerialPaintingTest);
#include "tst_SerialPainting.moc"
