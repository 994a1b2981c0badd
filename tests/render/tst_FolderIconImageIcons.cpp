/*
 * Turns picture files into folder icons through a FolderIconService and checks the geometry, the
 * cache and the threading. Fixtures are drawn by landscape, written to one temporary directory and
 * passed on by path, which is also the cache key. The synchronous tests read the icon directly,
 * while the asynchronous ones collect the callback's outcome in a shared AsyncResult and run the
 * event loop. Tests share the directory, but each uses its own file names and its own service, so
 * no cached icon carries over.
 */
#include "render/FolderIconService.h"
#include "support/TestArtifacts.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <memory>

using qb::FolderIconService;

namespace {

// A picture with an upright "sun over sea" look, so a flipped icon shows at a glance.
QImage landscape(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor("#8FD3F4"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, size.height() * 0.65, size.width(), size.height() * 0.35), QColor("#1F6FB2"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#F6C344"));
    painter.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.3), size.height() * 0.15,
                        size.height() * 0.15);
    return image;
}

// Tells a callback that did not run (calls is 0) from one that ran without a picture (calls is 1,
// image empty).
struct AsyncResult {
    int calls = 0;
    std::optional<QImage> image;
    bool onGuiThread = false;
};

} // namespace

class FolderIconImageIconsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writePicture(const QString& name, QSize size = QSize(64, 64)) {
        const QString path = m_dir.filePath(name);
        if (!landscape(size).save(path)) {
            // QVERIFY returns without a value, which does not fit a function that returns a path,
            // so a fixture that cannot be written aborts the run.
            qFatal("cannot write fixture");
        }
        return path;
    }

    static void request(FolderIconService& service, const QString& path, QObject* context,
                        std::shared_ptr<AsyncResult> result) {
        // The callback holds its own reference to the result, so a late call still writes to live
        // memory even if the test function has returned.
        service.previewEmojiIconAsync(path, context, [result](const std::optional<QImage>& image) {
            ++result->calls;
            result->image = image;
            result->onGuiThread = QThread::currentThread() == qApp->thread();
        });
    }

