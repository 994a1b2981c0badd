#include "InterfaceFixture.h"
#include "support/TestRegistry.h"
#include "ui/AfterFirstFrame.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

using namespace qb;

namespace {

// Whether the Qt Quick Controls plugin has been loaded into this process.
bool controlsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return true;
    }
    return maps.readAll().contains("/QtQuick/Controls/");
}

QObject* shownToolTip(QQuickWindow* window) {
    const auto tips = window->findChildren<QObject*>(QStringLiteral("toolTip"));
    for (QObject* tip : tips) {
        if (tip->property("opened").toBool()) {
            return tip;
        }
    }
    return nullptr;
}

} // namespace

// Runs in a process of its own: nothing else may have imported Controls before.
class FirstFrameImportsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Home's first frame imports no Qt Quick Controls; hovering a control with a tooltip brings it
    // in, and the tooltip shows its text over that control.
    void firstFrameNeedsNoControlsAndTooltipsStillShow() {
        test::InterfaceFixture ui;
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        AfterFirstFrame afterFirstFrame(*window);
        bool firstFrameShown = false;
        bool loadedAtFirstFrame = true;
        afterFirstFrame.add([&] {
            firstFrameShown = true;
            loadedAtFirstFrame = controlsLoaded();
        });
        QVERIFY(ui.show());
        QTRY_VERIFY(firstFrameShown);
        QVERIFY(!loadedAtFirstFrame);
        QTest::qWait(100);
        QVERIFY(!controlsLoaded());
        QVERIFY(!shownToolTip(window));

        const QPoint eyedropper = ui.sceneRect(QStringLiteral("eyedropperButton")).center().toPoint();
        QTest::mouseMove(window, eyedropper - QPoint(0, 1));
        QTest::mouseMove(window, eyedropper);
        QObject* tip = nullptr;
        QTRY_VERIFY((tip = shownToolTip(window)));
        QVERIFY(controlsLoaded());
        QCOMPARE(tip->property("text").toString(),
                 QStringLiteral("Quenterbloom hides while picking and returns automatically."));
        auto* tipItem = qvariant_cast<QQuickItem*>(tip->property("parent"));
        QCOMPARE(tipItem, ui.item(QStringLiteral("eyedropperButton")));
        QTRY_COMPARE(tip->property("opacity").toDouble(), 1.0);
        ui.grab(QStringLiteral("home-eyedropper-tooltip-en"));

        // Away from the button, the tooltip hides; back on it, the same popup shows again.
        QTest::mouseMove(window, QPoint(5, window->height() - 5));
        QTRY_VERIFY(!shownToolTip(window));
        QTest::mouseMove(window, eyedropper);
        QTRY_COMPARE(shownToolTip(window), tip);
    }

    // The panel's scroll bar, made on the first hover, follows the content and drives it.
    void panelScrollBarComesOnHoverAndFollowsTheContent() {
        test::InterfaceFixture ui;
        QQuickWindow* window = ui.show();
        QVERIFY(window);
        QQuickItem* panel = ui.item(QStringLiteral("workbenchPanel"));
        QVERIFY(panel);
        QVERIFY(!panel->findChild<QQuickItem*>(QStringLiteral("panelScrollBar")));

        const QPoint centre = ui.sceneRect(QStringLiteral("workbenchPanel")).center().toPoint();
        QTest::mouseMove(window, centre - QPoint(0, 1));
        QTest::mouseMove(window, centre);
        QQuickItem* bar = nullptr;
        QTRY_VERIFY((bar = panel->findChild<QQuickItem*>(QStringLiteral("panelScrollBar"))));
        QVERIFY(bar->property("size").toDouble() < 1.0);
        QCOMPARE(bar->property("position").toDouble(), 0.0);
        const QRectF barRect = bar->mapRectToScene(bar->boundingRect());
        const QRectF panelRect = ui.sceneRect(QStringLiteral("workbenchPanel"));
        QVERIFY(barRect.right() <= panelRect.right() - 15 && barRect.right() >= panelRect.right() - 17);
        QVERIFY(barRect.height() > panelRect.height() / 2);

        QWheelEvent wheel(centre, window->mapToGlobal(centre), {}, QPoint(0, -240), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
        QTRY_VERIFY(bar->property("position").toDouble() > 0.0);
    }
};

QB_REGISTER_TEST(FirstFrameImportsTest);
#include "tst_FirstFrameImports.moc"
