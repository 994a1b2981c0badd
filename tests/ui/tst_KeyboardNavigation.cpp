#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <algorithm>

using namespace qb;
using qb::test::InterfaceFixture;
using qb::test::KeyboardDriver;

namespace {

const QStringList kRail{"rail.templates", "rail.styleStudio", "rail.myAssets", "rail.favorites"};

// Every control a round of Tab visits must have a name for assistive tools.
QStringList unnamedControls(const QList<QQuickItem*>& visited) {
    QStringList unnamed;
    for (QQuickItem* item : visited) {
        if (KeyboardDriver::accessibleName(item).trimmed().isEmpty()) {
            unnamed << KeyboardDriver::controlName(item) + QLatin1Char('/') +
                           QString::fromLatin1(item->metaObject()->className());
        }
    }
    return unnamed;
}

} // namespace

class KeyboardNavigationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tab goes from the header through the home page's stage to the rail and round again; Shift+Tab
    // walks the same way back. Each stop shows the focus ring, and the grabs show it around the
    // account button, the stage and a rail button.
    void tabGoesRoundTheMainWindow() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        const QList<QQuickItem*> forward = keys.round();
        const QStringList names = KeyboardDriver::names(forward);

        const QStringList expected{"accountButton",  "menuButton",   "stageLanguage.auto",
                                   "stageClickArea", "stageSwatch0", "stageCustomColorButton"};
        for (const QString& name : expected + kRail) {
            QVERIFY2(names.contains(name), qPrintable(name + QStringLiteral(" not in ") + names.join(u' ')));
        }
        QVERIFY(names.indexOf(QStringLiteral("accountButton")) <
                names.indexOf(QStringLiteral("stageClickArea")));
        QVERIFY(names.indexOf(QStringLiteral("stageClickArea")) < names.indexOf(kRail.first()));
        for (int index = 1; index < kRail.size(); ++index) {
            QVERIFY(names.indexOf(kRail[index - 1]) < names.indexOf(kRail[index]));
        }
        for (QQuickItem* item : forward) {
            QVERIFY2(item->isVisible() && item->isEnabled(), qPrintable(KeyboardDriver::controlName(item)));
        }

        // Backwards: the same controls in the opposite order.
        QList<QQuickItem*> backward = keys.round(false);
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, forward);

        // Every control of the stage and the rail shows its ring; three grabs are kept to look at.
        QQuickItem* stage = ui.item(QStringLiteral("homeStage"));
        int checked = 0;
        for (QQuickItem* item : forward) {
            const QString name = KeyboardDriver::controlName(item);
            if (!kRail.contains(name) && !KeyboardDriver::isInside(item, stage)) {
                continue;
            }
            QVERIFY(keys.tabTo(name));
            const bool kept =
                name == QLatin1String("stageClickArea") || name == QLatin1String("rail.styleStudio");
            const QImage grab =
                kept ? ui.grab(QStringLiteral("keyboard-focus-") + name) : ui.window()->grabWindow();
            QVERIFY2(KeyboardDriver::ringShowsIn(grab, keys.focused()), qPrintable(name));
            ++checked;
        }
        QVERIFY(checked >= expected.size() - 2 + kRail.size());
        QVERIFY(keys.tabTo(QStringLiteral("accountButton")));
        QVERIFY(KeyboardDriver::ringShowsIn(ui.grab(QStringLiteral("keyboard-focus-accountButton")),
                                            keys.focused()));
    }

    // Return, Enter and Space press the focused control, as a click would; the focus stays on it,
    // also where the press rebuilds the control's row.
    void keysPressTheFocusedControl_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property"); // of the application model
        QTest::addColumn<QString>("value");
        QTest::newRow("return on a rail button") << int(Qt::Key_Return) << "rail.templates"
                                                 << "currentPage"
                                                 << "templates";
        QTest::newRow("enter on a rail button") << int(Qt::Key_Enter) << "rail.myAssets"
                                                << "currentPage"
                                                << "myAssets";
        QTest::newRow("space on a rail button") << int(Qt::Key_Space) << "rail.favorites"
                                                << "currentPage"
                                                << "favorites";
        QTest::newRow("space on a language") << int(Qt::Key_Space) << "stageLanguage.chinese"
                                             << "appLanguagePreference"
                                             << "chinese";
    }
    void keysPressTheFocusedControl() {
        QFETCH(int, key);
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(QString, value);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        QVERIFY(keys.tabTo(control));
        keys.press(Qt::Key(key));
        QCOMPARE(ui.model().property(qPrintable(property)).toString(), value);
        QTRY_COMPARE(keys.focusedName(), control);
        const QString grabName = QStringLiteral("keyboard-pressed-") + control;
        QVERIFY(KeyboardDriver::ringShowsIn(ui.grab(grabName), keys.focused()));
    }

    // On every page, in both languages, each control Tab reaches has a name assistive tools read:
    // its title, its tooltip, or the name of its symbol.
    void everyControlTabReachesIsNamed_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<int>("rail"); // -1: home
        for (const bool chinese : {false, true}) {
            for (int rail = -1; rail < 4; ++rail) {
                const QString tag = QStringLiteral("%1 %2").arg(
                    chinese ? "zh" : "en", rail < 0 ? QStringLiteral("home") : kRail[rail]);
                QTest::newRow(qPrintable(tag)) << chinese << rail;
            }
        }
    }
    void everyControlTabReachesIsNamed() {
        QFETCH(bool, chinese);
        QFETCH(int, rail);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show());
        if (rail >= 0) {
            ui.shell().activateRailEntry(rail);
            QTRY_VERIFY(ui.isShown(QStringLiteral("page.") + ui.shell().currentPageName()));
        }
        const QList<QQuickItem*> visited = KeyboardDriver{ui.window()}.round();
        QVERIFY(visited.size() >= 8);
        const QStringList unnamed = unnamedControls(visited);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    }
};

QB_REGISTER_TEST(KeyboardNavigationTest);
#include "tst_KeyboardNavigation.moc"
