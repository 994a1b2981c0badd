/*
 * Checks which images a FolderIconService keeps, which it makes anew and what it falls back to.
 * Image identity is read from cacheKey, which copies of one QImage share, while plain comparison
 * looks at the pixels; together they tell a cache hit from an equal picture rendered again. The
 * icon theme and the resources path are global to the process, so tests that need other values set
 * them before the icon or service is made.
 */
#include "platform/desktop/AppBundle.h"
#include "render/FolderIconService.h"
#include "render/InsertionOrderCache.h"
#include "render/images/ReferenceFolderIcon.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;

namespace {

// Thirty-three distinct, clearly coloured (never near-neutral) colours.
QList<Color> distinctColours(int count, int salt = 0) {
    QList<Color> colours;
    for (int i = 0; i < count; ++i) {
        // Green falls by 3 per step and does not wrap before i = 50, so up to 50 colours differ by
        // green alone: i = 0 gives (40, 200, 90) and i = 1 gives (47, 197, 90). The salt shifts
        // blue, which keeps sets with different salts apart.
        colours << Color::fromRgb255(40 + (i * 7 + salt) % 200, 200 - (i * 3) % 150, 90 + salt);
    }
    return colours;
}

} // namespace

class FolderIconServiceCacheTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void insertionOrderCacheForgetsOldestStoredFirst() {
        InsertionOrderCache<QString, int> cache(3);
        cache.insert("a", 1);
        cache.insert("b", 2);
        cache.insert("c", 3);
        QCOMPARE(*cache.find("a"), 1); // a read does not refresh "a"
        cache.insert("d", 4);
        QVERIFY(!cache.contains("a"));
        QCOMPARE(cache.keysInInsertionOrder(), (QList<QString>{"b", "c", "d"}));

