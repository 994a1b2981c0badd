/*
 * Checks how pictures become stickers: clearing a flat background, importing a file as a 512 × 512
 * image in the user's asset folder, and deleting such files again. Test pictures are generated in
 * code, encoded to real files in a temporary folder and passed to the store, and the stored result
 * is read back from disk and probed pixel by pixel. Tests that touch the asset folder each create
 * an isolated home first, so they start with no assets. The store object lives across tests, so
 * its two caches are cleared before each one.
 */
#include "render/images/EmojiAssetStore.h"
#include "render/images/StickerBackground.h"
#include "render/shapes/IconGeometry.h"
#include "support/IsolatedHome.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using qb::EmojiAssetStore;
using qb::StickerBackground;

namespace {

// The probe points in the background tests, such as (63, 63) for the last pixel and (32, 32) for
// the centre, are written for this size and must change with it.
constexpr int kSide = 64;

// A red rounded logo with a near-white highlight inside it, on an opaque white field.
QImage logoOnWhite(QSize size = QSize(kSide, kSide)) {
    // This format does not premultiply, so a pixel keeps its colour even at alpha 0. The tests
    // rely on that when they compare the colour of cleared pixels.
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF logo =
        QRectF(QPointF(0, 0), size)
            .adjusted(size.width() * 0.2, size.height() * 0.2, -size.width() * 0.2, -size.height() * 0.2);
    // The logo is inset by a fifth on each side. At the default size it runs from 12.8 to 51.2, so
    // (15, 32) is red and (1, 1) is field.
    painter.setBrush(QColor(214, 40, 57));
    painter.drawRoundedRect(logo, logo.width() * 0.2, logo.height() * 0.2);
    painter.setBrush(QColor(250, 248, 246)); // within 0.12 of white: cleared with the field
    painter.drawEllipse(logo.center(), logo.width() * 0.12, logo.height() * 0.12);
    painter.setBrush(QColor(30, 60, 140));
    painter.drawEllipse(logo.center() + QPointF(logo.width() * 0.25, 0), logo.width() * 0.08,
                        logo.height() * 0.08);
    return image;
}

// Noisy colour everywhere, like a photograph: the corners disagree.
QImage photoLike(QSize size = QSize(kSide, kSide)) {
    QImage image(size, QImage::Format_RGBA8888);
    // The fixed seed gives the same noise on each call, so a failing probe can be reproduced.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Red grows to the right and green downwards, which keeps the corners far apart
            // whatever the noise. The largest red is 40 + 177 + 19 = 236, so no channel leaves the
            // range of QColor.
            const int r = 40 + 180 * x / size.width() + random.bounded(20);
            const int g = 60 + 150 * y / size.height() + random.bounded(20);
            const int b = 120 + random.bounded(60);
            image.setPixelColor(x, y, QColor(r, g, b));
        }
    }
    return image;
}

QImage flat(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(color);
    return image;
}

// A white field whose bottom-right corner sample has the given red value.
QImage fourthCornerRed(int red) {
    QImage image = flat(QSize(kSide, kSide), Qt::white);
    // Fills an 8 × 8 block rather than one pixel, so the corner sample sees one even colour. With
    // red 178 the block lies (255 - 178) / 255 = 0.302 from white.
    for (int y = kSide - 8; y < kSide; ++y) {
        for (int x = kSide - 8; x < kSide; ++x) {
            image.setPixelColor(x, y, QColor(red, 255, 255));
        }
    }
    return image;
}

QImage whiteWithFaintPixels() {
    QImage image = flat(QSize(kSide, kSide), Qt::white);
    image.setPixelColor(20, 20, QColor(255, 255, 255, 5)); // alpha 0.0196: left alone
    image.setPixelColor(21, 20, QColor(255, 255, 255, 6)); // alpha 0.0235: cleared
    return image;
}

// The centre pixel is opaque white and would be cleared on an opaque white field. It must stay
// here, which shows that translucent corners leave the whole picture alone.
QImage transparentCorners() {
    QImage image = flat(QSize(kSide, kSide), QColor(255, 255, 255, 216)); // alpha 0.847
    image.setPixelColor(32, 32, Qt::white);
    return image;
}

