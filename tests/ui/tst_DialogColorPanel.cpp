#include "support/TestRegistry.h"
#include "ui/adapters/DialogColorPanel.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>

using qb::ColorPanel;
using qb::DialogColorPanel;

class DialogColorPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Presetting shows the colour without reporting it; the user's changes are reported each time.
    void presetIsNoChange() {
        DialogColorPanel panel;
        QSignalSpy changes(&panel, &ColorPanel::colorChanged);
        QColorDialog& dialog = panel.dialog();
        QVERIFY(dialog.testOption(QColorDialog::NoButtons));
        QVERIFY(dialog.testOption(QColorDialog::DontUseNativeDialog));
        QVERIFY(!dialog.testOption(QColorDialog::ShowAlphaChannel));
        QVERIFY(!dialog.isModal());

        panel.present(QColor(0x336699));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.currentColor(), QColor(0x336699));
        QCOMPARE(changes.size(), 0);

        dialog.setCurrentColor(QColor(0x112233)); // as the user's pick arrives
        dialog.setCurrentColor(QColor(0x445566));
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.last().first().value<QColor>(), QColor(0x445566));

        panel.present(QColor(Qt::black)); // presetting again while open: still no change
        QCOMPARE(changes.size(), 2);
    }
};

QB_REGISTER_TEST(DialogColorPanelTest);
#include "tst_DialogColorPanel.moc"
