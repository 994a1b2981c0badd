/*
 * Checks how a thumbnail view follows its cache key, made of the path and the rounded-up pixel
 * limit, through a load on a worker thread. The slots share one store, which caches what it loads;
 * a view looks there first and shows its placeholder while it has no picture. The picture files
 * are of one colour, so a single pixel tells which file is on screen. A spy on thumbnailLoaded
 * counts the answers a view accepts. The shared cache is why each test starts by emptying it and
 * ends by letting running loads finish.
 */
#include "render/images/EmojiAssetStore.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/controls/AsyncEmojiThumbnailView.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <limits>
#include <memory>

using qb::AsyncEmojiThumbnailView;
using qb::EmojiAssetStore;
using Mode = AsyncEmojiThumbnailView::ContentMode;

namespace {

// Blocks until the load is done, mostly to fill the cache before a view is made. It runs no event
// loop, so it suits only a future that can finish without this thread. An empty result means there
// was no picture to load.
std::optional<QImage> waitFor(QFuture<std::optional<QImage>> future) {
    future.waitForFinished();
    return future.result();
}

std::unique_ptr<AsyncEmojiThumbnailView> makeView(EmojiAssetStore& store, std::optional<QString> path,
                                                  double maxPixel = 64, Mode mode = Mode::fit) {
    auto* placeholder = new QLabel(QStringLiteral("…"));
    placeholder->setAutoFillBackground(true);
    auto view =
        std::make_unique<AsyncEmojiThumbnailView>(store, std::move(path), maxPixel, mode, placeholder);
    // The size is twice as wide as high, so a square picture shows whether it was fitted or
    // filled, and the middle of a grab is pixel 50,25.
    view->resize(100, 50);
    return view;
}

// isVisibleTo() tells whether the label would be seen if the view were shown, so this also works
// for a view not yet on screen, where isVisible() would be false.
bool showsPlaceholder(const AsyncEmojiThumbnailView& view) {
    return !view.displayImage() && view.placeholder()->isVisibleTo(&view);
}

// Takes the middle pixel, away from edges that scaling may blend. Without a picture the result is
// an invalid QColor, which equals none of the colours the tests use.
QColor shownColor(const AsyncEmojiThumbnailView& view) {
    const auto image = view.displayImage();
    return image ? image->pixelColor(image->width() / 2, image->height() / 2) : QColor();
}

// While a load runs the view shows its placeholder, or already the new picture: the store caches the
// thumbnail on the worker thread, and the view looks there too.
bool showsPlaceholderOr(const AsyncEmojiThumbnailView& view, QColor loaded) {
    return showsPlaceholder(view) || shownColor(view) == loaded;
}

} // namespace

class AsyncEmojiThumbnailViewTest : public QObject {
    Q_OBJECT
    EmojiAssetStore m_store;

    // One folder serves all slots, so each slot uses file names of its own and cannot pick up a
    // picture left by another.
    QTemporaryDir m_dir;

