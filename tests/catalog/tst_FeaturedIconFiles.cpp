/*
 * Exercises the reader of a theme folder's featured.json through its one entry point,
 * curatedFileNames. Both tests build a fresh temporary folder for each row, put a list, a special
 * file or nothing in it, and compare the names that come back. Bad input is expected to give an
 * empty list, so there is no error value to check.
 */
#include "catalog/FeaturedIconFiles.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class FeaturedIconFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheCuratedList_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: no list file at all
        QTest::addColumn<QStringList>("names");
        QTest::newRow("in order, names as written")
            << QByteArray("[\"b.png\", \"截屏2026-04-18 23.38.05_002.png\", \"a.png\"]")
            << QStringList{"b.png", QString::fromUtf8("截屏2026-04-18 23.38.05_002.png"), "a.png"};
        // Of six entries two survive: "../x.png" holds a path, the second "a.png" is a repeat, ""
        // is empty and 3 is no string. One bad entry does not discard the rest of the list.
        QTest::newRow("repeats and paths dropped")
            << QByteArray("[\"a.png\", \"../x.png\", \"a.png\", \"\", 3, \"c.png\"]")
            << QStringList{"a.png", "c.png"};
        QTest::newRow("no list") << QByteArray() << QStringList();
        QTest::newRow("not JSON") << QByteArray("[\"a.png\",") << QStringList();
        QTest::newRow("not a list") << QByteArray("{\"a\": \"a.png\"}") << QStringList();
    }
    void readsTheCuratedList() {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, names);
        QTemporaryDir theme;
        if (!contents.isEmpty()) {
            // The inner scope closes and flushes the file before curatedFileNames opens it by
            // path.
            QFile list(QDir(theme.path()).filePath("featured.json"));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write(contents);
        }
        QCOMPARE(qb::featurediconfiles::curatedFileNames(theme.path()), names);
    }

    // The library reads the list on the GUI thread as it opens: a FIFO would block it for ever and
    // a device never end, so like an oversized list they give no strip, at once.
    void refusesWhatIsNoSmallRegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "device";
        QTest::newRow("oversized") << "huge";
    }
    void refusesWhatIsNoSmallRegularFile() {
        QFETCH(QString, kind);
        QTemporaryDir theme;
        const QString path = QDir(theme.path()).filePath("featured.json");
        if (kind == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/zero", path));
        } else {
            QFile list(path);
            QVERIFY(list.open(QIODevice::WriteOnly));
            // Still valid JSON, since blanks may stand between tokens: 8 + 1,048,576 + 1 bytes.
            // Only the size can be the reason for the empty result.
            list.write("[\"a.png\"" + QByteArray(1024 * 1024, ' ') + "]");
        }
        QCOMPARE(qb::featurediconfiles::curatedFileNames(theme.path()), QStringList());
    }
};

QB_REGISTER_TEST(FeaturedIconFilesTest);
#include "tst_FeaturedIconFiles.moc"
