/*
 * Checks that a cache of encoded folder icons encodes an image once and hands the same bytes back.
 * Each test fills its own cache and compares results by buffer address as well as by file name, so
 * a fresh encoding with equal content still counts as a miss.
 */
#include "appmodel/folders/EncodedIconCache.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace {

QImage look(int hue) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(hue, 200, 180));
    return image;
}

// The same encoding again shares the bytes it was kept with.
bool keptEncoding(const qb::FolderIconWriter::EncodedIcon& first,
                  const qb::FolderIconWriter::EncodedIcon& again) {
    // A copied Qt byte array shares its buffer, so equal addresses mean the kept encoding came
    // back. Both encodings must be alive here, or a freed address could be used again.
    return again.pngBytes.constData() == first.pngBytes.constData() && again.fileName == first.fileName;
}

} // namespace

class EncodedIconCacheTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theSamePreviewIsEncodedOnce() {
        qb::EncodedIconCache cache;
        const QImage preview = look(10);
        const auto first = cache.encoded(preview);
        QVERIFY(first);
        const QImage shared = preview; // what a preview cache hands out again
        QVERIFY(keptEncoding(*first, *cache.encoded(shared)));
    }

    // A preview rendered anew or changed is another image, even with the same pixels.
    void anotherImageIsEncodedAfresh() {
        qb::EncodedIconCache cache;
        QImage preview = look(10);
        const auto first = cache.encoded(preview);
        const auto rendered = cache.encoded(look(10));
        QVERIFY(!keptEncoding(*first, *rendered));
        QCOMPARE(rendered->fileName, first->fileName);
        // Writing a pixel detaches the image from its earlier data, so the cache meets a new image
        // with new content and a new file name.
        preview.setPixelColor(0, 0, Qt::black);
        const auto changed = cache.encoded(preview);
        QVERIFY(changed->fileName != first->fileName);
    }

    void keepsTheLatestLooks() {
        qb::EncodedIconCache cache;
        QList<QImage> looks;
        QList<qb::FolderIconWriter::EncodedIcon> encodings;
        // Runs kLimit + 1 times, one look too many, so the first is pushed out. Hues must stay
        // below 360, which steps of 40 allow up to a kLimit of 8.
        for (int i = 0; i <= qb::EncodedIconCache::kLimit; ++i) {
            looks << look(i * 40);
            encodings << *cache.encoded(looks.last());
        }
        QVERIFY(!keptEncoding(encodings.first(), *cache.encoded(looks.first())));
        QVERIFY(keptEncoding(encodings.last(), *cache.encoded(looks.last())));
    }

    void anImageThatCannotBeEncodedIsNotKept() {
        qb::EncodedIconCache cache;
        QVERIFY(!cache.encoded(QImage()));
    }
};

QB_REGISTER_TEST(EncodedIconCacheTest);
#include "tst_EncodedIconCache.moc"
