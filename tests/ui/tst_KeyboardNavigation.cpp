#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "MouseReach.h"
#include "Scrolling.h"
#include "support/TestRegistry.h"
#include "ui/controls/KeyGroup.h"

#include <QTest>
#include <algorithm>

using namespace qb;
using qb::test::FilledWindow;
using qb::test::InterfaceFixture;
using qb::test::KeyboardDriver;
namespace mousereach = qb::test::mousereach;
namespace scrolling = qb::test::scrolling;

namespace {

const QStringList kRail{"rail.templates", "rail.styleStudio", "rail.myAssets", "rail.favorites"};
// From a page's first control, the farthest stop of the window is at most this many Tab presses away.
constexpr int kMostTabPresses = 15;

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

// Every page filled, in both languages, narrow and wide.
void addEveryFilledPage() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("page");
    for (const bool chinese : {false, true}) {
        for (const QSize size : {QSize(900, 680), QSize(1600, 1020)}) {
            for (const QString& page : FilledWindow::pageNames()) {
                QTest::addRow("%s %dx%d %s", chinese ? "zh" : "en", size.width(), size.height(),
                              qPrintable(page))
                    << chinese << size << page;
            }
        }
    }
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

        // The language in force stands for its row of languages, as a group is entered on its current.
        const QStringList expected{"accountButton",  "menuButton",   "stageLanguage.english",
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
        QTest::addColumn<int>("arrow"); // moves inside the control's group first; 0: none
        QTest::newRow("return on a rail button") << int(Qt::Key_Return) << "rail.templates"
                                                 << "currentPage"
                                                 << "templates" << 0;
        QTest::newRow("enter on a rail button") << int(Qt::Key_Enter) << "rail.myAssets"
                                                << "currentPage"
                                                << "myAssets" << 0;
        QTest::newRow("space on a rail button") << int(Qt::Key_Space) << "rail.favorites"
                                                << "currentPage"
                                                << "favorites" << 0;
        QTest::newRow("space on a language") << int(Qt::Key_Space) << "stageLanguage.chinese"
                                             << "appLanguagePreference"
                                             << "chinese" << int(Qt::Key_Left);
    }
    void keysPressTheFocusedControl() {
        QFETCH(int, key);
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(int, arrow);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        KeyboardDriver keys{ui.window()};
        if (arrow != 0) {
            QVERIFY(keys.tabTo(FocusKeeper::controlName(
                KeyGroup::entry(KeyGroup::groupOf(FocusKeeper::firstTabStop(ui.item(control)))))));
            keys.press(Qt::Key(arrow));
        }
        QVERIFY(keys.tabTo(control));
        keys.press(Qt::Key(key));
        QCOMPARE(ui.model().property(qPrintable(property)).toString(), value);
        QTRY_COMPARE(keys.focusedName(), control);
        const QString grabName = QStringLiteral("keyboard-pressed-") + control;
        QVERIFY(KeyboardDriver::ringShowsIn(ui.grab(grabName), keys.focused()));
    }

