#include "InterfaceFixture.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"
#include "ui/shell/WindowPlacement.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using qb::UserDefaults;
using qb::WindowPlacement;

namespace {

// A main window as the app makes it: its default size and its smallest.
std::unique_ptr<QRasterWindow> mainWindow() {
    auto window = std::make_unique<QRasterWindow>();
    window->setMinimumSize(QSize(900, 680));
    window->resize(1600, 1020);
    return window;
}

// A screen larger than the window, in place of the test platform's own, which is smaller.
const QRect kLargeScreen(0, 0, 2560, 1440);
WindowPlacement::ScreenAreas largeScreen() {
    return [](const QWindow&) { return QList{kLargeScreen}; };
}

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void keep(UserDefaults& defaults, const QRect& geometry) {
    defaults.setString(QStringLiteral("Quenterbloom.windowPlacement.v1"),
                       QStringLiteral(R"({"width":%1,"height":%2,"x":%3,"y":%4,"maximized":false})")
                           .arg(geometry.width())
                           .arg(geometry.height())
                           .arg(geometry.x())
                           .arg(geometry.y()));
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstStartUsesTheDefaultSize() {
        qb::test::InterfaceFixture ui;
        QQuickWindow* window = ui.create();
        WindowPlacement placement(ui.defaults(), largeScreen());
        placement.showAsLeft(*window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(1600, 1020));
        QCOMPARE(window->minimumSize(), QSize(900, 680));
        QVERIFY(kLargeScreen.contains(window->geometry()));
        QVERIFY(!(window->windowStates() & Qt::WindowMaximized));
        QVERIFY(!placement.kept());
    }

    // The test platform's screen is smaller than the window's usual size and narrower than its
    // minimum: the app's own window opens inside it, the minimum giving way, and so does one kept from
    // a larger monitor or kept on a screen that is gone.
    void onASmallScreenTheWindowOpensInsideIt_data() {
        QTest::addColumn<QRect>("kept"); // invalid: a first start
        QTest::newRow("first start") << QRect();
        QTest::newRow("kept from a larger monitor") << QRect(40, 30, 1700, 1100);
        QTest::newRow("kept on a screen that is gone") << QRect(-5000, -5000, 1200, 800);
    }
    void onASmallScreenTheWindowOpensInsideIt() {
        QFETCH(QRect, kept);
        QVERIFY2(screenArea().width() < 900 && screenArea().height() < 1020,
                 "the test platform's screen is meant to be narrower than the window's minimum");
        qb::test::InterfaceFixture ui;
        if (kept.isValid()) {
            keep(ui.defaults(), kept);
        }
        QQuickWindow* window = ui.create();
        WindowPlacement placement(ui.defaults());
        placement.showAsLeft(*window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(screenArea().contains(window->frameGeometry()));
        QVERIFY(window->minimumWidth() <= screenArea().width());
        QVERIFY(window->minimumHeight() <= screenArea().height());
        // As large as the screen lets it be.
        QCOMPARE(window->frameGeometry(), screenArea());
        auto* content = window->findChild<QQuickItem*>(QStringLiteral("windowContent"));
        QVERIFY(content);
        QTRY_COMPARE(content->size(), QSizeF(window->size()));
    }

    // Each run changes the window, quits, and the next run finds it as it was left.
    void theWindowComesBackAsItWasLeft_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("resized") << QSize(1100, 760) << false << QSize(1100, 760);
        QTest::newRow("larger") << QSize(1700, 1100) << false << QSize(1700, 1100);
        QTest::newRow("maximised") << QSize(1200, 800) << true << QSize(1200, 800);
        // Kept from a build with a smaller minimum: the window never opens below its own.
        QTest::newRow("below the minimum") << QSize(600, 400) << false << QSize(900, 680);
    }
    void theWindowComesBackAsItWasLeft() {
        QFETCH(QSize, size);
        QFETCH(bool, maximized);
        QFETCH(QSize, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("defaults.json"));
        {
            UserDefaults defaults(file);
            auto window = mainWindow();
            WindowPlacement placement(defaults, largeScreen());
            placement.showAsLeft(*window);
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            // A store with the minimum lifted stands for a window kept by an older build.
            window->setMinimumSize(QSize(100, 100));
            window->resize(size);
            window->setPosition(40, 30);
            QTRY_COMPARE(window->geometry(), QRect(QPoint(40, 30), size));
            QTRY_COMPARE(placement.kept()->size, size); // kept shortly after the change
            if (maximized) {
                window->showMaximized();
                QTRY_VERIFY(window->windowStates() & Qt::WindowMaximized);
            }
            QCoreApplication::processEvents();
            placement.save();
        }

        UserDefaults defaults(file); // the next start reads the file again
        auto window = mainWindow();
        WindowPlacement placement(defaults, largeScreen());
        QCOMPARE(placement.kept()->size, size);
        placement.showAsLeft(*window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (maximized) {
            QTRY_VERIFY(window->windowStates() & Qt::WindowMaximized);
            // Kept again while maximised: the size to come back to stays.
            placement.save();
            QCOMPARE(placement.kept()->size, expected);
            QVERIFY(placement.kept()->maximized);
        } else {
            QTRY_COMPARE(window->size(), expected);
            QCOMPARE(window->position(), QPoint(40, 30));
        }
    }

    // A place on a screen that is no longer there: the kept size, in the middle of the screen.
    void aPlaceOffEveryScreenIsNotUsed() {
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
        keep(defaults, QRect(-5000, -5000, 1200, 800));
        auto window = mainWindow();
        WindowPlacement placement(defaults, largeScreen());
        placement.showAsLeft(*window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_COMPARE(window->geometry(), QRect(QPoint(680, 320), QSize(1200, 800)));
    }
};

QB_REGISTER_TEST(WindowPlacementTest);
#include "tst_WindowPlacement.moc"