private Q_SLOTS:
    void makesIconsFromFiles() {
        qb::test::TestFolderIconService service;
        // The 2:1 picture is fitted to 456 points wide and so 228 high. In image rows it spans 512
        // - 366 = 146 to 512 - 138 = 374, and the samples lie just outside and inside those
        // limits: 143, 156, 364 and 377.
        const QString path = writePicture("wide.png", QSize(1024, 512));
        const auto icon = service.previewEmojiIcon(path);
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSize(512, 512));
        qb::test::saveArtifact(*icon, "image-icons/wide-landscape.png");
        // (28, 138, 456, 228) y-up: sky above sea, transparent margins above and below.
        QCOMPARE(icon->pixelColor(256, 512 - 138 - 228 - 3).alpha(), 0);
        QCOMPARE(icon->pixelColor(40, 512 - 138 - 228 + 10).name(), QStringLiteral("#8fd3f4"));
        QCOMPARE(icon->pixelColor(40, 512 - 138 - 10).name(), QStringLiteral("#1f6fb2"));
        QCOMPARE(icon->pixelColor(256, 512 - 138 + 3).alpha(), 0);
    }

    void servesTheCachedIconWithoutTheFile() {
        qb::test::TestFolderIconService service;
        const QString path = writePicture("cached.png");
        const auto first = service.previewEmojiIcon(path);
        QVERIFY(first);
        QFile::remove(path);
        const auto second = service.previewEmojiIcon(path);
        QVERIFY(second);
        // An equal cacheKey means the very same image data, so the second icon came from the cache
        // and not from another decoding.
        QCOMPARE(second->cacheKey(), first->cacheKey());
        // Another text for the same file is another entry.
        QCOMPARE(service.previewEmojiIcon(m_dir.path() + "/./cached.png"), std::nullopt);
    }

    void forgetsTheOldestOfSeventeenPaths() {
        qb::test::TestFolderIconService service;
        QStringList paths;
        for (int i = 0; i < 17; ++i) {
            paths << writePicture(QStringLiteral("p%1.png").arg(i), QSize(8, 8));
            QVERIFY(service.previewEmojiIcon(paths.last()));
            // After the 17th store the first path is already out, and reading it here would load
            // it again and spoil the checks below.
            if (i < 16) { // reads never refresh an entry: the first path stays the oldest
                QVERIFY(service.previewEmojiIcon(paths.first()));
            }
        }
        QCOMPARE(service.emojiCanvasCache().size(), 16);
        QVERIFY(!service.emojiCanvasCache().contains(paths.first()));
        QCOMPARE(service.emojiCanvasCache().keysInInsertionOrder().first(), paths[1]);
        // The file still exists, so the miss is filled by decoding it again; the cache is full at
        // 16, so that pushes out paths[1], now the oldest.
        QVERIFY(service.previewEmojiIcon(paths.first()));
        QCOMPARE(service.emojiCanvasCache().keysInInsertionOrder().last(), paths.first());
        QVERIFY(!service.emojiCanvasCache().contains(paths[1]));
    }

    void unreadableFilesAreTriedAgain() {
        qb::test::TestFolderIconService service;
        const QString path = m_dir.filePath("later.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not yet a picture");
        file.close();
        QCOMPARE(service.previewEmojiIcon(path), std::nullopt);
        // A failed read must leave no entry, or the good picture saved to the same path afterwards
        // would go unnoticed.
        QCOMPARE(service.emojiCanvasCache().size(), 0);
        QVERIFY(landscape(QSize(40, 40)).save(path, "PNG"));
        QVERIFY(service.previewEmojiIcon(path));
    }

    void asyncDeliversOnTheGuiThread_data() {
        QTest::addColumn<bool>("readable");
        QTest::newRow("picture") << true;
        QTest::newRow("not a picture") << false;
    }
    void asyncDeliversOnTheGuiThread() {
        QFETCH(bool, readable);
        qb::test::TestFolderIconService service;
        QString path = m_dir.filePath("async-unreadable.png");
        if (readable) {
            path = writePicture("async.png", QSize(300, 150));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("garbage");
        }
        QObject receiver;
        auto result = std::make_shared<AsyncResult>();
        request(service, path, &receiver, result);
        QCOMPARE(result->calls, 0); // the file is decoded elsewhere
        QTRY_COMPARE(result->calls, 1);
        QVERIFY(result->onGuiThread);
        QCOMPARE(result->image.has_value(), readable);
        QCOMPARE(service.emojiCanvasCache().contains(path), readable);
        if (readable) {
            QCOMPARE(result->image->cacheKey(), service.previewEmojiIcon(path)->cacheKey());
            // A cached path answers at once.
            auto again = std::make_shared<AsyncResult>();
            request(service, path, &receiver, again);
            // Checked without running the event loop: a cached path calls back inside the request
            // itself.
            QCOMPARE(again->calls, 1);
            QCOMPARE(again->image->cacheKey(), result->image->cacheKey());
        }
    }

    void asyncDropsTheResultForAGoneReceiver() {
        qb::test::TestFolderIconService service;
        const QString path = writePicture("gone.png");
        auto receiver = std::make_unique<QObject>();
        auto result = std::make_shared<AsyncResult>();
        request(service, path, receiver.get(), result);
        // Destroyed before the event loop runs again, so a pending delivery no longer has a
        // receiver.
        receiver.reset();
        QTRY_VERIFY(service.emojiCanvasCache().contains(path)); // still cached for the next caller
        QCOMPARE(result->calls, 0);
    }

    void asyncOutlivedByItsTaskIsHarmless() {
        const QString path = writePicture("outlived.png", QSize(600, 600));
        QObject receiver;
        auto result = std::make_shared<AsyncResult>();
        {
            qb::test::TestFolderIconService service;
            request(service, path, &receiver, result);
        }
        // The service is gone here while the receiver lives on. Waiting for the pool and then
        // running pending events gives a late result its chance to arrive, so calls staying 0
        // means it was dropped.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(result->calls, 0);
    }
};

QB_REGISTER_TEST(FolderIconImageIconsTest);
#include "tst_FolderIconImageIcons.moc"