    // In a grid of like items the arrows move by where the items sit and stop at its edges; Tab
    // leaves the grid whole, and comes back to its current item, which a press makes the one chosen.
    void arrowsMoveInsideAGroup() {
        FilledWindow filled(false);
        QVERIFY(filled.showPage(QStringLiteral("home"), 1600, 1020));
        KeyboardDriver keys{filled.ui().window()};
        QQuickItem* grid =
            KeyGroup::groupOf(FocusKeeper::firstTabStop(filled.ui().item(QStringLiteral("quickSwatch0"))));
        QVERIFY(grid);
        const QString entry = FocusKeeper::controlName(KeyGroup::entry(grid));
        QVERIFY(keys.tabTo(entry));
        const int start = entry.mid(QStringLiteral("quickSwatch").size()).toInt();
        QVERIFY(start < 7);
        const auto swatch = [](int index) { return QStringLiteral("quickSwatch%1").arg(index); };
        keys.press(Qt::Key_Down);
        QCOMPARE(keys.focusedName(), swatch(start + 7));
        keys.press(Qt::Key_Right);
        QCOMPARE(keys.focusedName(), swatch(start + 8));
        keys.press(Qt::Key_Up);
        QCOMPARE(keys.focusedName(), swatch(start + 1));
        keys.press(Qt::Key_Up); // the top row: the focus stays
        QCOMPARE(keys.focusedName(), swatch(start + 1));
        keys.press(Qt::Key_Left);
        keys.press(Qt::Key_Left);
        QCOMPARE(keys.focusedName(), swatch(std::max(0, start - 1)));

        keys.press(Qt::Key_Tab);
        QVERIFY(!KeyboardDriver::isInside(keys.focused(), grid));
        keys.press(Qt::Key_Backtab);
        QCOMPARE(keys.focusedName(), entry);
        keys.press(Qt::Key_Right);
        keys.press(Qt::Key_Space);
        QTRY_COMPARE(FocusKeeper::controlName(KeyGroup::entry(grid)), swatch(start + 1));
        keys.press(Qt::Key_Tab);
        keys.press(Qt::Key_Backtab);
        QCOMPARE(keys.focusedName(), swatch(start + 1));
    }

