#include "render/images/ImageFileDecoder.h"
#include "render/images/ReferenceFolderIcon.h"
#include "support/TestRegistry.h"

#include <QImage>
#include <QImageReader>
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

    void failedDecodeIsLoggedWithItsCause() {
        const QString path = m_dir.filePath("broken.png");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\n but nothing more");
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
