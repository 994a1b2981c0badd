#include "InterfaceFixture.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"
#include "ui/shell/WindowPlacement.h"

#include <QGuiApplication>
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

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstStartUsesTheDefaultSize() {
        qb::test::InterfaceFixture ui;
        QQuickWindow* window = ui.create();
        WindowPlacement placement(ui.defaults());
        placement.showAsLeft(*window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->size(), QSize(1600, 1020));
        QVERIFY(!(window->windowStates() & Qt::WindowMaximized));
        QVERIFY(!placement.kept());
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
            WindowPlacement placement(defaults);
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
        WindowPlacement placement(defaults);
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

    // A place on a screen that is no longer there is left to the window manager.
    void aPlaceOffEveryScreenIsNotUsed() {
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
        defaults.setString(
            QStringLiteral("Quenterbloom.windowPlacement.v1"),
            QStringLiteral(R"({"width":1200,"height":800,"x":-5000,"y":-5000,"maximized":false})"));
        auto window = mainWindow();
        WindowPlacement placement(defaults);
        placement.showAsLeft(*window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->size(), QSize(1200, 800));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(window->position()));
    }
};

QB_REGISTER_TEST(WindowPlacementTest);
#include "tst_WindowPlacement.moc"
