/*
 * Checks that app info and resource paths come from a replaceable folder, and that settings
 * written under test land in a temporary home. AppBundle holds the folder as shared static state:
 * a test builds a folder, points setResourcesPath at it and reads values, and cleanup resets the
 * path afterwards. The reads must also come back empty, without hanging, when app-info.json is a
 * pipe or a device.
 */
#include "platform/desktop/AppBundle.h"
#include "platform/settings/UserDefaults.h"
#include "support/IsolatedHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class AppBundleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and data row, failed ones included, so no
    // temporary folder outlives its test as the resources path.
    void cleanup() { qb::AppBundle::setResourcesPath(QString()); }

    void buildTreeInfoCarriesTheProjectVersion() {
        QCOMPARE(qb::AppBundle::infoValue("CFBundleIdentifier").toString(),
                 QString::fromLatin1(qb::AppBundle::bundleIdentifier));
        QVERIFY(!qb::AppBundle::shortVersion().isEmpty());
        QCOMPARE(qb::AppBundle::shortVersion(), QStringLiteral(QB_PROJECT_VERSION));
        QCOMPARE(qb::AppBundle::buildVersion(), QStringLiteral(QB_PROJECT_VERSION));
    }

    void resourcesFolderCanBeReplaced() {
        QTemporaryDir dir;
        QFile info(dir.filePath("app-info.json"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(R"({"QuenterbloomIncludeUnauthorizedIPThemes": false, "CFBundleVersion": "7"})");
        info.close();
        qb::AppBundle::setResourcesPath(dir.path());
        QCOMPARE(qb::AppBundle::resourcePath("x/y.png"), dir.filePath("x/y.png"));
        // A stored false must differ from a missing key, which gives an invalid QVariant as below.
        QCOMPARE(qb::AppBundle::infoValue("QuenterbloomIncludeUnauthorizedIPThemes"), QVariant(false));
        QCOMPARE(qb::AppBundle::buildVersion(), QStringLiteral("7"));
        QVERIFY(!qb::AppBundle::infoValue("SUFeedURL").isValid());
    }

    // The theme catalogue and the start-up read it on the GUI thread; nothing in its place may
    // block or flood that read.
    void infoDictionaryThatIsNoRegularFileReadsAsEmpty_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to /dev/zero") << "device";
    }
    void infoDictionaryThatIsNoRegularFileReadsAsEmpty() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("app-info.json");
        if (kind == "fifo") {
            // Opening a FIFO for reading normally blocks until a writer comes, and none ever does
            // here.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            // Reading /dev/zero never reaches an end, so taking it in whole would not finish.
            QVERIFY(QFile::link("/dev/zero", path));
        }
        qb::AppBundle::setResourcesPath(dir.path());
        QCOMPARE(qb::AppBundle::infoDictionary(), QJsonObject());
        QVERIFY(!qb::AppBundle::infoValue("CFBundleVersion").isValid());
    }

    void testsNeverTouchTheRealHome() {
        qb::test::IsolatedHome home;
        QVERIFY(QDir::homePath().startsWith(home.path()));
        QVERIFY(qb::UserDefaults::standardFilePath().startsWith(home.path()));
        QVERIFY(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(home.path()));
        // The temporary UserDefaults is gone when this statement ends, and the file must exist by
        // then.
        qb::UserDefaults(qb::UserDefaults::standardFilePath()).setBool("probe", true);
        QVERIFY(QFile::exists(home.configHome() + "/Quenterbloom/defaults.json"));
    }
};

QB_REGISTER_TEST(AppBundleTest);
#include "tst_AppBundle.moc"
