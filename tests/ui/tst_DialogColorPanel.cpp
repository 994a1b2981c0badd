/*
 * Drives the colour panel built on Qt's colour dialog the way a user does, by typing a hex value
 * and dragging in the colour field, and checks which colours it reports. Most tests present a
 * colour, attach a signal spy to colorChanged and compare what the spy gathered with the input.
 * Where the spy is created matters: before present it would catch a report caused by presetting,
 * after it only the user's changes count. The last two tests cover the dialog's title across
 * language changes and what the application model keeps of a typed colour.
 */
#include "platform/text/QtTranslations.h"
#include "support/AppModelFixture.h"
#include "support/TestRegistry.h"
#include "ui/adapters/DialogColorPanel.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using qb::ColorPanel;
using qb::DialogColorPanel;

namespace {

// Takes the first argument of each recorded emission, in the order they came, so a whole run can
// be compared with one expected list.
QList<QColor> reported(const QSignalSpy& changes) {
    QList<QColor> colors;
    for (const QList<QVariant>& change : changes) {
        colors << change.first().value<QColor>();
    }
    return colors;
}

// The dialog's hue and saturation field, which the user drags in.
QWidget* colorField(QColorDialog& dialog) {
    for (auto* widget : dialog.findChildren<QWidget*>()) {
        // The field's class is private to Qt, so it cannot be named in a cast and is recognised by
        // its meta-object class name. If no widget matches, the result is null, which the caller
        // checks before dragging.
        if (QByteArray(widget->metaObject()->className()) == "QColorPicker") {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

class DialogColorPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Presetting shows the colour without reporting it; the user's changes are reported each time.
    void presetIsNoChange() {
        DialogColorPanel panel;
        // Attached before present, so a report caused by presetting would be counted.
        QSignalSpy changes(&panel, &ColorPanel::colorChanged);
        QColorDialog& dialog = panel.dialog();
        QVERIFY(dialog.testOption(QColorDialog::NoButtons));
        // Other tests type and drag in the dialog's own Qt widgets, which a platform dialog would
        // not offer.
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

    void completeHexText_data() {
        // The rows ask for exactly six hex digits in either case, with or without the leading #. A
        // short form such as #336 is a valid colour but not a complete text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::newRow("six with #") << "#3366cc" << true;
        QTest::newRow("six without #") << "3366CC" << true;
        QTest::newRow("three") << "#336" << false;
        QTest::newRow("five") << "#3366c" << false;
        QTest::newRow("seven") << "#3366ccd" << false;
        QTest::newRow("not hex") << "#3366cg" << false;
        QTest::newRow("empty") << "" << false;
    }
    void completeHexText() {
        QFETCH(QString, text);
        QTEST(DialogColorPanel::isCompleteHexText(text), "complete");
    }

    // Typing goes out once the value is whole: six digits, or Return on a shorter one.
    void typedHexGoesOutWhenComplete_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressReturn");
        QTest::addColumn<QList<QColor>>("expected");
        QTest::newRow("six digits") << "#3366cc" << false << QList<QColor>{QColor(0x3366cc)};
        // Return after a complete value must not report the same colour a second time.
        QTest::newRow("six digits, then Return") << "#3366cc" << true << QList<QColor>{QColor(0x3366cc)};
        QTest::newRow("three digits, no Return") << "#336" << false << QList<QColor>{};
        // Return accepts the short form by doubling each digit: #336 becomes #333366.
        QTest::newRow("three digits, Return") << "#336" << true << QList<QColor>{QColor(0x333366)};
    }
    void typedHexGoesOutWhenComplete() {
        QFETCH(QString, typed);
        QFETCH(bool, pressReturn);
        DialogColorPanel panel;
        panel.present(QColor(0x112233));
        QSignalSpy changes(&panel, &ColorPanel::colorChanged);
        QLineEdit* field = panel.hexField();
        QVERIFY(field);
        field->setFocus();
        // With the preset text selected, the first key replaces it instead of adding to it.
        field->selectAll();
        // The keys arrive one at a time, so #3366cc passes through #336 on the way. The expected
        // list holds a single colour, so none of these partial values may be reported.
        QTest::keyClicks(field, typed);
        if (pressReturn) {
            QTest::keyClick(field, Qt::Key_Return);
        }
        QTEST(reported(changes), "expected");
    }

    // Dragging in the colour field reports at every step.
    void draggingReportsContinuously() {
        DialogColorPanel panel;
        panel.present(QColor(0x336699));
        QWidget* field = colorField(panel.dialog());
        QVERIFY(field);
        QSignalSpy changes(&panel, &ColorPanel::colorChanged);
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(10, 10));
        for (int step = 1; step <= 4; ++step) {
            // The steps go to (30, 20), (50, 30), (70, 40) and (90, 50); the release is at the
            // last of these. One report for the press and one for each of the four moves make the
            // five expected at least.
            QTest::mouseMove(field, QPoint(10 + 20 * step, 10 + 10 * step));
        }
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(90, 50));
        QVERIFY(changes.size() >= 5);
        QCOMPARE(changes.last().first().value<QColor>(), panel.dialog().currentColor());
    }

    // The dialog is built once; its title follows a change of language made while it lives, open or
    // not, as its labels do.
    void titleFollowsTheLanguage() {
        bool chinese = false;
        // The lambda reads the flag by reference, so the flag is declared first and outlives the
        // translations. Each switch sets the flag and then calls languageChanged.
        qb::QtTranslations translations([&chinese] { return chinese; });
        DialogColorPanel panel;
        panel.present(QColor(0x336699));
        QColorDialog& dialog = panel.dialog();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Color"));

        chinese = true;
        translations.languageChanged();
        const QString chineseTitle = QColorDialog::tr("Select Color");
        // Without a loaded catalogue tr returns the English source text, and the comparison below
        // would pass with a title that never changed.
        QVERIFY2(chineseTitle != QStringLiteral("Select Color"), "no Chinese catalogue of Qt's texts");
        QTRY_COMPARE(dialog.windowTitle(), chineseTitle);

        // The switch back happens while the dialog is hidden, which covers the case of a language
        // change between two presentations.
        dialog.hide();
        chinese = false;
        translations.languageChanged();
        panel.present(QColor(0x336699));
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Select Color"));
    }

    // What the model keeps of a typed colour: one recent entry, the colour typed.
    void typingAColourLeavesOneRecentEntry() {
        qb::test::AppModelFixture fixture;
        DialogColorPanel panel;
        // The panel is handed to the fixture before model() is called, so the model opened below
        // works with this one.
        fixture.panel = &panel;
        qb::AppModel& model = fixture.model();
        // Only the growth is checked, so the test does not depend on how many recent swatches
        // there are at the start.
        const qsizetype before = model.collections().recentUsedSwatches().size();
        model.openColorPanel();
        QLineEdit* field = panel.hexField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("#3366cc"));

        const QList<qb::ColorSwatch>& recent = model.collections().recentUsedSwatches();
        // Seven keystrokes may add just one entry; a partial value reaching the model would add
        // more. The entry is expected at the front of the list, and the home swatch takes the same
        // colour.
        QCOMPARE(recent.size(), before + 1);
        QCOMPARE(recent.first().hex.toLower(), QStringLiteral("#3366cc"));
        QCOMPARE(model.home().homeSwatch().hex.toLower(), QStringLiteral("#3366cc"));
    }
};

QB_REGISTER_TEST(DialogColorPanelTest);
#include "tst_DialogColorPanel.moc"
