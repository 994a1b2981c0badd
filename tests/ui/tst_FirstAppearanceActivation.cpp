#include "support/TestRegistry.h"
#include "ui/shell/FirstAppearanceActivation.h"

#include <QRasterWindow>
#include <QTest>

using qb::FirstAppearanceActivation;

class FirstAppearanceActivationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A tool window shown first (like the colour panel) is passed over for the ordinary window.
    void toolWindowsAreSkipped() {
        QRasterWindow panel;
        panel.setFlags(Qt::Tool);
        panel.show();
        QCOMPARE(FirstAppearanceActivation::firstOrdinaryWindow(), nullptr);
        QRasterWindow main;
        main.show();
        QCOMPARE(FirstAppearanceActivation::firstOrdinaryWindow(), &main);
    }

    // Only the first showing in a run activates, and only on a later turn of the loop.
    void activatesOncePerRun() {
        FirstAppearanceActivation activation;
        QRasterWindow main;
        main.show();
        activation.windowContentShown();
        QVERIFY(activation.hasPrimedMainWindow());
        QCOMPARE(activation.activationCount(), 0);
        QTRY_COMPARE(activation.activationCount(), 1);
        main.hide();
        main.show();
        activation.windowContentShown();
        QRasterWindow second;
        second.show();
        activation.windowContentShown();
        QTest::qWait(20);
        QCOMPARE(activation.activationCount(), 1);
    }
};

QB_REGISTER_TEST(FirstAppearanceActivationTest);
#include "tst_FirstAppearanceActivation.moc"
