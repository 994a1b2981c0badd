#include "appmodel/previews/PreviewWarmUp.h"
#include "model/Color.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace qb;

namespace {

HomeGradientConfiguration gradientOf(const QString& first, const QString& second) {
    HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
    gradient.swatches = {{QStringLiteral("a"), first}, {QStringLiteral("b"), second}};
    return gradient;
}

ColorSwatch grey(int level) {
    const QString hex = QStringLiteral("#%1%1%1").arg(level, 2, 16, QLatin1Char('0')).toUpper();
    return {hex, hex};
}

QString colorKey(const QString& hex) {
    return FolderIconService::systemIconKey(colorFromHexOrSystemBlue(hex));
}

} // namespace

class PreviewWarmUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Colours and gradients render in the order given, one per loop turn; a cached key and a repeated
    // one render nothing; a colour that does not parse is warmed as system blue.
    void rendersInOrderOneTurnAtATime() {
        test::TestFolderIconService icons;
        const HomeGradientConfiguration home =
            gradientOf(QStringLiteral("#102030"), QStringLiteral("#405060"));
        icons.previewSystemIcon(colorFromHexOrSystemBlue(u"#445566")); // already shown
        PreviewWarmUp warmUp(icons);
        QSignalSpy finished(&warmUp, &PreviewWarmUp::finished);
        warmUp.start({ColorSwatch{QStringLiteral("x"), QStringLiteral("#B67A94")}, home,
                      ColorSwatch{QStringLiteral("shown"), QStringLiteral("#445566")},
                      ColorSwatch{QStringLiteral("broken"), QStringLiteral("nope")},
                      ColorSwatch{QStringLiteral("again"), QStringLiteral("#B67A94")}});
        QCOMPARE(icons.previewCache().size(), 1); // nothing renders in start()
        QVERIFY(warmUp.isRunning());

        // Other work gets turns while the warm-up runs: a ticking timer sees the cache half filled.
        QList<qsizetype> seenSizes;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, [&] { seenSizes.append(icons.previewCache().size()); });
        ticker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        ticker.stop();

        const QStringList rendered{colorKey(QStringLiteral("#B67A94")),
                                   FolderIconService::systemGradientKey(home, false),
                                   QStringLiteral("system-#007AFF")};
        QCOMPARE(icons.previewCache().keysInInsertionOrder(),
                 QStringList{colorKey(QStringLiteral("#445566"))} + rendered);
        QVERIFY(std::any_of(seenSizes.begin(), seenSizes.end(), [](qsizetype size) { return size == 2; }));
        QVERIFY(!warmUp.isRunning());
    }

    // With a nearly full cache the warm-up renders only what fits: nothing already cached is pushed
    // out, and every render it made is still there when it ends.
    void rendersNoMoreThanTheCacheKeeps() {
        test::TestFolderIconService icons;
        const qsizetype limit = icons.previewCache().limit();
        for (int level = 0; level < limit - 2; ++level) {
            icons.previewSystemIcon(colorFromHexOrSystemBlue(grey(level).hex));
        }
        const QStringList before = icons.previewCache().keysInInsertionOrder();

        PreviewWarmUp warmUp(icons);
        QSignalSpy finished(&warmUp, &PreviewWarmUp::finished);
        QList<PreviewWarmUp::Preview> previews{grey(0)}; // cached: no render, no room taken
        for (int level = 200; level < 210; ++level) {
            previews.append(grey(level));
        }
        warmUp.start(previews);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);

        QCOMPARE(icons.previewCache().keysInInsertionOrder(),
                 before + (QStringList{colorKey(grey(200).hex), colorKey(grey(201).hex)}));
    }

    void restartReplacesTheRunningWarmUp() {
        test::TestFolderIconService icons;
        PreviewWarmUp warmUp(icons);
        QSignalSpy finished(&warmUp, &PreviewWarmUp::finished);
        warmUp.start({grey(1), grey(2)});
        warmUp.start({grey(3)});
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QTest::qWait(20);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(icons.previewCache().keysInInsertionOrder(), QStringList{colorKey(grey(3).hex)});
    }

    void destroyedWarmUpStops() {
        test::TestFolderIconService icons;
        {
            PreviewWarmUp warmUp(icons);
            warmUp.start({grey(4), gradientOf(QStringLiteral("#000000"), QStringLiteral("#FFFFFF"))});
        }
        QTest::qWait(50);
        QCOMPARE(icons.previewCache().size(), 0);
    }
};

QB_REGISTER_TEST(PreviewWarmUpTest);
#include "tst_PreviewWarmUp.moc"
