/*
 * Renders real windows with the software backend and watches the global thread pool's limit from
 * inside the frame signals. One test expects a limit of 1 in the first frame and the pool's own
 * limit afterwards; the other keeps a task running and expects no change at all.
 */
#include "support/TestRegistry.h"
#include "ui/SerialFirstFrame.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

using namespace qb;

class SerialFirstFrameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot before the tests, and the graphics API has to be chosen before the
    // first window sets up its scene graph.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The software renderer's first frame fills with one pool thread; the pool has its own size back
    // once the frame is rendered, and later frames leave it alone.
    void firstFrameHasOnePoolThreadAndThePoolGetsItsSizeBack() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int ownSize = pool->maxThreadCount();
        // With a limit of 1 to begin with, a lowered pool could not be told from an untouched one.
        QVERIFY(ownSize > 1);
        QQuickWindow window;
        window.resize(200, 120);
        fillFirstFrameOnOneThread(window);
        QList<int> sizesWhileRendering;
        // The direct connection reads the limit during the signal itself; a queued call would read
        // it some time after.
        connect(
            &window, &QQuickWindow::beforeRendering, &window,
            [&] { sizesWhileRendering.append(pool->maxThreadCount()); }, Qt::DirectConnection);
        int framesRendered = 0;
        connect(
            &window, &QQuickWindow::afterRendering, &window, [&] { ++framesRendered; }, Qt::DirectConnection);
        window.show();
        QTRY_VERIFY(framesRendered >= 1);
        QCOMPARE(sizesWhileRendering.value(0), 1);
        QTRY_COMPARE(pool->maxThreadCount(), ownSize);

        // Emptied so that value(0) belongs to a later frame, which the opacity change requests.
        sizesWhileRendering.clear();
        window.contentItem()->setOpacity(0.5);
        QTRY_VERIFY(framesRendered >= 2);
        QCOMPARE(sizesWhileRendering.value(0), ownSize);
        QCOMPARE(pool->maxThreadCount(), ownSize);
    }

    // Work under way keeps the pool as it is: the fills would otherwise wait behind it.
    void busyPoolIsLeftAlone() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int ownSize = pool->maxThreadCount();
        QSemaphore release;
        QSemaphore started;
        pool->start([&] {
            started.release();
            release.acquire();
        });
        // The window may only be shown once the task really occupies a thread.
        QVERIFY(started.tryAcquire(1, 5000));
        QQuickWindow window;
        window.resize(200, 120);
        fillFirstFrameOnOneThread(window);
        int sizeWhileRendering = 0;
        connect(
            &window, &QQuickWindow::afterRendering, &window,
            [&] { sizeWhileRendering = pool->maxThreadCount(); }, Qt::DirectConnection);
        window.show();
        QTRY_VERIFY(sizeWhileRendering != 0);
        // Comes before the compare, because a failing QCOMPARE returns at once and would leave the
        // task waiting.
        release.release();
        QCOMPARE(sizeWhileRendering, ownSize);
        QVERIFY(pool->waitForDone(5000));
    }
};

QB_REGISTER_TEST(SerialFirstFrameTest);
#include "tst_SerialFirstFrame.moc"
