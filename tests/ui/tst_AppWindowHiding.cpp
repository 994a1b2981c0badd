#include "support/TestRegistry.h"
#include "ui/adapters/AppWindowHiding.h"

#include <QColorDialog>
#include <QTest>
#include <QWidget>

using qb::AppWindowHiding;

class AppWindowHidingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Ordinary windows go for the pick and come back; the colour panel stays where it is.
    void hidesOrdinaryWindowsOnly() {
        QWidget main;
        QWidget second;
        QColorDialog panel;
        main.show();
        second.show();
        panel.show();
        QWidget hiddenBefore; // never shown: never brought back

        AppWindowHiding hiding;
        hiding.hide();
        QVERIFY(!main.isVisible());
        QVERIFY(!second.isVisible());
        QVERIFY(panel.isVisible());

        hiding.restore();
        QVERIFY(main.isVisible());
        QVERIFY(second.isVisible());
        QVERIFY(!hiddenBefore.isVisible());

        main.hide();
        second.hide();
        hiding.hide(); // only the panel is visible: nothing to hide or bring back
        hiding.restore();
        QVERIFY(!main.isVisible());
        QVERIFY(panel.isVisible());
    }
};

QB_REGISTER_TEST(AppWindowHidingTest);
#include "tst_AppWindowHiding.moc"
