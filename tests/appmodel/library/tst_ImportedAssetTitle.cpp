/*
 * Checks how a file path and a fallback index become the title of an imported asset. The data rows
 * pair a path and an index with the expected title, and the test body makes one static call per
 * row. A name with something readable in it keeps that part; otherwise the title is "Asset" and
 * the index, padded to two digits.
 */
#include "appmodel/AppModel.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

class ImportedAssetTitleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titles_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("fallbackIndex");
        QTest::addColumn<QString>("title");
        QTest::newRow("camera number") << "/p/IMG_1234.jpg" << 7 << "Asset 07";
        QTest::newRow("messaging app with date") << "/p/微信图片_20240101.png" << 3 << "Asset 03";
        QTest::newRow("english copy") << "/p/My_Cat Copy.png" << 1 << "My Cat";
        QTest::newRow("underscore copy") << "/p/dog_COPY.png" << 1 << "dog";
        QTest::newRow("chinese copy") << "/p/beach_副本.heic" << 1 << "beach";
        QTest::newRow("screen capture words") << "/p/截屏Sunset.png" << 1 << "Sunset";
        QTest::newRow("screenshot any case") << "/p/Holiday ScreenShot 2.png" << 12 << "Asset 12";
        QTest::newRow("sixteen hex lower") << "/p/0123456789abcdef.png" << 5 << "Asset 05";
        QTest::newRow("sixteen hex upper") << "/p/0123456789ABCDEF.png" << 5 << "Asset 05";
        // With the two rows above this brackets the hex rule: sixteen digits in either case give
        // the fallback title, eleven are kept as a name.
        QTest::newRow("eleven hex kept") << "/p/0123456789a.png" << 5 << "0123456789a";
        // Blanks and underscores alone leave nothing to show. Index 123 proves that two digits are
        // a minimum width, not a cut.
        QTest::newRow("spaces and underscores") << "/p/ _ __ .png" << 123 << "Asset 123";
        QTest::newRow("cut to 24") << "/p/abcdefghijklmnopqrstuvwxyz.png" << 1 << "abcdefghijklmnopqrstuvwx";
        // The family emoji is several code points joined into one visible character. Of the 31
        // visible characters 24 stay, the emoji and 23 x, so the cut must not count UTF-16 units.
        QTest::newRow("emoji count as one")
            << QStringLiteral("/p/%1.png")
                   .arg(QString(30, QLatin1Char('x')).prepend(QStringLiteral("👩‍👩‍👧")))
            << 1 << QStringLiteral("👩‍👩‍👧") + QString(23, QLatin1Char('x'));
        QTest::newRow("last extension only") << "/p/photo.final.png" << 1 << "photo.final";
        QTest::newRow("no extension") << "/p/Garden" << 1 << "Garden";
    }

    void titles() {
        QFETCH(QString, path);
        QFETCH(int, fallbackIndex);
        QFETCH(QString, title);
        QCOMPARE(AppModel::importedAssetTitle(path, fallbackIndex), title);
    }
};

QB_REGISTER_TEST(ImportedAssetTitleTest);
#include "tst_ImportedAssetTitle.moc"
