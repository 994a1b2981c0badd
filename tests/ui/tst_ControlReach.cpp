#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "MouseReach.h"
#include "Scrolling.h"
#include "support/TestRegistry.h"
#include "ui/controls/ControlNames.h"
#include "ui/controls/KeyGroup.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cmath>

using qb::KeyGroup;
using qb::test::FilledWindow;
using qb::test::InterfaceFixture;
using qb::test::KeyboardDriver;
namespace mousereach = qb::test::mousereach;
namespace scrolling = qb::test::scrolling;

namespace {

// The controls of the page a person works: shown, enabled and taking the keyboard focus.
void collectControls(QQuickItem* item, QList<QQuickItem*>& controls) {
    if (!item->isVisible() || !item->isEnabled()) {
        return;
    }
    if (item->activeFocusOnTab()) {
        controls << item;
    }
    for (QQuickItem* child : item->childItems()) {
        collectControls(child, controls);
    }
}

QString describedControl(QQuickItem* control) {
    return KeyboardDriver::controlName(control) + QLatin1Char('/') +
           QString::fromLatin1(control->metaObject()->className()).section(u'_', 0, 0);
}

QString sizeName(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

class ControlReachTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With the pointer alone at the window's smallest size: the scroll bar of the view that holds the
    // apply button (the stacked Studio page, the Templates column that holds the apply panel), dragged
    // down, brings the button into sight, and a click on it opens the folder chooser. Nothing needs
    // scrolling sideways.
    void pointerReachesTheApplyButtons_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("chinese");
        for (const bool chinese : {false, true}) {
            const char* language = chinese ? "zh" : "en";
            QTest::addRow("templates-%s", language) << "templates"
                                                    << "templateApplyButton"
                                                    << "templateIconScrollBar" << chinese;
            QTest::addRow("studio-%s", language) << "styleStudio"
                                                 << "studio.batchApply"
                                                 << "studio.pageScrollBar" << chinese;
        }
    }
    void pointerReachesTheApplyButtons() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, bar);
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, 900, 680));
        QQuickWindow* window = ui.window();
        QQuickItem* control = ui.item(button);
        QQuickItem* scrollBar = ui.item(bar);
        QVERIFY(control && scrollBar);
        QVERIFY2(!mousereach::isInSight(control), "the button already shows at the start");
        QVERIFY(mousereach::isInSight(scrollBar));

        QQuickItem* view = scrollBar->property("view").value<QQuickItem*>();
        const auto* content = view->property("contentItem").value<QQuickItem*>();
        const double bottom = control->mapToItem(content, QPointF(0, control->height())).y();
        mousereach::dragScrollBar(window, scrollBar,
                                  bottom + 16 - view->height() - view->property("contentY").toDouble());
        QVERIFY2(mousereach::isInSight(control), qPrintable(QTest::toString(ui.sceneRect(button))));
        FilledWindow::settle(window);
        ui.grab(QStringLiteral("reach/%1-%2-900x680-scrolled").arg(page, chinese ? "zh" : "en"));

        QTest::mouseClick(window, Qt::LeftButton, {},
                          control->mapToScene(control->boundingRect().center()).toPoint());
        QTRY_VERIFY(ui.folderPicker().isOpen());
    }

    // Shift with the wheel scrolls a strip sideways where the pointer is over it, also inside a view
    // that scrolls up and down, which keeps its place; the plain wheel there still scrolls that view.
    void shiftWheelScrollsSideways() {
        FilledWindow filled(false);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("templates"), 900, 680));
        QQuickWindow* window = ui.window();
        QQuickItem* strip = ui.item(QStringLiteral("templateFeaturedList"));
        QQuickItem* grid = ui.item(QStringLiteral("templateIconGrid"));
        const double end = strip->property("contentWidth").toDouble() - strip->width();
        QVERIFY(end > 100);

        const double gridTop = grid->property("contentY").toDouble();
        const QPointF overStrip = scrolling::shownRect(strip).center();
        scrolling::turnWheel(window, overStrip, QPoint(0, -120), Qt::ShiftModifier);
        scrolling::waitUntilStill(strip);
        QVERIFY(strip->property("contentX").toDouble() > 0);
        QCOMPARE(grid->property("contentY").toDouble(), gridTop);

        for (int notch = 0; notch < 20; ++notch) {
            scrolling::turnWheel(window, scrolling::shownRect(strip).center(), QPoint(0, -120),
                                 Qt::ShiftModifier);
            scrolling::waitUntilStill(strip);
        }
        QVERIFY(std::abs(strip->property("contentX").toDouble() - end) < 1);
        QCOMPARE(grid->property("contentY").toDouble(), gridTop);

        scrolling::turnWheel(window, scrolling::shownRect(strip).center(), QPoint(0, -120));
        scrolling::waitUntilStill(grid);
        QVERIFY(grid->property("contentY").toDouble() > gridTop);
        QVERIFY(std::abs(strip->property("contentX").toDouble() - end) < 1);
    }

    // Every control of every page, in both languages, at the two small sizes: a round of Tab meets it,
    // or meets its group and the arrows reach it, and shows it when it has the focus; the mouse alone (scroll
    // bars, dragging, the plain wheel) brings it into sight, and a press in its middle goes to it.
    void everyControlIsReachable_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(900, 680), QSize(1100, 760)}) {
            for (const QString& page : FilledWindow::pageNames()) {
                for (const bool chinese : {false, true}) {
                    QTest::addRow("%s-%s-%s", qPrintable(page), chinese ? "zh" : "en",
                                  qPrintable(sizeName(size)))
                        << page << chinese << size;
                }
            }
        }
    }
    void everyControlIsReachable() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        QQuickWindow* window = filled.ui().window();
        QQuickItem* pageItem = filled.page(page);
        QList<QQuickItem*> found;
        collectControls(pageItem, found);
        QVERIFY(!found.isEmpty());
        const QList<QPointer<QQuickItem>> controls(found.begin(), found.end());

        KeyboardDriver keys{window};
        QStringList problems;
        // Held weakly: a list may let go of a row and make a new one at the same address.
        QList<QPointer<QQuickItem>> visited;
        QList<QPointer<QQuickItem>> met;
        for (int step = 0; step < 400; ++step) {
            keys.press(Qt::Key_Tab);
            QQuickItem* focused = keys.focused();
            if (!focused || visited.contains(QPointer<QQuickItem>(focused))) {
                break;
            }
            visited << focused;
            if (!KeyboardDriver::isInside(focused, pageItem)) {
                continue;
            }
            met << focused;
            if (!mousereach::isInSight(focused)) {
                problems << QStringLiteral("out of sight with the focus: ") + describedControl(focused);
            }
        }
        // A row or grid of like items is one Tab stop: from where Tab enters it, the arrows reach the
        // rest, each shown as it takes the focus.
        QList<QQuickItem*> groups;
        for (const QPointer<QQuickItem>& item : QList<QPointer<QQuickItem>>(met)) {
            QQuickItem* group = item ? KeyGroup::groupOf(item) : nullptr;
            if (group && !groups.contains(group)) {
                groups << group;
            }
        }
        // Tab passes by all but one control of a group: each says that the arrow keys move inside it.
        const QString arrowKeys = qb::ControlNames::arrowKeysMove(chinese);
        for (QQuickItem* group : groups) {
            const QList<QQuickItem*> members = KeyGroup::members(group);
            for (QQuickItem* member : members) {
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(member);
                if (members.size() > 1 &&
                    (!node || !node->text(QAccessible::Description).contains(arrowKeys))) {
                    problems << QStringLiteral("the arrows are not told of at ") + describedControl(member);
                }
            }
        }
        for (QQuickItem* group : groups) {
            QQuickItem* entry = KeyGroup::entry(group);
            QVERIFY(entry);
            entry->forceActiveFocus(Qt::TabFocusReason);
            for (int step = 0; step < 400; ++step) {
                QQuickItem* before = keys.focused();
                keys.press(Qt::Key_Left);
                if (keys.focused() == before) {
                    break;
                }
            }
            for (int step = 0; step < 400; ++step) {
                QQuickItem* focused = keys.focused();
                if (!met.contains(QPointer<QQuickItem>(focused))) {
                    met << focused;
                }
                if (!mousereach::isInSight(focused)) {
                    problems << QStringLiteral("out of sight with the focus: ") + describedControl(focused);
                }
                keys.press(Qt::Key_Right);
                if (keys.focused() == focused) {
                    break;
                }
            }
        }
        for (const QPointer<QQuickItem>& control : controls) {
            if (control && !met.contains(control)) {
                problems << QStringLiteral("Tab and the arrows never meet ") + describedControl(control);
            }
        }
        filled.ui().grab(
            QStringLiteral("reach/%1-%2-%3-keyboard").arg(page, chinese ? "zh" : "en", sizeName(size)));

        // A click elsewhere takes the focus from the controls, so no view follows it any more.
        window->contentItem()->forceActiveFocus();
        // A list lets go of the rows it scrolls away and makes new ones when they come back.
        for (const QPointer<QQuickItem>& control : met) {
            if (!control) {
                continue;
            }
            const QString why = mousereach::bringIntoSight(window, control);
            if (!control) {
                continue;
            }
            if (!why.isEmpty()) {
                problems << QStringLiteral("the mouse cannot bring ") + describedControl(control) +
                                QStringLiteral(" into sight: ") + why;
            } else if (!mousereach::pressReaches(window, control)) {
                problems << QStringLiteral("a press in the middle misses ") + describedControl(control);
            }
        }
        filled.ui().grab(
            QStringLiteral("reach/%1-%2-%3-mouse").arg(page, chinese ? "zh" : "en", sizeName(size)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QB_REGISTER_TEST(ControlReachTest, 6);
#include "tst_ControlReach.moc"