    // A colour picked from the keyboard where the page is scrolled so that the place of the result
    // stands half under the view's top edge: the result comes into sight whole, and the swatch that
    // keeps the focus stays in sight too, narrow and wide, in both languages.
    void aResultOfAKeyboardPickComesIntoSight_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(900, 680), QSize(1280, 720)}) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s-%dx%d", chinese ? "zh" : "en", size.width(), size.height())
                    << chinese << size;
            }
        }
    }
    void aResultOfAKeyboardPickComesIntoSight() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(QStringLiteral("home"), size.width(), size.height()));
        InterfaceFixture& ui = filled.ui();
        KeyboardDriver keys{ui.window()};
        QQuickItem* grid =
            KeyGroup::groupOf(FocusKeeper::firstTabStop(ui.item(QStringLiteral("quickSwatch0"))));
        QVERIFY(grid);
        QVERIFY(keys.tabTo(FocusKeeper::controlName(KeyGroup::entry(grid))));
        keys.press(Qt::Key_Right);
        QQuickItem* swatch = keys.focused();
        QQuickItem* result = ui.item(QStringLiteral("homeStatusAlert"));
        const auto whole = [](const QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QQuickItem* page = result->parentItem();
        while (page && !(page->inherits("QQuickFlickable") && page->isAncestorOf(swatch))) {
            page = page->parentItem();
        }
        QVERIFY(page);
        const double halfUnder =
            whole(result).center().y() - page->mapRectToScene(page->boundingRect()).top();
        page->setProperty("contentY", page->property("contentY").toDouble() + halfUnder);
        QVERIFY(scrolling::shownRect(result).height() < whole(result).height() - 1);
        QVERIFY(mousereach::isInSight(swatch));

        keys.press(Qt::Key_Space);
        QTRY_VERIFY(result->isVisible() && !result->property("shownMessage").toString().isEmpty());
        FilledWindow::settle(ui.window());
        ui.grab(QStringLiteral("keyboard/home-pick-result-%1-%2x%3")
                    .arg(chinese ? "zh" : "en")
                    .arg(size.width())
                    .arg(size.height()));
        const QRectF shown = scrolling::shownRect(result);
        QVERIFY2(shown.height() >= whole(result).height() - 1, qPrintable(QTest::toString(shown)));
        QCOMPARE(keys.focused(), swatch);
        QVERIFY(mousereach::isInSight(swatch));
    }

    // From the first control of a page, Tab reaches every other stop of the page within 15 presses
    // and the rail right after them: a row or grid of like items is one stop. Every page filled,
    // both languages, narrow and wide; no focus ring is cut.
    void tabReachesEveryStopOfAPageSoon_data() { addEveryFilledPage(); }
    void tabReachesEveryStopOfAPageSoon() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        QFETCH(QString, page);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        QQuickWindow* window = filled.ui().window();
        // Where Tab enters the page: its first control, or the group that holds it.
        QQuickItem* first = FocusKeeper::firstTabStop(filled.page(page));
        QVERIFY(first);
        if (QQuickItem* group = KeyGroup::groupOf(first)) {
            first = KeyGroup::entry(group);
        }
        first->forceActiveFocus(Qt::TabFocusReason);
        KeyboardDriver keys{window};
        // Round from the first control back to it, taken from it on.
        QList<QQuickItem*> round = keys.round();
        QVERIFY(!round.isEmpty() && round.last() == first);
        round.prepend(round.takeLast());
        const QStringList names = KeyboardDriver::names(round);
        qInfo().noquote() << round.size() << names.join(u' ');
        // The page's stops come first, the farthest within 15 presses, and the rail right after them.
        QQuickItem* pageItem = filled.page(page);
        qsizetype onPage = 0;
        while (onPage < round.size() && KeyboardDriver::isInside(round[onPage], pageItem)) {
            ++onPage;
        }
        QVERIFY2(onPage - 1 <= kMostTabPresses,
                 qPrintable(QString::number(onPage - 1) + u' ' + names.join(u' ')));
        for (qsizetype index = onPage; index < round.size(); ++index) {
            QVERIFY2(!KeyboardDriver::isInside(round[index], pageItem), qPrintable(names[index]));
        }
        QCOMPARE(names.value(onPage), kRail.first());
        for (const QString& rail : kRail) {
            QVERIFY2(names.contains(rail), qPrintable(rail));
        }
        QVERIFY(names.contains(QStringLiteral("accountButton")));

        // Each stop shows its whole focus ring: none is cut by the panel or page it sits in.
        first->forceActiveFocus(Qt::TabFocusReason);
        for (QQuickItem* stop : round) {
            QTRY_VERIFY(stop->hasActiveFocus());
            QVERIFY2(KeyboardDriver::ringShowsIn(window->grabWindow(), stop),
                     qPrintable(KeyboardDriver::controlName(stop)));
            keys.press(Qt::Key_Tab);
        }
    }

    // In every row or grid of like items, each item the arrows reach shows its whole focus ring: none
    // is cut by the panel it scrolls in. Every page filled, both languages, narrow and wide.
    void everyRingTheArrowsReachShowsWhole_data() { addEveryFilledPage(); }
    void everyRingTheArrowsReachShowsWhole() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        QFETCH(QString, page);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        QQuickWindow* window = filled.ui().window();
        QQuickItem* pageItem = filled.page(page);
        KeyboardDriver keys{window};
        QList<QQuickItem*> groups;
        for (QQuickItem* stop : keys.round()) {
            QQuickItem* group = KeyboardDriver::isInside(stop, pageItem) ? KeyGroup::groupOf(stop) : nullptr;
            if (group && !groups.contains(group)) {
                groups << group;
            }
        }
        QStringList cut;
        int checked = 0;
        for (QQuickItem* group : groups) {
            KeyGroup::entry(group)->forceActiveFocus(Qt::TabFocusReason);
            for (QQuickItem* before = nullptr; before != keys.focused();) {
                before = keys.focused();
                keys.press(Qt::Key_Left);
            }
            for (QQuickItem* before = nullptr; before != keys.focused(); keys.press(Qt::Key_Right)) {
                before = keys.focused();
                ++checked;
                if (!KeyboardDriver::ringShowsIn(window->grabWindow(), before)) {
                    cut << KeyboardDriver::controlName(before);
                    filled.ui().grab(QStringLiteral("keyboard-ring-cut-%1-%2x%3-%4-%5")
                                         .arg(chinese ? "zh" : "en")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(page, KeyboardDriver::controlName(before)));
                }
            }
        }
        QVERIFY(checked >= groups.size());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u' ')));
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
