#include "InterfaceFixture.h"
#include "model/Color.h"
#include "render/FolderIconService.h"
#include "support/TestRegistry.h"
#include "ui/AfterFirstFrame.h"

#include <QSignalSpy>
#include <QTest>

using namespace qb;

class FirstFrameWarmUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The main window wired as the app wires it: the preview warm-up waits for the first frame, then
    // leaves in the cache every preview it rendered and every one the first frame showed.
    void warmUpStartsAfterTheFirstFrameAndKeepsItsRenders() {
        test::InterfaceFixture ui;
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        AppModel& model = ui.model();
        const auto& cache = model.context().iconService.previewCache();
        PreviewWarmUp& warmUp = model.previewWarmUp();
        QSignalSpy finished(&warmUp, &PreviewWarmUp::finished);

        AfterFirstFrame afterFirstFrame(*window);
        QStringList shownByFirstFrame;
        bool firstFrameShown = false;
        bool warmingAtFirstFrame = true;
        afterFirstFrame.add([&] {
            firstFrameShown = true;
            shownByFirstFrame = cache.keysInInsertionOrder();
            warmingAtFirstFrame = warmUp.isRunning() || !finished.isEmpty();
        });
        afterFirstFrame.add([&model] { model.warmHomePreviewCache(); });

        // Built but not shown: no frame, so no warm-up.
        QTest::qWait(50);
        QVERIFY(!firstFrameShown);
        QVERIFY(!warmUp.isRunning());

        QVERIFY(ui.show());
        QTRY_VERIFY(firstFrameShown);
        QVERIFY(!warmingAtFirstFrame);
        const QString homeKey =
            FolderIconService::systemIconKey(colorFromHexOrSystemBlue(model.home().homeSwatch().hex));
        QVERIFY2(shownByFirstFrame.contains(homeKey), qPrintable(shownByFirstFrame.join(' ')));

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 120000);
        QStringList rendered = cache.keysInInsertionOrder();
        rendered.removeIf([&](const QString& key) { return shownByFirstFrame.contains(key); });
        QVERIFY(!rendered.isEmpty());
        for (const QString& key : shownByFirstFrame) {
            QVERIFY2(cache.contains(key), qPrintable(key));
        }
        QCOMPARE(cache.size(), cache.limit()); // the quick colours alone fill it
    }

    // Work added once the first frame is shown runs at once; work added before runs once.
    void laterWorkRunsAtOnce() {
        test::InterfaceFixture ui;
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        AfterFirstFrame afterFirstFrame(*window);
        int shown = 0;
        afterFirstFrame.add([&shown] { ++shown; });
        QVERIFY(ui.show());
        QTRY_COMPARE(shown, 1);
        bool ran = false;
        afterFirstFrame.add([&ran] { ran = true; });
        QVERIFY(ran);
        window->requestUpdate();
        QTest::qWait(50);
        QCOMPARE(shown, 1);
    }
};

QB_REGISTER_TEST(FirstFrameWarmUpTest);
#include "tst_FirstFrameWarmUp.moc"
