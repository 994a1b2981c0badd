/*
 * Puts one EmojiThumbnailView into a real window and checks what it displays while its thumbnail
 * is cached, loading, late or undecodable. A ThumbnailScene hands path, size, mode and visibility
 * to the view, which derives a cache key from path and size, looks in the shared EmojiAssetStore,
 * and otherwise keeps its placeholder until a worker's result arrives through the event loop.
 * Tests that spy on those reports create the view hidden, attach the spy and only then show it, so
 * that no report is missed. The store and the global thread pool outlive a single test, so the
 * cache is cleared before each one and the pool drained after it.
 */
#include "render/images/EmojiAssetStore.h"
#include "support/TestArtifacts.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"
#include "ui/InterfaceEngine.h"
#include "ui/images/EmojiThumbnail.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <limits>
#include <memory>

using qb::EmojiAssetStore;
using qb::EmojiThumbnail;
using Mode = EmojiThumbnail::ContentMode;

namespace {

// Blocks until the store has answered, so a test can fill the cache before it creates a view. An
// empty optional means no picture, which makes the surrounding QVERIFY fail.
std::optional<QImage> waitFor(QFuture<std::optional<QImage>> future) {
    future.waitForFinished();
    return future.result();
}

// One EmojiThumbnailView of the interface module, 100 x 50 at (10, 10), with a white placeholder.
struct ThumbnailScene {
    // Declared before the window so that it is destroyed after it: the QML objects must not
    // outlive their engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // The three raw pointers refer to objects inside the window and dangle once the window is
    // gone.
    QQuickItem* view = nullptr;
    EmojiThumbnail* picture = nullptr;
    QQuickItem* placeholder = nullptr;

    // QML's string property cannot hold "no path", so a missing path is passed on as an empty
    // string.
    ThumbnailScene(qb::test::TestFolderIconService& service, const std::optional<QString>& path,
                   double maxPixel, Mode mode, bool visible) {
        qb::interfaceengine::prepare(engine, service, service.images, &engine);
        QQmlComponent component(&engine);
        // The view's properties are bound to the root's, so setting a property on the window later
        // reaches the view. The view covers x 10 to 110 and y 10 to 60, which puts its centre at
        // (60, 35), the pixel the tests read.
        component.setData(
            "import QtQuick\nimport Quenterbloom\n"
            "Window { id: root; width: 120; height: 70; visible: true; color: \"black\"\n"
            "  property string thumbPath; property real thumbPixel; property int thumbMode\n"
            "  property bool thumbVisible\n"
            "  EmojiThumbnailView { objectName: \"view\"; x: 10; y: 10; width: 100; height: 50\n"
            "    path: root.thumbPath; maxPixel: root.thumbPixel; contentMode: root.thumbMode\n"
            "    visible: root.thumbVisible\n"
            "    Rectangle { anchors.fill: parent; color: \"white\" } } }\n",
            QUrl());
        // Handed over as initial properties, not set afterwards, so that a view meant to start
        // hidden is never visible for a moment and starts no load.
        const QVariantMap properties{{QStringLiteral("thumbPath"), path.value_or(QString())},
                                     {QStringLiteral("thumbPixel"), maxPixel},
                                     {QStringLiteral("thumbMode"), int(mode)},
                                     {QStringLiteral("thumbVisible"), visible}};
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(properties)));
        // The cast also yields null when the QML failed to compile; aborting with the error text
        // beats a null dereference below.
        if (!window) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        view = window->findChild<QQuickItem*>(QStringLiteral("view"));
        picture = view->findChild<EmojiThumbnail*>();
        placeholder = view->findChild<QQuickItem*>(QStringLiteral("thumbnailPlaceholder"));
    }

    void setPath(const QString& path) { window->setProperty("thumbPath", path); }
    void setShown(bool shown) { window->setProperty("thumbVisible", shown); }
    // Both conditions count: isVisible() reports effective visibility, so this is false for a
    // hidden view even when it has no picture.
    bool showsPlaceholder() const { return !picture->displayImage() && placeholder->isVisible(); }
    // Samples the centre of the picture itself, not of the window. Without a picture it returns an
    // invalid QColor, which equals none of the expected colours.
    QColor shownColor() const {
        const auto image = picture->displayImage();
        return image ? image->pixelColor(image->width() / 2, image->height() / 2) : QColor();
    }
    // While a load runs the view shows its placeholder, or already the new picture: the store caches
    // the thumbnail on the worker thread, and the view looks there too.
    bool showsPlaceholderOr(QColor loaded) const { return showsPlaceholder() || shownColor() == loaded; }
    QImage frame() const { return window->grabWindow(); }
};

} // namespace

