#include "catalog/FeaturedIconFiles.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FeaturedIconFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheCuratedList_data() {
        QTest::addColumn<QByteArray>("contents"); // empty: no list file at all
        QTest::addColumn<QStringList>("names");
        QTest::newRow("in order, names as written")
            << QByteArray("[\"b.png\", \"截屏2026-04-18 23.38.05_002.png\", \"a.png\"]")
            << QStringList{"b.png", QString::fromUtf8("截屏2026-04-18 23.38.05_002.png"), "a.png"};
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
            QFile list(QDir(theme.path()).filePath("featured.json"));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write(contents);
        }
        QCOMPARE(qb::featurediconfiles::curatedFileNames(theme.path()), names);
    }

    void refusesAnOversizedList() {
        QTemporaryDir theme;
        QFile list(QDir(theme.path()).filePath("featured.json"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("[\"a.png\"" + QByteArray(1024 * 1024, ' ') + "]");
        list.close();
        QCOMPARE(qb::featurediconfiles::curatedFileNames(theme.path()), QStringList());
    }
};

QB_REGISTER_TEST(FeaturedIconFilesTest);
#include "tst_FeaturedIconFiles.moc"