        cache.insert("b", 20); // storing again replaces and moves to the end
        QCOMPARE(cache.keysInInsertionOrder(), (QList<QString>{"c", "d", "b"}));
        QCOMPARE(*cache.find("b"), 20);
        // With "b" moved to the end, "c" is the oldest of the three and leaves. Had "b" kept its
        // earlier place, it would have gone instead.
        cache.insert("e", 5);
        QCOMPARE(cache.keysInInsertionOrder(), (QList<QString>{"d", "b", "e"}));
        QCOMPARE(cache.size(), 3);
        QVERIFY(!cache.find("c"));
    }

    void thirtyThreeColoursLeaveThirtyTwoEntries() {
        qb::test::TestFolderIconService service;
        const QList<Color> colours = distinctColours(33);
        const QImage first = service.previewSystemIcon(colours[0]);
        for (int i = 1; i < 33; ++i) {
            service.previewSystemIcon(colours[i]);
        }
        const auto& cache = service.previewCache();
        QCOMPARE(cache.size(), 32);
        QVERIFY(!cache.contains("system-" + colours[0].hexRGB()));
        QCOMPARE(cache.keysInInsertionOrder().first(), "system-" + colours[1].hexRGB());

        // Rendering it again stores it anew, at the end.
        const QImage again = service.previewSystemIcon(colours[0]);
        QCOMPARE(cache.keysInInsertionOrder().last(), "system-" + colours[0].hexRGB());
        // A new key with equal pixels shows that the icon was rendered again and not found in the
        // cache, and that rendering is repeatable.
        QVERIFY(again.cacheKey() != first.cacheKey());
        QCOMPARE(again, first);
    }

    void hitsReturnTheStoredImageAndDoNotRefresh() {
        qb::test::TestFolderIconService service;
        const Color kept = Color::fromRgb255(0xF0, 0x5A, 0x3C);
        const QImage stored = service.previewSystemIcon(kept);
        QCOMPARE(service.previewSystemIcon(kept).cacheKey(), stored.cacheKey());
        // One kept colour and 31 others fill the 32 places exactly, so nothing is pushed out yet.
        // Their blue is 95 against 60 for kept, so none of them hits its entry.
        for (const Color& colour : distinctColours(31, 5)) {
            service.previewSystemIcon(colour);
        }
        QVERIFY(service.previewCache().contains("system-#F05A3C"));
        service.previewSystemIcon(kept); // a hit, not a refresh
        // This new colour needs a place; had the hit refreshed kept, the first of the 31 would
        // have left instead.
        service.previewSystemIcon(Color::fromRgb255(0x12, 0x88, 0x44));
        QVERIFY(!service.previewCache().contains("system-#F05A3C"));
    }

    void systemIconsRecolourTheReferencePicture() {
        qb::test::TestFolderIconService service;
        QVERIFY(service.referenceFolderIcon().has_value());
        // The same key means the tint source is the reference picture itself, not a redrawn copy.
        QCOMPARE(service.systemTintSourceIcon().cacheKey(), service.referenceFolderIcon()->cacheKey());
        QCOMPARE(service.baseFolderIcon().size(), QSize(512, 512));
        // The reference is a saturated blue: its estimated colour must be too.
        const QColor base = service.systemTintBaseColor().toQColor();
        QVERIFY(base.hsvSaturationF() > 0.4);
        // On Qt's 0 to 1 scale this is 180 to 234 degrees, cyan to blue.
        QVERIFY(base.hsvHueF() > 0.5 && base.hsvHueF() < 0.65);
    }

    void baseFolderIconComesFromTheIconTheme() {
        // A one-icon theme whose folder icon is a 256-pixel red square.
        QTemporaryDir themes;
        QDir(themes.path()).mkpath(QStringLiteral("qbtest/256x256/places"));
        QFile index(themes.filePath(QStringLiteral("qbtest/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=qbtest\nDirectories=256x256/places\n\n"
                    "[256x256/places]\nSize=256\nType=Fixed\n");
        index.close();
        QImage square(256, 256, QImage::Format_RGBA8888);
        square.fill(QColor(220, 20, 20));
        QVERIFY(square.save(themes.filePath(QStringLiteral("qbtest/256x256/places/folder.png"))));

        const QStringList previousPaths = QIcon::themeSearchPaths();
        const QString previousTheme = QIcon::themeName();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("qbtest"));
        const QImage themed = makeBaseFolderIcon();
        // Put back before the comparisons, because a failing QCOMPARE returns from the test at
        // once and would leave the red folder theme to later tests.
        QIcon::setThemeName(previousTheme);
        QIcon::setThemeSearchPaths(previousPaths);

        QCOMPARE(themed.size(), QSize(512, 512));
        QCOMPARE(themed.format(), QImage::Format_RGBA8888_Premultiplied);
        QCOMPARE(themed.pixelColor(256, 256), QColor(220, 20, 20));
        // A pixel this near the corner is red too, so the 256-pixel square was enlarged to fill
        // the canvas without a margin.
        QCOMPARE(themed.pixelColor(4, 4), QColor(220, 20, 20));
    }

    void missingReferenceFallsBackToTheBaseFolderIcon() {
        QTemporaryDir emptyResources;
        AppBundle::setResourcesPath(emptyResources.path());
        qb::test::TestFolderIconService service;
        // Results go into locals so that the resources path can be cleared before the first check
        // that may return early.
        const bool hasReference = service.referenceFolderIcon().has_value();
        const qint64 sourceKey = service.systemTintSourceIcon().cacheKey();
        const qint64 baseKey = service.baseFolderIcon().cacheKey();
        const QImage icon = service.previewSystemIcon(Color::fromRgb255(0xF0, 0x5A, 0x3C));
        AppBundle::setResourcesPath({});
        QVERIFY(!hasReference);
        QCOMPARE(sourceKey, baseKey);
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(512, 512));
    }

    // The reference values built on the thread pool are the ones the GUI thread would have built:
    // the same artwork, base colour and previews, and the theme's folder when there is no artwork.
    void referencePreparedInTheBackgroundRendersTheSame_data() {
        QTest::addColumn<bool>("withArtwork");
        QTest::newRow("artwork") << true;
        QTest::newRow("no artwork") << false;
    }
    void referencePreparedInTheBackgroundRendersTheSame() {
        QFETCH(bool, withArtwork);
        QTemporaryDir emptyResources;
        if (!withArtwork) {
            AppBundle::setResourcesPath(emptyResources.path());
        }
        qb::test::TestFolderIconService prepared;
        prepared.prepareReferenceInBackground();
        qb::test::TestFolderIconService plain;
        const QList<Color> colours{Color::fromRgb255(0xB6, 0x7A, 0x94), Color::fromRgb255(0x80, 0x80, 0x82)};
        // Nothing here waits for the preparation, so the first preview must come out right whether
        // or not the background work has finished.
        for (const Color& colour : colours) {
            QCOMPARE(prepared.previewSystemIcon(colour), plain.previewSystemIcon(colour));
        }
        // Confirms that each row ran its case: artwork found in one, none in the other.
        QCOMPARE(prepared.referenceFolderIcon().has_value(), withArtwork);
        QCOMPARE(prepared.systemTintBaseColor().hexRGB(), plain.systemTintBaseColor().hexRGB());
        QCOMPARE(prepared.systemTintSourceIcon(), plain.systemTintSourceIcon());
        prepared.prepareReferenceInBackground(); // built already: nothing to do
        QCOMPARE(prepared.systemTintSourceIcon(), plain.systemTintSourceIcon());
        AppBundle::setResourcesPath({});
    }
};

QB_REGISTER_TEST(FolderIconServiceCacheTest);
#include "tst_FolderIconServiceCache.moc"
