/*
 * Checks how a window's wanted size and place are fitted to the available screens. Each table row
 * gives the screens, the frame and what was kept from the last run, with the geometry and minimum
 * size expected. The test then fits the result a second time, since a window that is saved and
 * restored at every start must not drift. Geometries are those of the content without its frame,
 * and the frame is added only to test that everything lies on a screen.
 */
#include "support/TestRegistry.h"
#include "ui/shell/WindowFit.h"

#include <QTest>

namespace windowfit = qb::windowfit;

namespace {

constexpr QSize kUsual(1600, 1020);
constexpr QSize kMinimum(900, 680);
// Openbox's frame: a title bar of 20, a handle of 5 below and borders of 1.
constexpr QMargins kFrame(1, 20, 1, 5);
const QRect kLarge(0, 0, 1920, 1200);
const QRect kLaptop(0, 0, 1366, 768);

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The window with its frame lies inside one screen's available area, at the size asked for where
    // it fits, as large as fits where not; a minimum larger than the screen gives way.
    void fitsTheScreen_data() {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("keptSize"); // invalid: nothing kept
        QTest::addColumn<QPoint>("keptPosition");
        QTest::addColumn<bool>("hasKeptPosition");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimum");

        const QSize none;
        // Centred with its frame: (1920 - 1602) / 2 + 1 = 160 across, and (1200 - 1045) / 2 = 77,
        // rounded down, plus 20 = 97 down.
        QTest::newRow("first start, large screen: usual size, centred")
            << QList{kLarge} << kFrame << none << QPoint() << false << QRect(160, 97, 1600, 1020) << kMinimum;
        // The usual size is too large both ways, so the content gets the screen less the frame:
        // 1366 - 2 = 1364 by 768 - 25 = 743.
        QTest::newRow("first start, 1366x768")
            << QList{kLaptop} << kFrame << none << QPoint() << false << QRect(1, 20, 1364, 743) << kMinimum;
        QTest::newRow("first start, 1366x768 with a panel below")
            << QList{QRect(0, 0, 1366, 736)} << kFrame << none << QPoint() << false << QRect(1, 20, 1364, 711)
            << kMinimum;
        // The framed height of 1045 leaves 3 of 1048, so the top is 32 + 1 + 20 = 53, counted from
        // below the panel.
        QTest::newRow("first start, panel above, usual size just fits")
            << QList{QRect(0, 32, 1920, 1048)} << kFrame << none << QPoint() << false
            << QRect(160, 53, 1600, 1020) << kMinimum;
        QTest::newRow("first start, 1280x720") << QList{QRect(0, 0, 1280, 720)} << kFrame << none << QPoint()
                                               << false << QRect(1, 20, 1278, 695) << kMinimum;
        QTest::newRow("first start, 1024x768") << QList{QRect(0, 0, 1024, 768)} << kFrame << none << QPoint()
                                               << false << QRect(1, 20, 1022, 743) << kMinimum;
        // With its frame the minimum of 900x680 would need 902x705, so it shrinks to the 898x655
        // that fits.
        QTest::newRow("first start, 900x680: the minimum gives way")
            << QList{QRect(0, 0, 900, 680)} << kFrame << none << QPoint() << false << QRect(1, 20, 898, 655)
            << QSize(898, 655);
        QTest::newRow("first start, no frame")
            << QList{kLaptop} << QMargins() << none << QPoint() << false << kLaptop << kMinimum;
        QTest::newRow("kept size from a larger monitor")
            << QList{kLaptop} << kFrame << QSize(1900, 1150) << QPoint(10, 10) << true
            << QRect(1, 20, 1364, 743) << kMinimum;
        QTest::newRow("kept size and place that fit stay")
            << QList{kLarge} << kFrame << QSize(1100, 700) << QPoint(200, 40) << true
            << QRect(200, 40, 1100, 700) << kMinimum;
        // The right border must end at 1920, so the content starts at 1920 - 1 - 1200 = 719. The
        // vertical place fits and stays.
        QTest::newRow("kept place partly off the right: moved just inside")
            << QList{kLarge} << kFrame << QSize(1200, 800) << QPoint(1000, 300) << true
            << QRect(719, 300, 1200, 800) << kMinimum;
        // At 5 the title bar of 20 would begin at -15, so the content moves down to 20.
        QTest::newRow("kept title bar above the screen: moved down")
            << QList{kLarge} << kFrame << QSize(1200, 800) << QPoint(100, 5) << true
            << QRect(100, 20, 1200, 800) << kMinimum;
        // The kept size still counts though the place is useless: 1200 wide is centred at (1366 -
        // 1202) / 2 + 1 = 83, and only the height is cut.
        QTest::newRow("kept place off every screen: centred on the window's screen")
            << QList{kLaptop} << kFrame << QSize(1200, 800) << QPoint(-5000, -5000) << true
            << QRect(83, 20, 1200, 743) << kMinimum;
        QTest::newRow("kept on a second screen that is gone")
            << QList{kLaptop} << kFrame << QSize(1500, 900) << QPoint(2000, 100) << true
            << QRect(1, 20, 1364, 743) << kMinimum;
        QTest::newRow("kept on a second screen: stays there")
            << QList{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1366, 768)} << kFrame << QSize(1100, 700)
            << QPoint(2000, 40) << true << QRect(2000, 40, 1100, 700) << kMinimum;
        // Only 120 of the 1600 width lies on the first screen, so the second is chosen although
        // the window would fit on the first.
        QTest::newRow("kept mostly on the smaller second screen: fitted to it")
            << QList{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1366, 768)} << kFrame << QSize(1600, 1000)
            << QPoint(1800, 30) << true << QRect(1921, 20, 1364, 743) << kMinimum;
        QTest::newRow("kept below the minimum: the minimum")
            << QList{kLarge} << kFrame << QSize(600, 400) << QPoint(100, 100) << true
            << QRect(100, 100, 900, 680) << kMinimum;
    }
    void fitsTheScreen() {
        QFETCH(QList<QRect>, screens);
        QFETCH(QMargins, frame);
        QFETCH(QSize, keptSize);
        QFETCH(QPoint, keptPosition);
        QFETCH(bool, hasKeptPosition);
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimum);
        // An invalid QSize stands for no kept size. A QPoint has no such value, as QPoint() is the
        // valid place 0, 0, hence the separate flag.
        const windowfit::Wanted wanted{kUsual, kMinimum,
                                       keptSize.isValid() ? std::optional(keptSize) : std::nullopt,
                                       hasKeptPosition ? std::optional(keptPosition) : std::nullopt};

        const windowfit::Fitted fitted = windowfit::fit(wanted, screens, frame);
        QCOMPARE(fitted.geometry, geometry);
        QCOMPARE(fitted.minimumSize, minimum);
        const QRect framed = fitted.geometry.marginsAdded(frame);
        // A single screen must hold the whole framed window; lying across two does not count.
        QVERIFY(std::any_of(screens.begin(), screens.end(),
                            [&](const QRect& screen) { return screen.contains(framed); }));
        QVERIFY(fitted.geometry.width() >= minimum.width() && fitted.geometry.height() >= minimum.height());

        // Kept as fitted, the next start fits it to the same place: nothing creeps.
        const windowfit::Wanted again{kUsual, kMinimum, fitted.geometry.size(), fitted.geometry.topLeft()};
        // Compares geometry and minimum together, with the original minimum asked for again, so a
        // minimum that gave way must give way by the same amount.
        QCOMPARE(windowfit::fit(again, screens, frame), fitted);
    }

    // Without any screen to go by, the window is left as asked.
    void withoutScreensNothingIsFitted() {
        const windowfit::Fitted fitted =
            windowfit::fit({kUsual, kMinimum, QSize(2000, 1500), QPoint(-40, 30)}, {}, kFrame);
        // Neither the negative position nor the oversized 2000x1500 is corrected. The extra
        // parentheses protect the commas in the braces from the macro.
        QCOMPARE(fitted, (windowfit::Fitted{QRect(-40, 30, 2000, 1500), kMinimum}));
    }
};

// The class is declared in a source file, so the moc output included below must come after it to
// see its full definition.
QB_REGISTER_TEST(WindowFitTest);
#include "tst_WindowFit.moc"
