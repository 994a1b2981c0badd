#include "AccessibleNodes.h"
#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "ShownTexts.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/controls/FocusKeeper.h"
#include "ui/controls/KeyGroup.h"

#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using qb::KeyGroup;
using qb::test::AccessibleNode;
using qb::test::FilledWindow;
using qb::test::InterfaceFixture;

namespace {

QString describedItem(const AccessibleNode& node) {
    return QStringLiteral("%1 '%2'").arg(qb::FocusKeeper::controlName(node.item), node.name);
}

bool isChosen(const AccessibleNode& node) {
    return node.state.checked || node.state.selected;
}

bool isChoosable(const AccessibleNode& node) {
    return node.state.checkable || node.state.selectable;
}

// Whether the group marks the control, or an item between them, as its current one.
bool isMarkedCurrent(const QQuickItem* control, const QQuickItem* group) {
    for (const QQuickItem* item = control; item && item != group; item = item->parentItem()) {
        const auto* marks = qobject_cast<KeyGroup*>(qmlAttachedPropertiesObject<KeyGroup>(item, false));
        if (marks && marks->isCurrent()) {
            return true;
        }
    }
    return false;
}

// The choices of one of several on the page that say the wrong thing: in each key group that marks
// a current control, that control is reported chosen and the others choosable but not chosen.
QStringList wrongChoices(const QList<AccessibleNode>& nodes) {
    QStringList wrong;
    QSet<QQuickItem*> seen;
    for (const AccessibleNode& node : nodes) {
        QQuickItem* group = node.item ? KeyGroup::groupOf(node.item) : nullptr;
        if (!group || seen.contains(group)) {
            continue;
        }
        seen.insert(group);
        const QList<QQuickItem*> members = KeyGroup::members(group);
        if (std::none_of(members.begin(), members.end(),
                         [group](const QQuickItem* member) { return isMarkedCurrent(member, group); })) {
            continue;
        }
        for (QQuickItem* member : members) {
            const AccessibleNode* shown = qb::test::nodeOf(nodes, member);
            if (!shown) {
                continue;
            }
            const bool current = isMarkedCurrent(member, group);
            if (current != isChosen(*shown) || !isChoosable(*shown)) {
                wrong << describedItem(*shown) + (current ? QStringLiteral(" (chosen)") : QString());
            }
        }
    }
    return wrong;
}

// Showing controls that share a role and a name with another showing control.
QStringList sharedNames(const QList<AccessibleNode>& nodes) {
    QHash<QPair<int, QString>, QStringList> byName;
    for (const AccessibleNode& node : nodes) {
        if (qb::test::isControlRole(node.role) && qb::test::isShowing(node)) {
            byName[{int(node.role), node.name}] << describedItem(node);
        }
    }
    QStringList shared;
    for (const QStringList& items : std::as_const(byName)) {
        if (items.size() > 1) {
            shared << items.join(QStringLiteral(" = "));
        }
    }
    return shared;
}

// A word of four letters or more in capitals (colour codes aside): a caption drawn in capitals
// taken for a name, which a screen reader may spell out.
bool hasShoutedWord(const QString& name) {
    for (QString word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('#'))) {
            continue;
        }
        word.remove(QRegularExpression(QStringLiteral("[^\\p{L}]")));
        if (word.size() >= 4 && word == word.toUpper() && word != word.toLower()) {
            return true;
        }
    }
    return false;
}

// States that AT-SPI does not carry or a screen reader does not say on that role: Qt 6.4 drops
// "checkable", so checked is heard on check boxes and radio buttons only, and selected on what is
// one of several (page tabs, list items, radio buttons).
QStringList statesLostOnTheirRole(const QList<AccessibleNode>& nodes) {
    QStringList lost;
    for (const AccessibleNode& node : nodes) {
        const bool checkRole = node.role == QAccessible::CheckBox || node.role == QAccessible::RadioButton;
        const bool selectRole =
            checkRole || node.role == QAccessible::PageTab || node.role == QAccessible::ListItem;
        if (((node.state.checkable || node.state.checked) && !checkRole) ||
            ((node.state.selectable || node.state.selected) && !selectRole)) {
            lost << describedItem(node);
        }
    }
    return lost;
}

// Showing nodes reported focusable that the keyboard never reaches: neither a Tab stop nor a text
// field.
QStringList focusableOutOfReach(const QList<AccessibleNode>& nodes) {
    QStringList unreached;
    for (const AccessibleNode& node : nodes) {
        if (node.state.focusable && qb::test::isShowing(node) && node.item &&
            !node.item->activeFocusOnTab() && node.role != QAccessible::EditableText) {
            unreached << describedItem(node);
        }
    }
    return unreached;
}

void saveTree(const QList<AccessibleNode>& nodes, const QString& name) {
    QFile file(qb::test::artifactPath(QStringLiteral("accessible/%1.txt").arg(name)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(qb::test::describeTree(nodes).toUtf8());
    }
}

} // namespace

class AccessiblePagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // Every page as assistive tools read it, filled, narrow and wide, in both languages: each choice
    // of one of several says which one is chosen, the rail says which page is open, and no two
    // showing controls share a role and a name. The tree is saved for a person to read.
    void everyPageSaysWhatIsChosen_data() { FilledWindow::addPageRows(); }
    void everyPageSaysWhatIsChosen() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        const QString name = QStringLiteral("%1-%2-%3x%4")
                                 .arg(page, chinese ? "zh" : "en")
                                 .arg(size.width())
                                 .arg(size.height());
        const QList<AccessibleNode> nodes = qb::test::reachableNodes(ui.window());
        saveTree(nodes, name);
        ui.grab(QStringLiteral("accessible/") + name);

        QStringList wrong = wrongChoices(nodes);
        for (const QString& railPage : FilledWindow::pageNames()) {
            const AccessibleNode* rail = qb::test::nodeOf(nodes, ui.item(QStringLiteral("rail.") + railPage));
            if (rail && (!isChoosable(*rail) || isChosen(*rail) != (railPage == page))) {
                wrong << describedItem(*rail);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
        const QStringList shared = sharedNames(nodes);
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral(", "))));
    }

    // Every page as a screen reader's review reads it: each text drawn on the page is in the tree
    // (as a label, or as the name or description of its control), and each section's title is a
    // heading, named in its own case rather than in the capitals it is drawn in.
    void everyShownTextIsRead_data() { FilledWindow::addPageRows(); }
    void everyShownTextIsRead() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        const QList<AccessibleNode> nodes = qb::test::reachableNodes(ui.window());
        const QList<qb::test::ShownText> texts = qb::test::shownTexts(ui.window());
        const QStringList unsaid = qb::test::unsaidTexts(texts, nodes);
        QVERIFY2(unsaid.isEmpty(), qPrintable(unsaid.join(QStringLiteral(", "))));

        QStringList notHeadings;
        int headings = 0;
        for (const AccessibleNode& node : nodes) {
            headings += node.role == QAccessible::Heading && qb::test::isShowing(node) ? 1 : 0;
        }
        for (const qb::test::ShownText& shown : texts) {
            const AccessibleNode* node = qb::test::nodeOf(nodes, shown.item);
            if (shown.item->objectName() == u"sectionTitle" &&
                (!node || node->item != shown.item || node->role != QAccessible::Heading)) {
                notHeadings << shown.text;
            }
        }
        QVERIFY2(notHeadings.isEmpty(), qPrintable(notHeadings.join(QStringLiteral(", "))));
        QVERIFY(headings >= 2);

        QStringList shouted;
        for (const AccessibleNode& node : nodes) {
            if (qb::test::isShowing(node) && hasShoutedWord(node.name)) {
                shouted << node.name;
            }
        }
        QVERIFY2(shouted.isEmpty(), qPrintable(shouted.join(QStringLiteral(", "))));
    }

    // Every page's states as AT-SPI carries them: a chosen control is heard as chosen on a role that
    // says it (a check box, a radio button, a page tab), and nothing is reported focusable that the
    // keyboard never reaches.
    void everyStateIsHeard_data() { FilledWindow::addPageRows(); }
    void everyStateIsHeard() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        // The scroll bars home's panels make once the pointer comes over them.
        for (const QString& panel : {QStringLiteral("workbenchPanel"), QStringLiteral("stagePanel")}) {
            if (ui.isShown(panel)) {
                QTest::mouseMove(ui.window(), ui.sceneRect(panel).center().toPoint());
            }
        }
        const QList<AccessibleNode> nodes = qb::test::reachableNodes(ui.window());
        const QStringList lost = statesLostOnTheirRole(nodes);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral(", "))));
        const QStringList unreached = focusableOutOfReach(nodes);
        QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
    }

    // Home's restore toggle keeps its name and says whether restoring is on, in both languages.
    void theRestoreToggleSaysWhetherItIsOn_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void theRestoreToggleSaysWhetherItIsOn() {
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show(1600, 1020));
        QQuickItem* toggle = ui.item(QStringLiteral("modeToggleButton"));
        QVERIFY(toggle);
        const auto node = [&] { return *qb::test::nodeOf(qb::test::reachableNodes(ui.window()), toggle); };
        const AccessibleNode off = node();
        QVERIFY(off.state.checkable && !off.state.checked);
        QVERIFY(!off.name.isEmpty());

        ui.click(QStringLiteral("modeToggleButton"));
        QTRY_VERIFY(node().state.checked);
        QCOMPARE(node().name, off.name);
        ui.click(QStringLiteral("modeToggleButton"));
        QTRY_VERIFY(!node().state.checked);
    }
};

QB_REGISTER_TEST(AccessiblePagesTest, 2);
#include "tst_AccessiblePages.moc"
