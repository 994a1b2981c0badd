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
        bool warmingAtFirstFrame = true;
        afterFirstFrame.add([&] {
            shownByFirstFrame = cache.keysInInsertionOrder();
            warmingAtFirstFrame = warmUp.isRunning() || !warmUp.renderedKeys().isEmpty();
        });
        afterFirstFrame.add([&model] { model.warmHomePreviewCache(); });

        // Built but not shown: no frame, so no warm-up.
        QTest::qWait(50);
        QVERIFY(!afterFirstFrame.hasShownFirstFrame());
        QVERIFY(!warmUp.isRunning());

        QVERIFY(ui.show());
        QTRY_VERIFY(afterFirstFrame.hasShownFirstFrame());
        QVERIFY(!warmingAtFirstFrame);
        const QString homeKey =
            FolderIconService::systemIconKey(colorFromHexOrSystemBlue(model.home().homeSwatch().hex));
        QVERIFY2(shownByFirstFrame.contains(homeKey), qPrintable(shownByFirstFrame.join(' ')));

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 120000);
        const QStringList rendered = warmUp.renderedKeys();
        QVERIFY(!rendered.isEmpty());
        QVERIFY(!rendered.contains(homeKey)); // the first frame had already rendered it
        for (const QString& key : rendered + shownByFirstFrame) {
            QVERIFY2(cache.contains(key), qPrintable(key));
        }
        QCOMPARE(cache.size(), cache.limit()); // the quick colours alone fill it
    }

    // Work added once the first frame is shown runs at once; the signal comes once.
    void laterWorkRunsAtOnce() {
        test::InterfaceFixture ui;
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        AfterFirstFrame afterFirstFrame(*window);
        QSignalSpy shown(&afterFirstFrame, &AfterFirstFrame::firstFrameShown);
        QVERIFY(ui.show());
        QTRY_COMPARE(shown.size(), 1);
        bool ran = false;
        afterFirstFrame.add([&ran] { ran = true; });
        QVERIFY(ran);
        window->requestUpdate();
        QTest::qWait(50);
        QCOMPARE(shown.size(), 1);
    }
};

QB_REGISTER_TEST(FirstFrameWarmUpTest);
#include "tst_FirstFrameWarmUp.moc"
