/*
 * Checks that PreviewWarmUp fills the icon service's preview cache in a fixed order, in steps
 * spread over event loop turns, and that destroying it ends the work. The tests read the cache's
 * keys in insertion order, so that one list shows both what was rendered and when. Nothing happens
 * until the event loop runs, which the tests do through QTRY_COMPARE_WITH_TIMEOUT and qWait.
 */
#include "appmodel/PreviewWarmUp.h"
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

// The key comes from the sanitized gradient, not the raw one. Expected keys are compared as exact
// strings, so the prefix and the sanitising must match what the warm-up stores.
QString gradientKey(const HomeGradientConfiguration& gradient) {
    return QStringLiteral("system-gradient-") +
           gradient.sanitized(HomeGradientConfiguration::defaultSwatches()).previewCacheKey();
}

} // namespace

class PreviewWarmUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rendersTheFirstPreviewsOneTurnAtATime() {
        test::TestFolderIconService icons;
        PreviewWarmUp warmUp(icons);
        const HomeGradientConfiguration home =
            gradientOf(QStringLiteral("#102030"), QStringLiteral("#405060"));
        QList<HomeGradientConfiguration> saved;
        for (int i = 0; i < 6; ++i) {
            // Gives first colours #000010 to #000015, so the six gradients differ from one
            // another.
            saved.append(gradientOf(QStringLiteral("#0000%1").arg(10 + i), QStringLiteral("#FFFFFF")));
        }
        const QList<ColorSwatch> colors{{QStringLiteral("x"), QStringLiteral("#B67A94")},
                                        {QStringLiteral("broken"), QStringLiteral("nope")}};

        QSignalSpy finished(&warmUp, &PreviewWarmUp::finished);
        warmUp.start(colors, home, saved);
        QCOMPARE(icons.previewCache().keysInInsertionOrder().size(), 0); // nothing renders in start()

        // Other work gets turns while the warm-up runs: a ticking timer sees the cache half filled.
        QList<qsizetype> seenSizes;
        QTimer ticker;
        // A zero interval fires whenever the event loop comes round, so ticks can fall between two
        // warm-up steps.
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout,
                [&] { seenSizes.append(icons.previewCache().keysInInsertionOrder().size()); });
        ticker.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        ticker.stop();

        // The swatch with "nope" as its colour leaves no key, while #007AFF is expected although
        // no input names it.
        const QStringList expected{QStringLiteral("system-#B67A94"),
                                   QStringLiteral("system-#007AFF"),
                                   gradientKey(home),
                                   gradientKey(saved[0]),
                                   gradientKey(saved[1]),
                                   gradientKey(saved[2]),
                                   gradientKey(saved[3])};
        QCOMPARE(icons.previewCache().keysInInsertionOrder(), expected); // the fifth and sixth are not warmed
        QVERIFY(std::any_of(seenSizes.begin(), seenSizes.end(),
                            [&](qsizetype size) { return size > 0 && size < expected.size(); }));
        QVERIFY(!warmUp.isRunning());
    }

    void destroyedWarmUpStops() {
        test::TestFolderIconService icons;
        {
            // The inner scope destroys the warm-up before the event loop has turned; the icon
            // service outlives it.
            PreviewWarmUp warmUp(icons);
            warmUp.start({{QStringLiteral("x"), QStringLiteral("#123456")}},
                         gradientOf(QStringLiteral("#000000"), QStringLiteral("#FFFFFF")), {});
        }
        // Gives a step left behind by the destroyed object time to run and show up in the cache.
        QTest::qWait(50);
        QCOMPARE(icons.previewCache().keysInInsertionOrder().size(), 0);
    }
};

QB_REGISTER_TEST(PreviewWarmUpTest);
#include "tst_PreviewWarmUp.moc"
