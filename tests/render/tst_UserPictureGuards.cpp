#include "platform/desktop/AppBundle.h"
#include "render/images/EmojiAssetStore.h"
#include "render/images/EmojiIconCanvas.h"
#include "render/images/ImageFileDecoder.h"
#include "support/IsolatedHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using qb::EmojiAssetStore;
using qb::ImageFileDecoder;

namespace {

// A lossless WebP of one colour at any size in a few dozen bytes: every prefix code has a single
// symbol, so the pixels take no bits at all. The decoder still fills the whole picture.
QByteArray solidLosslessWebp(int width, int height) {
    QByteArray data(1, char(0x2f));
    quint32 pending = 0;
    int pendingBits = 0;
    const auto put = [&](quint32 value, int count) { // least significant bit first
        for (int i = 0; i < count; ++i) {
            pending |= ((value >> i) & 1) << pendingBits;
            if (++pendingBits == 8) {
                data.append(char(pending));
                pending = 0;
                pendingBits = 0;
            }
        }
    };
    put(width - 1, 14);
    put(height - 1, 14);
    put(1, 1);                              // alpha in use
    put(0, 3);                              // version
    put(0, 3);                              // no transform, no colour cache, no meta prefix codes
    for (int symbol : {30, 200, 60, 255}) { // green, red, blue, alpha
        put(0b101, 3);                      // simple code, one symbol, 8 bits wide
        put(symbol, 8);
    }
    put(0b0001, 4); // distance: one 1-bit symbol, 0
    if (pendingBits > 0) {
        put(0, 8 - pendingBits);
    }
    QByteArray chunk = "VP8L" + QByteArray(4, '\0') + data;
    qToLittleEndian<quint32>(quint32(data.size()), chunk.data() + 4);
    if (data.size() % 2 != 0) {
        chunk.append('\0');
    }
    QByteArray riff = "RIFF" + QByteArray(4, '\0') + "WEBP" + chunk;
    qToLittleEndian<quint32>(quint32(riff.size() - 8), riff.data() + 4);
    return riff;
}

QByteArray encodedPicture(const char* format, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

// A 32-bit BMP whose header claims the size; no pixels follow it.
QByteArray bmpHeaderOnly(qint32 width, qint32 height) {
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(54, bmp.data() + 2);  // file size as declared
    qToLittleEndian<quint32>(54, bmp.data() + 10); // pixel data offset
    qToLittleEndian<quint32>(40, bmp.data() + 14); // info header size
    qToLittleEndian<qint32>(width, bmp.data() + 18);
    qToLittleEndian<qint32>(height, bmp.data() + 22);
    qToLittleEndian<quint16>(1, bmp.data() + 26);  // planes
    qToLittleEndian<quint16>(32, bmp.data() + 28); // bits per pixel
    return bmp;
}

} // namespace

// Every way a picture a person chose is read: import into My Assets, thumbnails, sticker images and
// icons made from image files. None may decode past the budget or reach the ICNS reader.
class UserPictureGuardsTest : public QObject {
    Q_OBJECT
    qb::test::IsolatedHome m_home;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void cleanup() { qb::AppBundle::setResourcesPath(QString()); }

    void webpFixtureDecodesToItsSize() {
        const QString path = m_dir.filePath("fixture.webp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(solidLosslessWebp(300, 83));
        file.close();
        const auto image = ImageFileDecoder::decode(path);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(300, 83));
        QCOMPARE(image->pixelColor(150, 40), QColor(200, 30, 60));
    }

    void everyEntryPointKeepsTheGuards_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray huge = solidLosslessWebp(14918, 4136);
        QVERIFY(huge.size() < 64);
        // 494 MB to decode, about 8 bytes a pixel: refused from its header alone.
        QTest::newRow("webp 14918 x 4136") << huge << false;
        QTest::newRow("webp 4000 x 1109") << solidLosslessWebp(4000, 1109) << true;
        // 5000 x 5000 costs 100 MB as any other format, 200 MB as WebP.
        QTest::newRow("webp past the budget by its decoder's copy") << solidLosslessWebp(5000, 5001) << false;
        // 224 MB at 4 bytes a pixel; refused before a pixel is read.
        QTest::newRow("bmp header 8000 x 7000") << bmpHeaderOnly(8000, 7000) << false;
        QTest::newRow("png") << encodedPicture("png", QSize(40, 30)) << true;
        QTest::newRow("icns") << encodedPicture("icns", QSize(32, 32)) << false;
    }
    void everyEntryPointKeepsTheGuards() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QVERIFY(!bytes.isEmpty());
        // Named .png: the content, not the name, decides.
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        EmojiAssetStore store;
        QCOMPARE(ImageFileDecoder::decode(path).has_value(), accepted);
        QCOMPARE(ImageFileDecoder::decodeFitting(path, 512).has_value(), accepted);
        QCOMPARE(store.image(path).has_value(), accepted);
        QCOMPARE(EmojiAssetStore::makeThumbnail(path, 96).has_value(), accepted);
        auto thumbnail = store.loadThumbnail(path, 96);
        thumbnail.waitForFinished();
        QCOMPARE(thumbnail.result().has_value(), accepted);
        QCOMPARE(qb::EmojiIconCanvas::canvasFromFile(path).has_value(), accepted);
        const auto imported = store.importCustomAsset(path);
        QCOMPARE(imported.has_value(), accepted);
        if (imported) {
            QCOMPARE(QImage(*imported).size(), QSize(512, 512));
        }
    }

    // The reference artwork alone is read through the ICNS reader.
    void bundledArtworkMayBeIcns() {
        QFile file(m_dir.filePath("FolderReference.icns"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodedPicture("icns", QSize(32, 32)));
        file.close();
        qb::AppBundle::setResourcesPath(m_dir.path());
        const auto image = ImageFileDecoder::decodeBundledArtwork("FolderReference.icns");
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(32, 32));
        QCOMPARE(ImageFileDecoder::decode(file.fileName()), std::nullopt);
    }
};

QB_REGISTER_TEST(UserPictureGuardsTest);
#include "tst_UserPictureGuards.moc"