    // Replaces a file of the same name, which the test of the unreadable file relies on. PNG loses
    // nothing, so the colour can be compared exactly. A failed write ends the whole run, as the
    // picture tests mean nothing without their files.
    QString writeColour(const QString& name, QColor colour, QSize size = QSize(40, 40)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "PNG")) {
            qFatal("cannot write fixture");
        }
        return path;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. Rows of one slot reuse their
    // paths, so without the clearing the second row would find its pictures cached.
    void init() { m_store.thumbnailCache().clear(); }
    void cleanup() {
        // Loads still running would fill the cache of the next test.
        QThreadPool::globalInstance()->waitForDone();
        // When the pool is idle, answers may still wait in this thread's event queue; they are
        // delivered now and not during the next test.
        QCoreApplication::processEvents();
    }

    void makesCacheKeys_data() {
        QTest::addColumn<bool>("hasPath");
        QTest::addColumn<double>("maxPixel");
        QTest::addColumn<QString>("key");
        QTest::newRow("no path") << false << 120.0 << "nil-120";
        // 95.2 is rounded up to 96, so this row and the next one share a key and thus a cache
        // entry.
        QTest::newRow("fraction") << true << 95.2 << "/p/a.png-96";
        QTest::newRow("whole") << true << 96.0 << "/p/a.png-96";
        // An empty key stands for a limit that is no usable size, here not a number or zero.
        QTest::newRow("nan") << true << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("zero") << true << 0.0 << "";
    }
    void makesCacheKeys() {
        QFETCH(bool, hasPath);
        QFETCH(double, maxPixel);
        QFETCH(QString, key);
        const std::optional<QString> path = hasPath ? std::optional<QString>("/p/a.png") : std::nullopt;
        const auto view = makeView(m_store, path, maxPixel);
        QCOMPARE(view->cacheKey(), key);
        // The view and the store must build the same key, or the view would look for entries under
        // names the store does not use. The store's function needs a path, so the row without one
        // is left out.
        if (hasPath && !key.isEmpty()) {
            QCOMPARE(EmojiAssetStore::thumbnailCacheKey(*path, maxPixel), key);
        }
    }

    void withoutAPathShowsThePlaceholder() {
        const auto view = makeView(m_store, std::nullopt, 120);
        QSignalSpy loaded(view.get(), &AsyncEmojiThumbnailView::thumbnailLoaded);
        view->show();
        // With no path there is nothing to load, so the signal has already come by the time show()
        // returns, with no wait in between.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toString(), QStringLiteral("nil-120"));
        QVERIFY(showsPlaceholder(*view));
    }

    void showsACachedThumbnailInTheFirstFrame() {
        const QString path = writeColour("cached.png", Qt::red);
        // Loading at 96 fills the key that ends in -96. The view below asks for 95.2, which rounds
        // up to the same key, so it has its picture before it is shown.
        QVERIFY(waitFor(m_store.loadThumbnail(path, 96)));
        const auto view = makeView(m_store, path, 95.2);
        QCOMPARE(shownColor(*view), QColor(Qt::red));
        QVERIFY(!view->placeholder()->isVisibleTo(view.get()));
        const QImage frame = view->grab().toImage();
        QCOMPARE(frame.pixelColor(50, 25), QColor(Qt::red));
    }

    void loadsAnUncachedThumbnailWhenShown() {
        const QString path = writeColour("uncached.png", Qt::darkGreen);
        const auto view = makeView(m_store, path);
        QSignalSpy loaded(view.get(), &AsyncEmojiThumbnailView::thumbnailLoaded);
        QVERIFY(showsPlaceholder(*view));
        QCOMPARE(m_store.thumbnailCache().count(), 0); // nothing happens before shown
        view->show();
        QVERIFY(showsPlaceholderOr(*view, Qt::darkGreen));
        // wait() runs the event loop, which the worker's answer needs to reach the view.
        QVERIFY(loaded.wait());
        QCOMPARE(shownColor(*view), QColor(Qt::darkGreen));
        QVERIFY(!view->placeholder()->isVisibleTo(view.get()));
    }

    void switchingPathsNeverShowsTheOldPicture() {
        const QString red = writeColour("switch-red.png", Qt::red);
        const QString blue = writeColour("switch-blue.png", Qt::blue);
        const QString green = writeColour("switch-green.png", Qt::green);
        // Only blue is loaded ahead, so the test covers a first load, a change to a cached picture
        // and a change to one that still has to load.
        QVERIFY(waitFor(m_store.loadThumbnail(blue, 64)));
        const auto view = makeView(m_store, red);
        QSignalSpy loaded(view.get(), &AsyncEmojiThumbnailView::thumbnailLoaded);
        view->show();
        QVERIFY(loaded.wait());
        QCOMPARE(shownColor(*view), QColor(Qt::red));

        view->setPath(blue); // cached: at once
        QCOMPARE(shownColor(*view), QColor(Qt::blue));
        view->setPath(green); // not cached: the blue picture goes, the placeholder shows
        QVERIFY(showsPlaceholderOr(*view, Qt::green));
        QVERIFY(loaded.wait());
        QCOMPARE(shownColor(*view), QColor(Qt::green));
    }

    void dropsALateResultForAKeyNoLongerShown_data() {
        QTest::addColumn<bool>("hiddenMeanwhile");
        QTest::newRow("shown") << false;
        // Hidden views change their key too (a grid reusing a cell).
        QTest::newRow("key changed while hidden") << true;
    }
    void dropsALateResultForAKeyNoLongerShown() {
        QFETCH(bool, hiddenMeanwhile);
        const QString stale = writeColour("stale.png", Qt::magenta);
        const QString current = writeColour("current.png", Qt::cyan);
        const auto view = makeView(m_store, stale);
        QSignalSpy loaded(view.get(), &AsyncEmojiThumbnailView::thumbnailLoaded);
        view->show(); // starts the load of the stale key
        if (hiddenMeanwhile) {
            view->hide();
        }
        view->setPath(current);
        // The 64 must match the default limit of makeView(), or this would wait for a key that is
        // never loaded.
        const QString staleKey = *EmojiAssetStore::thumbnailCacheKey(stale, 64);
        // Once the stale key is in the cache its load has done its work, so the late answer really
        // exists and has to be dropped.
        QTRY_VERIFY(m_store.thumbnailCache().contains(staleKey));
        const int loadsWhileAway = hiddenMeanwhile ? 0 : 1; // a hidden view loads nothing
        QTRY_COMPARE(loaded.count(), loadsWhileAway);
        // Draining the pool and then the event queue gives a late stale answer every chance to
        // arrive; the count must not grow from it.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), loadsWhileAway);
        if (hiddenMeanwhile) {
            view->show();
            QTRY_COMPARE(loaded.count(), 1);
        }
        // The one accepted answer carries the key of the current path, so it was not the stale
        // load that was counted.
        QCOMPARE(loaded.first().first().toString(), view->cacheKey());
        QCOMPARE(shownColor(*view), QColor(Qt::cyan));

        // The store kept the dropped result: the next view for that key shows it at once.
        const auto next = makeView(m_store, stale);
        QCOMPARE(shownColor(*next), QColor(Qt::magenta));
    }

    void aViewRemovedBeforeTheAnswerIsHarmless() {
        const QString path = writeColour("removed.png", Qt::yellow);
        auto view = makeView(m_store, path);
        view->show();
        // The view goes while its load may still be running. Waiting for the pool and the queue
        // lets the answer come in with no view left to take it.
        view.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // A new view has the picture without being shown, so the load was finished and cached
        // although its view was gone.
        QCOMPARE(shownColor(*makeView(m_store, path)), QColor(Qt::yellow));
    }

    void anUnreadableFileKeepsThePlaceholderWithoutAskingAgain() {
        const QString path = m_dir.filePath("unreadable.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
        file.close();
        const auto view = makeView(m_store, path);
        QSignalSpy loaded(view.get(), &AsyncEmojiThumbnailView::thumbnailLoaded);
        view->show();
        // A failed load sends the signal as well, so the wait ends and the placeholder stays.
        QVERIFY(loaded.wait());
        QVERIFY(showsPlaceholder(*view));

        // The file becomes readable; the same key is not asked for again.
        writeColour("unreadable.png", Qt::red);
        // Showing the view again is when an unanswered key would be loaded. This key has had its
        // answer, a failure, so the count stays at 1.
        view->hide();
        view->show();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), 1);
        QVERIFY(showsPlaceholder(*view));

        // A size with another ceiling is another key, and loads.
        view->setMaxPixel(80);
        // With 80 in place of 64 the key is new, and the file now holds a red picture.
        QVERIFY(loaded.wait());
        QCOMPARE(shownColor(*view), QColor(Qt::red));
    }

    void fitAndFillScaleTheSameThumbnail_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("edgeCovered");
        QTest::newRow("fit") << Mode::fit << false;
        QTest::newRow("fill") << Mode::fill << true;
    }
    void fitAndFillScaleTheSameThumbnail() {
        QFETCH(Mode, mode);
        QFETCH(bool, edgeCovered);
        const QString path = writeColour("square.png", QColor("#D64A6B"), QSize(64, 64));
        QVERIFY(waitFor(m_store.loadThumbnail(path, 64)));
        const auto view = makeView(m_store, path, 64, mode);
        const QImage frame = view->grab().toImage();
        // Saved before the checks, so that the picture is there to look at when one of them fails.
        qb::test::saveArtifact(frame, QStringLiteral("thumbnail-view/%1.png").arg(QTest::currentDataTag()));
        QCOMPARE(frame.pixelColor(50, 25), QColor("#D64A6B"));
        // In the 100 by 50 view the square is 50 wide when fitted and covers x from 25 to 75,
        // which leaves x = 5 free. Filled, it is 100 wide with its top and bottom cut off, and
        // covers x = 5 too.
        QCOMPARE(frame.pixelColor(5, 25) == QColor("#D64A6B"), edgeCovered);
    }
};

QB_REGISTER_TEST(AsyncEmojiThumbnailViewTest);
#include "tst_AsyncEmojiThumbnailView.moc"