// The sticker over a grey checkerboard, so a person can see what became transparent.
QImage onCheckerboard(const QImage& sticker) {
    // Has no alpha channel, so the saved picture shows the squares wherever the sticker is clear.
    QImage board(sticker.size(), QImage::Format_RGB32);
    QPainter painter(&board);
    for (int y = 0; y < board.height(); y += 16) {
        for (int x = 0; x < board.width(); x += 16) {
            painter.fillRect(x, y, 16, 16,
                             ((x + y) / 16) % 2 ? QColor(204, 204, 204) : QColor(250, 250, 250));
        }
    }
    painter.drawImage(0, 0, sticker);
    return board;
}

// Hidden and system entries are listed too, so a leftover dot file or a dangling link counts as
// well. A folder that does not exist gives an empty list.
QStringList filesIn(const QString& directory) {
    return QDir(directory).entryList(QDir::Files | QDir::System | QDir::Hidden);
}

// Returns the path so that a call can be nested where the file is used. The file is closed, and
// its data flushed, when the function returns. The parent folder must already exist, because
// opening a file does not create one, and failure to open ends the whole test run.
QString writeSource(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(bytes);
    return path;
}

// Encodes in memory, so a test can cut or patch the bytes before they reach a file. A quality of
// -1 selects Qt's default for the format.
QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality)) {
        qFatal("cannot encode %s", format);
    }
    return bytes;
}

// The CRC-32 that PNG uses, computed bit by bit: start with all ones, shift right, and invert at
// the end.
quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise be widened
        // with ones in its upper 24 bits and spoil the sum.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) {
            // Subtracting the lowest bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is applied only when the bit shifted out was 1.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A valid small PNG whose header claims 20000 × 20000 pixels.
QByteArray pngClaimingHugeSize() {
    QByteArray png = encoded(flat(QSize(4, 4), Qt::red), "PNG");
    // The first chunk starts after the 8-byte PNG signature. Its length field is left alone,
    // because the patch changes values and not sizes.
    const int ihdr = 8;                          // length(4) type(4) data(13) crc(4)
    QByteArray data = png.mid(ihdr + 4, 4 + 13); // type and data
    // PNG stores numbers with the highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20. The
    // lambda writes into the local copy, which is put back into the file afterwards.
    auto putBigEndian = [&data](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i) {
            data[offset + i] = char(value >> (24 - 8 * i));
        }
    };
    // Offsets count from the chunk type, so the width is at 4 and the height at 8.
    putBigEndian(4, 20000);
    putBigEndian(8, 20000);
    png.replace(ihdr + 4, data.size(), data);
    // The checksum covers type and data, 17 bytes, and is written right after them at bytes 29 to
    // 32. With the old checksum a decoder could refuse the file as damaged, and the claimed size
    // would not be what is tested.
    const quint32 crc = crc32(data);
    for (int i = 0; i < 4; ++i) {
        png[ihdr + 4 + 17 + i] = char(crc >> (24 - 8 * i));
    }
    return png;
}

} // namespace

class StickerImportTest : public QObject {
    Q_OBJECT
    EmojiAssetStore m_store;

    // Holds the source files outside the isolated homes, so they never count as stored assets. It
    // lives as long as the test object, which is why the tests use distinct file names.
    QTemporaryDir m_sources;

private Q_SLOTS:
    // Keeps cached pictures of one test, or of one data row, from answering a lookup in the next.
    void init() {
        m_store.imageCache().clear();
        m_store.thumbnailCache().clear();
    }

