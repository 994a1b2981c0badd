/*
 * Puts a window into a given state, lets a second window take the focus, and checks that
 * bringToFront() makes the first visible, restored and focused again.
 */
#include "support/TestRegistry.h"
#include "ui/shell/WindowActivation.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QTest>

class WindowActivationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A later start finds the window minimised, hidden or behind another: it comes back, keeps its
    // maximised state and takes the focus.
    void bringsTheWindowBack_data() {
        QTest::addColumn<Qt::WindowStates>("before");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<Qt::WindowStates>("after");
        QTest::newRow("behind another") << Qt::WindowStates() << true << Qt::WindowStates();
        QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << true << Qt::WindowStates();
        // Only the minimised flag is dropped; the maximised one survives, so the window returns at
        // the size it had.
        QTest::newRow("minimised while maximised")
            << (Qt::WindowMinimized | Qt::WindowMaximized) << true << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("hidden") << Qt::WindowStates() << false << Qt::WindowStates();
    }
    void bringsTheWindowBack() {
        QFETCH(Qt::WindowStates, before);
        QFETCH(bool, visible);
        QFETCH(Qt::WindowStates, after);
        QRasterWindow main;
        main.setWindowStates(before);
        main.setVisible(visible);
        QRasterWindow other;
        other.show();
        other.requestActivate();
        // The other window must hold the focus first, otherwise the last check could pass without
        // bringToFront() doing anything.
        QTRY_COMPARE(QGuiApplication::focusWindow(), &other);

        qb::windowactivation::bringToFront(&main, "token");
        // Visibility and states are checked at once, as they must hold when the call returns. The
        // focus is granted by the window system later, so it is waited for.
        QVERIFY(main.isVisible());
        QCOMPARE(main.windowStates(), after);
        QTRY_COMPARE(QGuiApplication::focusWindow(), &main);
    }
};

QB_REGISTER_TEST(WindowActivationTest);
#include "tst_WindowActivation.moc"