class EmojiThumbnailViewTest : public QObject {
    Q_OBJECT
    qb::test::TestFolderIconService m_service;
    // Bound to a member of m_service, which must therefore stay declared above it.
    EmojiAssetStore& m_store = m_service.images;
    QTemporaryDir m_dir;

    // Writes a single-colour PNG, replacing a file of the same name. Failure aborts through qFatal
    // because QVERIFY contains a bare return and cannot be used in a function that returns a
    // value.
    QString writeColour(const QString& name, QColor colour, QSize size = QSize(40, 40)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "PNG")) {
            qFatal("cannot write fixture");
        }
        return path;
    }

    // With the defaults the view is visible from the start, so an uncached path begins loading
    // during construction, before a caller could attach a spy.
    std::unique_ptr<ThumbnailScene> makeView(std::optional<QString> path, double maxPixel = 64,
                                             Mode mode = Mode::Fit, bool visible = true) {
        return std::make_unique<ThumbnailScene>(m_service, path, maxPixel, mode, visible);
    }

private Q_SLOTS:
    // The graphics API has to be chosen before the first window exists. Software rendering lets
    // frame() grab pixels without a GPU.
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    // Runs before each data row as well. Rows of one test reuse the same file names, so a
    // thumbnail left by the first row would spare the second its load.
    void init() { m_store.thumbnailCache().clear(); }
    void cleanup() {
        // Loads still running would fill the cache of the next test.
        QThreadPool::globalInstance()->waitForDone();
        // Results that the finished workers have queued for this thread are delivered now instead
        // of during the next test.
        QCoreApplication::processEvents();
    }

    // The size is rounded up to a whole pixel, so 95.2 and 96 share the key ending in 96. NaN and
    // zero give an empty key, and a missing path is written as "nil".
    void makesCacheKeys_data() {
        QTest::addColumn<bool>("hasPath");
        QTest::addColumn<double>("maxPixel");
        QTest::addColumn<QString>("key");
        QTest::newRow("no path") << false << 120.0 << "nil-120";
        QTest::newRow("fraction") << true << 95.2 << "/p/a.png-96";
        QTest::newRow("whole") << true << 96.0 << "/p/a.png-96";
        QTest::newRow("nan") << true << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("zero") << true << 0.0 << "";
    }
    void makesCacheKeys() {
        QFETCH(bool, hasPath);
        QFETCH(double, maxPixel);
        QFETCH(QString, key);
        const std::optional<QString> path = hasPath ? std::optional<QString>("/p/a.png") : std::nullopt;
        const auto scene = makeView(path, maxPixel);
        QCOMPARE(scene->view->property("cacheKey").toString(), key);
        // The view and the store must build identical keys, or the view would miss thumbnails that
        // the store has cached. The check on hasPath also guards the dereference of path.
        if (hasPath && !key.isEmpty()) {
            QCOMPARE(EmojiAssetStore::thumbnailCacheKey(*path, maxPixel), key);
        }
    }

    void withoutAPathShowsThePlaceholder() {
        const auto scene = makeView(std::nullopt, 120, Mode::Fit, false);
        QSignalSpy loaded(scene->picture, &EmojiThumbnail::thumbnailLoaded);
        scene->setShown(true);
        // No event loop runs between showing the view and this line, so the report for a missing
        // path has to come synchronously.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toString(), QStringLiteral("nil-120"));
        QVERIFY(scene->showsPlaceholder());
        QVERIFY(QTest::qWaitForWindowExposed(scene->window.get()));
        QCOMPARE(scene->frame().pixelColor(60, 35), QColor(Qt::white));
    }

    void showsACachedThumbnailInTheFirstFrame() {
        const QString path = writeColour("cached.png", Qt::red);
        // Loaded for 96 while the view asks for 95.2: both round to the same key, so the view
        // finds the picture without a load of its own.
        QVERIFY(waitFor(m_store.loadThumbnail(path, 96)));
        const auto scene = makeView(path, 95.2);
        QCOMPARE(scene->shownColor(), QColor(Qt::red));
        QVERIFY(!scene->placeholder->isVisible());
        QCOMPARE(scene->frame().pixelColor(60, 35), QColor(Qt::red));
    }

    void loadsAnUncachedThumbnailWhenShown() {
        const QString path = writeColour("uncached.png", Qt::darkGreen);
        const auto scene = makeView(path, 64, Mode::Fit, false);
        QSignalSpy loaded(scene->picture, &EmojiThumbnail::thumbnailLoaded);
        QVERIFY(!scene->picture->displayImage());
        QCOMPARE(m_store.thumbnailCache().count(), 0); // nothing happens while hidden
        scene->setShown(true);
        QVERIFY(scene->showsPlaceholderOr(Qt::darkGreen));
        QVERIFY(loaded.wait());
        QCOMPARE(scene->shownColor(), QColor(Qt::darkGreen));
        QVERIFY(!scene->placeholder->isVisible());
        QCOMPARE(scene->frame().pixelColor(60, 35), QColor(Qt::darkGreen));
    }

    void switchingPathsNeverShowsTheOldPicture() {
        const QString red = writeColour("switch-red.png", Qt::red);
        const QString blue = writeColour("switch-blue.png", Qt::blue);
        const QString green = writeColour("switch-green.png", Qt::green);
        // Only blue is cached in advance; red and green have to go through a worker.
        QVERIFY(waitFor(m_store.loadThumbnail(blue, 64)));
        const auto scene = makeView(red, 64, Mode::Fit, false);
        QSignalSpy loaded(scene->picture, &EmojiThumbnail::thumbnailLoaded);
        scene->setShown(true);
        QVERIFY(loaded.wait());
        QCOMPARE(scene->shownColor(), QColor(Qt::red));

        scene->setPath(blue); // cached: at once
        QCOMPARE(scene->shownColor(), QColor(Qt::blue));
        scene->setPath(green); // not cached: the blue picture goes, the placeholder shows
        // Accepts the placeholder or green, depending on how fast the worker is, but fails if blue
        // is still displayed.
        QVERIFY(scene->showsPlaceholderOr(Qt::green));
        QVERIFY(loaded.wait());
        QCOMPARE(scene->shownColor(), QColor(Qt::green));
    }

    void dropsALateResultForAKeyNoLongerShown_data() {
        QTest::addColumn<bool>("hiddenMeanwhile");
        QTest::newRow("shown") << false;
        // Hidden views change their key too (a grid reusing a cell).
        QTest::newRow("key changed while hidden") << true;
    }
    // In the "shown" row the new path starts a second load, and only that one may report. In the
    // hidden row the new path loads nothing until the view is shown again.
    void dropsALateResultForAKeyNoLongerShown() {
        QFETCH(bool, hiddenMeanwhile);
        const QString stale = writeColour("stale.png", Qt::magenta);
        const QString current = writeColour("current.png", Qt::cyan);
        const auto scene = makeView(stale, 64, Mode::Fit, false);
        QSignalSpy loaded(scene->picture, &EmojiThumbnail::thumbnailLoaded);
        scene->setShown(true); // starts the load of the stale key
        if (hiddenMeanwhile) {
            scene->setShown(false);
        }
        scene->setPath(current);
        const QString staleKey = *EmojiAssetStore::thumbnailCacheKey(stale, 64);
        // Waits until the stale load has really finished; otherwise a missing report could just
        // mean that the worker was still busy.
        QTRY_VERIFY(m_store.thumbnailCache().contains(staleKey));
        const int loadsWhileAway = hiddenMeanwhile ? 0 : 1; // a hidden view loads nothing
        QTRY_COMPARE(loaded.count(), loadsWhileAway);
        // Counts again after all workers are done and their events delivered, which catches a
        // stale report that arrives after the expected one.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), loadsWhileAway);
        if (hiddenMeanwhile) {
            scene->setShown(true);
            QTRY_COMPARE(loaded.count(), 1);
        }
        QCOMPARE(loaded.first().first().toString(), scene->picture->cacheKey());
        QCOMPARE(scene->shownColor(), QColor(Qt::cyan));

        // The store kept the dropped result: the next view for that key shows it at once.
        QCOMPARE(makeView(stale)->shownColor(), QColor(Qt::magenta));
    }

    void aViewRemovedBeforeTheAnswerIsHarmless() {
        const QString path = writeColour("removed.png", Qt::yellow);
        auto scene = makeView(path);
        // Destroys window and engine while the load may still be running, so its answer finds no
        // receiver.
        scene.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // The thumbnail was cached although its requester had gone, so a new view has it without
        // waiting.
        QCOMPARE(makeView(path)->shownColor(), QColor(Qt::yellow));
    }

    void anUnreadableFileKeepsThePlaceholderWithoutAskingAgain() {
        const QString path = m_dir.filePath("unreadable.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
        file.close();
        const auto scene = makeView(path, 64, Mode::Fit, false);
        QSignalSpy loaded(scene->picture, &EmojiThumbnail::thumbnailLoaded);
        scene->setShown(true);
        // A load that yields no picture is reported too; the spy would otherwise time out here.
        QVERIFY(loaded.wait());
        QVERIFY(scene->showsPlaceholder());

        // The file becomes readable; the same key is not asked for again.
        writeColour("unreadable.png", Qt::red);
        // Hiding and showing is what would trigger another request. Draining the pool and the
        // events gives such a request time to be counted before the check for 1.
        scene->setShown(false);
        scene->setShown(true);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(loaded.count(), 1);
        QVERIFY(scene->showsPlaceholder());

        // A size with another ceiling is another key, and loads.
        scene->window->setProperty("thumbPixel", 80.0);
        // The size is now 80 instead of 64, so the failed key no longer applies and the file, by
        // now a red PNG, is read.
        QVERIFY(loaded.wait());
        QCOMPARE(scene->shownColor(), QColor(Qt::red));
    }

    // The 64 x 64 picture meets a 100 x 50 view. Fit scales it to 50 x 50, covering x 35 to 85 of
    // the window; Fill scales it to 100 x 100 and covers the whole width.
    void fitAndFillScaleTheSameThumbnail_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("edgeCovered");
        QTest::newRow("fit") << Mode::Fit << false;
        QTest::newRow("fill") << Mode::Fill << true;
    }
    void fitAndFillScaleTheSameThumbnail() {
        QFETCH(Mode, mode);
        QFETCH(bool, edgeCovered);
        const QString path = writeColour("square.png", QColor("#D64A6B"), QSize(64, 64));
        QVERIFY(waitFor(m_store.loadThumbnail(path, 64)));
        const auto scene = makeView(path, 64, mode);
        QVERIFY(QTest::qWaitForWindowExposed(scene->window.get()));
        const QImage frame = scene->frame();
        // Named after the data row, so the fit and fill frames do not overwrite each other.
        qb::test::saveArtifact(frame, QStringLiteral("thumbnail-view/%1.png").arg(QTest::currentDataTag()));
        QCOMPARE(frame.pixelColor(60, 35), QColor("#D64A6B"));
        // x 15 lies 5 points inside the view's left edge: outside the fitted picture, which starts
        // at 35, but inside the filled one.
        QCOMPARE(frame.pixelColor(15, 35) == QColor("#D64A6B"), edgeCovered);
    }
};

QB_REGISTER_TEST(EmojiThumbnailViewTest);
#include "tst_EmojiThumbnailView.moc"