    void removesFlatBackgrounds_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QList<QPoint>>("cleared");
        QTest::addColumn<QList<QPoint>>("kept");
        // The cleared and kept lists in the rows below refer to these points. The centre hits the
        // near-white highlight of the logo, so it is cleared there although red surrounds it.
        const QPoint corner(1, 1), centre(32, 32), logoEdge(15, 32), blueDot(38, 32);
        QTest::newRow("logo on white")
            << logoOnWhite() << QList<QPoint>{corner, {63, 63}, centre} << QList<QPoint>{logoEdge, blueDot};
        QTest::newRow("photo-like") << photoLike() << QList<QPoint>{}
                                    << QList<QPoint>{corner, centre, {63, 63}};
        // These rows fix the size limit: a picture with a side of 8 is left as it is, even if the
        // other side is 100, while 9 × 9 is processed.
        QTest::newRow("8 x 8") << flat(QSize(8, 8), Qt::white) << QList<QPoint>{} << QList<QPoint>{{4, 4}};
        QTest::newRow("100 x 8") << flat(QSize(100, 8), Qt::white) << QList<QPoint>{}
                                 << QList<QPoint>{{50, 4}};
        QTest::newRow("9 x 9") << flat(QSize(9, 9), Qt::white) << QList<QPoint>{{4, 4}} << QList<QPoint>{};
        // Three white corners and one at distance d: the flat ones lie d / 4 from the average.
        QTest::newRow("fourth corner d=0.302")
            << fourthCornerRed(178) << QList<QPoint>{centre} << QList<QPoint>{{63, 63}};
        QTest::newRow("fourth corner d=0.341")
            << fourthCornerRed(168) << QList<QPoint>{} << QList<QPoint>{centre, {63, 63}};
        // The corner is a full 1.0 from white in the red channel, so the other three lie 0.25 from
        // the average and nothing is cleared, although most of the picture is plain white.
        QTest::newRow("dark subject in a corner")
            << fourthCornerRed(0) << QList<QPoint>{} << QList<QPoint>{centre};
        QTest::newRow("translucent corners")
            << transparentCorners() << QList<QPoint>{} << QList<QPoint>{centre, corner};
        QTest::newRow("faint pixels")
            << whiteWithFaintPixels() << QList<QPoint>{{21, 20}, centre} << QList<QPoint>{{20, 20}};
    }
    void removesFlatBackgrounds() {
        QFETCH(QImage, picture);
        QFETCH(QList<QPoint>, cleared);
        QFETCH(QList<QPoint>, kept);
        const QImage result = StickerBackground::removingBackgroundIfNeeded(picture);
        QCOMPARE(result.size(), picture.size());
        for (const QPoint& p : cleared) {
            QVERIFY2(result.pixelColor(p).alpha() == 0, qPrintable(QDebug::toString(p)));
            // QColor::rgb() leaves the alpha out, so this compares the colour alone after the line
            // above has checked the alpha.
            QCOMPARE(result.pixelColor(p).rgb(), picture.pixelColor(p).rgb()); // colour stays
        }
        for (const QPoint& p : kept) {
            QVERIFY2(result.pixelColor(p) == picture.pixelColor(p), qPrintable(QDebug::toString(p)));
        }
    }

    // The picture is scaled to fit a 428-pixel square inset by 42. For 800 × 400 the scale is 428
    // / 800 = 0.535, which gives 428 × 214 starting at (42, 149). The logo is inset by a fifth of
    // that, so it starts at 42 + 85.6 = 127.6 and 149 + 42.8 = 191.8.
    void importsRealFilesAsCleanStickers_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("logoOnCanvas"); // y-up
        QTest::newRow("png") << QByteArray("png") << QSize(400, 400) << QRectF(127.6, 127.6, 256.8, 256.8);
        QTest::newRow("jpeg") << QByteArray("jpg") << QSize(800, 400) << QRectF(127.6, 191.8, 256.8, 128.4);
        QTest::newRow("webp") << QByteArray("webp") << QSize(300, 600) << QRectF(191.8, 127.6, 128.4, 256.8);
    }
    void importsRealFilesAsCleanStickers() {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(QRectF, logoOnCanvas);
        qb::test::IsolatedHome home;
        // The quality of 92 makes the JPEG lossy, so its white field is not perfectly even. The
        // colour checks at the end use ranges for the same reason.
        const QString source =
            writeSource(m_sources.filePath("logo." + format), encoded(logoOnWhite(size), format, 92));

        const auto path = m_store.importCustomAsset(source);
        QVERIFY(path);
        const QFileInfo stored(*path);
        QCOMPARE(stored.absolutePath(), QDir(home.dataHome()).filePath("Quenterbloom/My Assets"));
        QVERIFY2(EmojiAssetStore::isCustomAssetFileName(stored.fileName()), qPrintable(stored.fileName()));
        // Reads the stored file back, so the checks cover what was written to disk.
        const QImage sticker(*path);
        QCOMPARE(sticker.size(), QSize(512, 512));
        qb::test::saveArtifact(onCheckerboard(sticker), "stickers/import-" + format + "-on-checkerboard.png");

        // The white field and the near-white highlight are gone; the logo body stays opaque.
        const QRectF logo = qb::kIconGeometry.rect(logoOnCanvas);
        QCOMPARE(sticker.pixelColor(256, 256).alpha(), 0);
        // Probes stay 6 pixels away from the logo's edge on either side, clear of the pixels
        // blended by scaling and antialiasing.
        QCOMPARE(sticker.pixelColor(logo.left() - 6, logo.center().y()).alpha(), 0);
        QCOMPARE(sticker.pixelColor(5, 5).alpha(), 0);
        const QColor body = sticker.pixelColor(logo.left() + 6, logo.center().y());
        QCOMPARE(body.alpha(), 255);
        QVERIFY2(body.red() > 180 && body.green() < 90, qPrintable(body.name()));
    }

    // Uses the photo-like picture because its background is not removed: the outermost pixels stay
    // opaque and show exactly where the picture was placed.
    void placesWideImportsWithTheStickerMargin() {
        qb::test::IsolatedHome home;
        const QString source =
            writeSource(m_sources.filePath("wide.png"), encoded(photoLike(QSize(800, 400)), "PNG"));
        const auto path = m_store.importCustomAsset(source);
        QVERIFY(path);
        const QImage sticker(*path);
        // (42, 149, 428, 214) y-up is rows 149 to 362 from the top.
        QCOMPARE(sticker.pixelColor(42, 149).alpha(), 255);
        QCOMPARE(sticker.pixelColor(469, 362).alpha(), 255);
        QCOMPARE(sticker.pixelColor(40, 256).alpha(), 0);
        QCOMPARE(sticker.pixelColor(256, 146).alpha(), 0);
        QCOMPARE(sticker.pixelColor(256, 365).alpha(), 0);
    }

    void importsTheSameFileTwiceAsTwoFiles() {
        qb::test::IsolatedHome home;
        const QString source = writeSource(m_sources.filePath("twice.png"), encoded(logoOnWhite(), "PNG"));
        const auto first = m_store.importCustomAsset(source);
        const auto second = m_store.importCustomAsset(source);
        QVERIFY(first && second);
        QVERIFY(*first != *second);
        // Exactly two files also means that no temporary file was left next to them.
        QCOMPARE(filesIn(QFileInfo(*first).absolutePath()).size(), 2);
    }

    void refusedFilesLeaveNothingBehind_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        const QByteArray png = encoded(photoLike(), "PNG");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture at all\n");
        QTest::newRow("truncated png") << png.left(png.size() / 2);
        // The signature takes 8 bytes and the first chunk 25, so 33 bytes hold a complete header
        // with the size but no pixel data at all.
        QTest::newRow("png header only") << png.left(33);
        QTest::newRow("claims 20000 x 20000, holds 4 x 4") << pngClaimingHugeSize();
    }
    void refusedFilesLeaveNothingBehind() {
        QFETCH(QByteArray, bytes);
        qb::test::IsolatedHome home;
        // The row's name is part of the file name because the source folder outlives the row. With
        // one common name, the row for a missing file could find bytes written by another.
        const QString source =
            m_sources.filePath(QStringLiteral("refused-%1.png").arg(QTest::currentDataTag()));
        if (!bytes.isEmpty()) {
            writeSource(source, bytes);
        }
        QCOMPARE(m_store.importCustomAsset(source), std::nullopt);
        // Passes both when the folder was never made and when it exists but is empty.
        QCOMPARE(filesIn(EmojiAssetStore::customAssetDirectoryPath()), QStringList());
    }

    void importFailsWhenMyAssetsCannotBeMade() {
        qb::test::IsolatedHome home;
        const QString source = writeSource(m_sources.filePath("blocked.png"), encoded(logoOnWhite(), "PNG"));
        // The data folder has to exist before the blocking file can be written into it. That file
        // then occupies the name of a parent folder of the assets, so the folder cannot be made.
        QVERIFY(QDir().mkpath(home.dataHome()));
        writeSource(QDir(home.dataHome()).filePath("Quenterbloom"), "a file where the folder belongs");
        QCOMPARE(m_store.importCustomAsset(source), std::nullopt);
    }

    // Deletion depends on where the path leads and on the form of the file name, so each row
    // breaks one condition at a time. A dot-dot path is accepted if it ends up inside the folder.
    void deletesOnlyStoredAssets_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fileDeleted");
        QTest::newRow("stored asset") << "stored" << true;
        QTest::newRow("through a dot-dot path") << "dotdot-inside" << true;
        QTest::newRow("asset name outside the folder") << "outside" << false;
        QTest::newRow("dot-dot leaving the folder") << "dotdot-outside" << false;
        QTest::newRow("symlink to a file outside") << "symlink" << false;
        QTest::newRow("other name inside the folder") << "other-name" << false;
        QTest::newRow("lower-case uuid") << "lower-case" << false;
        QTest::newRow("in a subfolder") << "subfolder" << false;
        QTest::newRow("already gone") << "gone" << false;
    }
    void deletesOnlyStoredAssets() {
        QFETCH(QString, kind);
        QFETCH(bool, fileDeleted);
        qb::test::IsolatedHome home;
        auto& store = m_store;
        // This call has to create the folder as well, because the files below are written straight
        // into it.
        const QString assets = *EmojiAssetStore::customAssetDirectory();
        const QString assetName = QStringLiteral("Asset-0F3A8C2E-1B7D-4E59-9A6C-3D2E1F0A9B8C.png");
        const QByteArray content = encoded(logoOnWhite(), "PNG");
        QString target; // the file that must stay or go
        QString path;   // what the stored record says
        if (kind == "stored" || kind == "gone") {
            target = path = writeSource(QDir(assets).filePath(assetName), content);
        } else if (kind == "dotdot-inside") {
            target = writeSource(QDir(assets).filePath(assetName), content);
            path = assets + "/../My Assets/" + assetName;
        } else if (kind == "outside") {
            target = path = writeSource(QDir(home.path()).filePath(assetName), content);
        } else if (kind == "dotdot-outside") {
            target = writeSource(QDir(assets).filePath("../" + assetName), content);
            path = assets + "/../" + assetName;
        } else if (kind == "symlink") {
            target = writeSource(QDir(home.path()).filePath("precious.png"), content);
            path = QDir(assets).filePath(assetName);
            // The link sits inside the folder under a proper asset name, so only its being a link
            // can stop the deletion.
            QVERIFY(QFile::link(target, path));
        } else if (kind == "other-name") {
            target = path = writeSource(QDir(assets).filePath("notes.png"), content);
        } else if (kind == "lower-case") {
            // Lowering the whole name also changes its prefix, which is then restored, so the
            // letters of the UUID are the only difference from a valid name.
            target = path =
                writeSource(QDir(assets).filePath(assetName.toLower().replace("asset-", "Asset-")), content);
        } else if (kind == "subfolder") {
            QVERIFY(QDir(assets).mkpath("inner"));
            target = path = writeSource(QDir(assets).filePath("inner/" + assetName), content);
        }
        if (kind == "gone") {
            QFile::remove(path);
        }
        // Fills the caches under the path as recorded, not the resolved one, since that is the key
        // to be dropped. The cost is 8 × 8 × 4 = 256 bytes.
        const QImage cached(8, 8, QImage::Format_RGBA8888);
        store.imageCache().insert(path, cached, 256);
        store.thumbnailCache().insert(*EmojiAssetStore::thumbnailCacheKey(path, 512), cached, 256);
        store.thumbnailCache().insert(*EmojiAssetStore::thumbnailCacheKey(path, 96), cached, 256);

        store.deleteCustomAsset(path);

        // The "gone" row has no file to begin with, so a missing target says nothing about
        // deletion there.
        if (kind != "gone") {
            QCOMPARE(!QFileInfo::exists(target), fileDeleted);
        }
        if (kind == "symlink") {
            QVERIFY(QFileInfo(path).isSymLink()); // not ours either: left in place
        }
        // Cached pictures go in each case, even when the file itself must stay. Only the 512-pixel
        // thumbnail is dropped; the 96-pixel entry remains.
        QVERIFY(!store.imageCache().contains(path));
        QVERIFY(!store.thumbnailCache().contains(*EmojiAssetStore::thumbnailCacheKey(path, 512)));
        QVERIFY(store.thumbnailCache().contains(*EmojiAssetStore::thumbnailCacheKey(path, 96)));
    }

    void deletesWhatItImported() {
        qb::test::IsolatedHome home;
        const QString source =
            writeSource(m_sources.filePath("roundtrip.png"), encoded(logoOnWhite(), "PNG"));
        const auto path = m_store.importCustomAsset(source);
        QVERIFY(path);
        m_store.deleteCustomAsset(*path);
        QVERIFY(!QFileInfo::exists(*path));
        QVERIFY(QFileInfo::exists(source));
    }
};

QB_REGISTER_TEST(StickerImportTest);
#include "tst_StickerImport.moc"
