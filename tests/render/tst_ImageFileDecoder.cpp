#include "platform/desktop/AppBundle.h"
#include "render/images/ImageFileDecoder.h"
#include "render/images/ReferenceFolderIcon.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using qb::ImageFileDecoder;

class ImageFileDecoderTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // The reader's allocation limit is one setting for the whole process, read by decodes on every
    // thread: no reader of ours may change it on the way, or a decode elsewhere meets another limit.
    void everyReaderKeepsTheOneAllocationLimit() {
        QImage small(4, 4, QImage::Format_RGB32);
        small.fill(Qt::red);
        const QString path = m_dir.filePath("small.png");
        QVERIFY(small.save(path, "PNG"));
        QVERIFY(ImageFileDecoder::decodeFitting(path, 64));
        QCOMPARE(QImageReader::allocationLimit(), ImageFileDecoder::kAllocationLimitMiB);
        QVERIFY(qb::loadReferenceFolderIcon());
        QCOMPARE(QImageReader::allocationLimit(), ImageFileDecoder::kAllocationLimitMiB);
    }

    // Only the formats the app offers reach a plugin, decided by content, not by the name: other
    // plugins see little use and a small hostile file can make one allocate past the limit.
    void decodesOnlyTheOfferedFormats_data() {
        QTest::addColumn<QByteArray>("format"); // written by QImageWriter, or a fixture below
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("asArtwork");
        QTest::newRow("png") << QByteArray("png") << true << true;
        QTest::newRow("jpeg") << QByteArray("jpeg") << true << true;
        QTest::newRow("webp") << QByteArray("webp") << true << true;
        QTest::newRow("bmp") << QByteArray("bmp") << true << true;
        QTest::newRow("gif") << QByteArray("gif fixture") << true << true;
        QTest::newRow("icns") << QByteArray("icns") << false << true;
        QTest::newRow("tiff") << QByteArray("tiff") << false << false;
        QTest::newRow("ico") << QByteArray("ico") << false << false;
        QTest::newRow("icns declaring 1 GiB") << QByteArray("hostile icns") << false << false;
    }
    void decodesOnlyTheOfferedFormats() {
        QFETCH(QByteArray, format);
        QFETCH(bool, picture);
        QFETCH(bool, asArtwork);
        // Every file is named .png: the name must not pick the plugin.
        const QString path = m_dir.filePath(QString::fromLatin1(format) + ".png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (format == "gif fixture") {
            file.write(QByteArray::fromHex("47494638396101000100800000ff000000000021f90401000000002c00000000"
                                           "010001000002024401003b"));
        } else if (format == "hostile icns") {
            QByteArray icns =
                "icns" + QByteArray::fromHex("000000a0") + "it32" + QByteArray::fromHex("40000008");
            icns.append(160 - icns.size(), '\0');
            file.write(icns);
        } else {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QImageWriter writer(&file, format);
            QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
        }
        file.close();
        QCOMPARE(ImageFileDecoder::decode(path).has_value(), picture);
        QCOMPARE(ImageFileDecoder::decodeFitting(path, 8).has_value(), picture);
        if (format != "hostile icns") {
            qb::AppBundle::setResourcesPath(m_dir.path());
            const auto decoded = ImageFileDecoder::decodeBundledArtwork(QFileInfo(path).fileName());
            qb::AppBundle::setResourcesPath(QString());
            QCOMPARE(decoded.has_value(), asArtwork);
        }
    }

    void failedDecodeIsLoggedWithItsCause() {
        // A whole header, so the size is known, and the pixel data cut short.
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        const QString path = m_dir.filePath("broken.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(png.left(png.indexOf("IDAT") + 8));
        file.close();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(R"(could not decode ".*broken\.png" : "\S.*")"));
        QCOMPARE(ImageFileDecoder::decode(path), std::nullopt);
    }

    // Opening a FIFO for reading waits for a writer that never comes; a device never ends.
    void refusesWhatIsNoRegularFile_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("fifo") << m_dir.filePath("pipe.png");
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        QTest::newRow("folder") << m_dir.path();
    }
    void refusesWhatIsNoRegularFile() {
        QFETCH(QString, path);
        if (path.endsWith("pipe.png") && !QFileInfo::exists(path)) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        QCOMPARE(ImageFileDecoder::decode(path), std::nullopt);
        QCOMPARE(ImageFileDecoder::decodeFitting(path, 64), std::nullopt);
    }
};

QB_REGISTER_TEST(ImageFileDecoderTest);
#include "tst_ImageFileDecoder.moc"
