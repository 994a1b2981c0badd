/*
 * Tests a store that decodes pictures from disk and keeps full images and thumbnails in two
 * separate caches. The tests write small files into a temporary folder, load them through the
 * shared `m_store` and look at sizes, cache contents and cost. To prove that a second load comes
 * from the cache, they delete the file in between or compare `cacheKey`, which two QImages share
 * only when they hold the same data. Thumbnails arrive through a future, while full images are
 * returned directly.
 */
#include "render/images/EmojiAssetStore.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

using qb::EmojiAssetStore;

class EmojiAssetStoreTest : public QObject {
    Q_OBJECT
    EmojiAssetStore m_store;

    // Lives as long as the test object and is not emptied between tests, so each test picks file
    // names of its own.
    QTemporaryDir m_dir;

    QString writePicture(const QString& name, QSize size, const char* format = "PNG") {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor("#E85D75"));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2));
        painter.end();
        const QString path = m_dir.filePath(name);
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // string. A fixture that cannot be written ends the run instead.
        if (!image.save(path, format)) {
            qFatal("cannot write fixture");
        }
        return path;
    }

    // Blocks the test thread until the future is done, without running its event loop.
    static std::optional<QImage> wait(QFuture<std::optional<QImage>> future) {
        future.waitForFinished();
        return future.result();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so the counts start at zero
    // and no earlier load can answer for a later one.
    void init() {
        m_store.imageCache().clear();
        m_store.thumbnailCache().clear();
    }

    void cachesHaveTheirLimits() {
        auto& store = m_store;
        // The image cache holds 16 MiB, room for sixteen 512 × 512 pictures at four bytes a pixel,
        // so with those the limit of four is reached first. The thumbnail cache holds 96 MiB.
        QCOMPARE(store.imageCache().countLimit(), 4);
        QCOMPARE(store.imageCache().totalCostLimit(), 16'777'216);
        QCOMPARE(store.thumbnailCache().countLimit(), 640);
        QCOMPARE(store.thumbnailCache().totalCostLimit(), 100'663'296);
    }

    void estimatesCost_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("cost");
        // An empty size is charged 1 MiB, as much as a 512 × 512 sticker, so it does not count as
        // free.
        QTest::newRow("empty") << QSize(0, 0) << qint64(1'048'576);
        QTest::newRow("one pixel") << QSize(1, 1) << qint64(4);
        QTest::newRow("sticker") << QSize(512, 512) << qint64(1'048'576);
        QTest::newRow("wide") << QSize(300, 20) << qint64(24'000);
        // 60,000 × 60,000 × 4 does not fit in 32 bits, so the product has to be formed in 64.
        QTest::newRow("beyond int") << QSize(60'000, 60'000) << qint64(14'400'000'000);
    }
    void estimatesCost() {
        QFETCH(QSize, size);
        QFETCH(qint64, cost);
        QCOMPARE(EmojiAssetStore::estimatedCost(size), cost);
    }

    void makesThumbnailKeys_data() {
        QTest::addColumn<double>("maxPixel");
        QTest::addColumn<QString>("key"); // empty: refused
        // The size is rounded up to whole pixels before it enters the key, so requests for 95.2
        // and 96 share one entry.
        QTest::newRow("fraction rounds up") << 95.2 << "/a/b.png-96";
        QTest::newRow("whole") << 96.0 << "/a/b.png-96";
        QTest::newRow("just above whole") << 96.0001 << "/a/b.png-97";
        QTest::newRow("below one") << 0.3 << "/a/b.png-1";
        QTest::newRow("zero") << 0.0 << "";
        QTest::newRow("negative") << -12.0 << "";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("too large for int") << 1e12 << "";
    }
    void makesThumbnailKeys() {
        QFETCH(double, maxPixel);
        QFETCH(QString, key);
        const auto made = EmojiAssetStore::thumbnailCacheKey(QStringLiteral("/a/b.png"), maxPixel);
        QCOMPARE(made.value_or(QString()), key);
        // The key and the pixel size must refuse the same inputs.
        QCOMPARE(EmojiAssetStore::thumbnailPixelSize(maxPixel).has_value(), !key.isEmpty());
    }

    void imageIsDecodedOnceAndCached() {
        auto& store = m_store;
        const QString path = writePicture("full.png", QSize(300, 200));
        const auto first = store.image(path);
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(300, 200));
        QCOMPARE(store.imageCache().totalCost(), 300 * 200 * 4);
        // With the file gone, the second load can succeed only from the cache.
        QFile::remove(path);
        const auto second = store.image(path);
        QVERIFY(second);
        QCOMPARE(second->cacheKey(), first->cacheKey());
    }

    void unreadableImageIsAbsentAndNotCached_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("just some text, no picture");
        // The length is given because the literal contains zero bytes, which would otherwise end
        // it early. The 16 bytes are the PNG signature and the start of the header chunk, without
        // the picture's dimensions.
        QTest::newRow("truncated png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void unreadableImageIsAbsentAndNotCached() {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("bad-%1.png").arg(QTest::currentDataTag()));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        auto& store = m_store;
        QCOMPARE(store.image(path), std::nullopt);
        QCOMPARE(wait(store.loadThumbnail(path, 64)), std::nullopt);
        // A failure leaves no entry in either cache, so nothing stored for this path could hide a
        // good file written there later.
        QCOMPARE(store.imageCache().count(), 0);
        QCOMPARE(store.thumbnailCache().count(), 0);
    }

    void thumbnailsFitTheirSize_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<double>("maxPixel");
        QTest::addColumn<QSize>("thumbnail");
        // 95.2 becomes 96 for the long side, and the short one follows as 200 × 96 / 400 = 48.
        QTest::newRow("wide") << QSize(400, 200) << 95.2 << QSize(96, 48);
        QTest::newRow("tall") << QSize(100, 300) << 60.0 << QSize(20, 60);
        QTest::newRow("never enlarged") << QSize(40, 30) << 120.0 << QSize(40, 30);
        QTest::newRow("one pixel") << QSize(50, 50) << 0.5 << QSize(1, 1);
        // In proportion, the short side would be 2 × 100 / 1000 = 0.2 pixels; it is held at one so
        // that the thumbnail is not empty.
        QTest::newRow("thin side kept") << QSize(1000, 2) << 100.0 << QSize(100, 1);
    }
    void thumbnailsFitTheirSize() {
        QFETCH(QSize, source);
        QFETCH(double, maxPixel);
        QFETCH(QSize, thumbnail);
        auto& store = m_store;
        // The row's name is part of the file name, so each row has its own path and with it its
        // own cache key.
        const QString path =
            writePicture(QStringLiteral("thumb-%1.png").arg(QTest::currentDataTag()), source);
        const auto made = wait(store.loadThumbnail(path, maxPixel));
        QVERIFY(made);
        QCOMPARE(made->size(), thumbnail);
        const auto cached =
            store.thumbnailCache().object(*EmojiAssetStore::thumbnailCacheKey(path, maxPixel));
        QVERIFY(cached);
        QCOMPARE(cached->cacheKey(), made->cacheKey());
    }

    void cachedThumbnailIsReadyAtOnce() {
        auto& store = m_store;
        const QString path = writePicture("ready.png", QSize(80, 80));
        const auto first = wait(store.loadThumbnail(path, 95.2));
        QVERIFY(first);
        QFile::remove(path);
        // Asks for 96 where the first call asked for 95.2. Both lead to the same key, and the
        // future must be finished on return, with no wait in between.
        const auto again = store.loadThumbnail(path, 96);
        QVERIFY(again.isFinished());
        QCOMPARE(again.result()->cacheKey(), first->cacheKey());
    }

    void refusedSizeGivesNoThumbnail() {
        auto& store = m_store;
        const QString path = writePicture("refused.png", QSize(80, 80));
        for (double maxPixel : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
            const auto future = store.loadThumbnail(path, maxPixel);
            // A refused size gives a finished future that holds `nullopt`, so callers can read the
            // result without waiting.
            QVERIFY(future.isFinished());
            QCOMPARE(future.result(), std::nullopt);
        }
        QCOMPARE(store.thumbnailCache().count(), 0);
    }

    void thumbnailsFollowTheStoredOrientation() {
        // A JPEG stored 60 × 20 whose EXIF orientation (6) turns it a quarter for display.
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray jpeg;
        {
            // The buffer has its own scope so that it is gone before the bytes are edited below.
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG");
        }
        // APP1 Exif segment: big-endian TIFF header, one IFD entry, Orientation = 6.
        const QByteArray tiff = QByteArray::fromHex("4d4d002a00000008"
                                                    "0001"
                                                    "011200030000000100060000"
                                                    "00000000");
        QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
        // A JPEG segment's length counts its own two bytes but not the marker: 6 for the Exif
        // header, 26 for the TIFF part and 2 more make 34, written high byte first.
        const int length = app1.size() + 2;
        QByteArray segment = QByteArray::fromHex("ffe1");
        segment.append(char(length >> 8)).append(char(length & 0xff)).append(app1);
        // Offset 2 is just behind the start-of-image marker, which has to stay first in the file.
        jpeg.insert(2, segment);
        const QString path = m_dir.filePath("turned.jpg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
        // Closing writes out what is still buffered, so the store reads the complete file.
        file.close();
        const auto thumbnail = wait(m_store.loadThumbnail(path, 30));
        QVERIFY(thumbnail);
        // Turned, the picture is 20 × 60 and fits 30 as 10 × 30. If the orientation were ignored,
        // the result would be 30 × 10.
        QCOMPARE(thumbnail->size(), QSize(10, 30));
        QCOMPARE(m_store.image(path)->size(), QSize(20, 60));
    }
};

QB_REGISTER_TEST(EmojiAssetStoreTest);
#include "tst_EmojiAssetStore.moc"
