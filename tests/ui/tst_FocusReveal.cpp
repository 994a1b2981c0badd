/*
 * Checks how a focused control is brought into view, first as plain arithmetic and then with the
 * keyboard. The table feeds one position at a time to FocusReveal::scrolledPosition, which needs
 * no window. The second test then tabs through a page of ten buttons in a small window and
 * compares scene rectangles, so it covers the wiring from focus to scrolling that the table leaves
 * out.
 */
#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "support/TestRegistry.h"
#include "ui/controls/FocusReveal.h"

#include <QTest>

using qb::FocusReveal;
using qb::test::InterfaceFixture;
using qb::test::KeyboardDriver;

class FocusRevealTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A view 100 long over content 0...500, a margin of 6 kept around the control, and where a cue
    // covers the view's last 26, the control stops above it.
    void scrollsAsLittleAsNeeded_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("scrolled");
        QTest::addColumn<double>("endInset");
        QTest::newRow("in sight stays") << 0.0 << 20.0 << 40.0 << 0.0 << 0.0;
        // The control ends at 200 + 40 = 240; with the margin 246 has to be in view, and 246 - 100
        // = 146.
        QTest::newRow("below: its end comes into view") << 0.0 << 200.0 << 40.0 << 146.0 << 0.0;
        QTest::newRow("above: its start comes into view") << 300.0 << 200.0 << 40.0 << 194.0 << 0.0;
        // Showing the end would take 256 and push the start out of sight, so the start decides:
        // 200 - 6 = 194.
        QTest::newRow("larger than the view: its start wins") << 0.0 << 200.0 << 150.0 << 194.0 << 0.0;
        QTest::newRow("near the start: not before the content") << 50.0 << 2.0 << 40.0 << 0.0 << 0.0;
        // 406 would keep the margin, but the content ends at 500, so 500 - 100 = 400 is the
        // furthest position.
        QTest::newRow("near the end: not past the content") << 0.0 << 460.0 << 40.0 << 400.0 << 0.0;
        QTest::newRow("in sight but in the margin") << 0.0 << 60.0 << 38.0 << 4.0 << 0.0;
        QTest::newRow("below a cue: clear of it") << 0.0 << 200.0 << 40.0 << 172.0 << 26.0;
        // Margin and cue add up: 50 + 30 + 6 + 26 = 112, which is 12 more than the view holds.
        QTest::newRow("in sight but under the cue") << 0.0 << 50.0 << 30.0 << 12.0 << 26.0;
        // 422 would clear the cue, but the content's limit of 400 is stronger than the inset.
        QTest::newRow("under the cue at the end: the end") << 0.0 << 470.0 << 20.0 << 400.0 << 26.0;
    }
    void scrollsAsLittleAsNeeded() {
        QFETCH(double, position);
        QFETCH(double, start);
        QFETCH(double, size);
        QFETCH(double, scrolled);
        QFETCH(double, endInset);
        QCOMPARE(FocusReveal::scrolledPosition(position, 100, start, size, 0, 500, endInset), scrolled);
    }

    // Tab into a scrolled list brings each control into sight, its ring included, and back up.
    void tabScrollsTheControlIntoSight() {
        InterfaceFixture::Options options;
        options.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/FocusRevealPage.qml");
        InterfaceFixture ui(options);
        QVERIFY(ui.show(300, 200));
        KeyboardDriver keys{ui.window()};
        // Read once, before any Tab: scrolling moves the buttons in the scene, while the view
        // keeps its place.
        const QRectF view = ui.sceneRect(QStringLiteral("revealView"));
        for (int index = 0; index < 10; ++index) {
            keys.press(Qt::Key_Tab);
            QCOMPARE(keys.focusedName(), QStringLiteral("revealButton.%1").arg(index));
            QVERIFY2(view.contains(ui.sceneRect(keys.focusedName())), qPrintable(keys.focusedName()));
        }
        // Proves that the list did scroll; if all ten buttons fitted, the checks in the loop would
        // pass without any scrolling.
        QVERIFY(ui.item(QStringLiteral("revealView"))->property("contentY").toDouble() > 0);
        keys.press(Qt::Key_Tab); // round to the first again
        QCOMPARE(keys.focusedName(), QStringLiteral("revealButton.0"));
        QVERIFY(view.contains(ui.sceneRect(keys.focusedName())));
    }
};

QB_REGISTER_TEST(FocusRevealTest);
#include "tst_FocusReveal.moc"
