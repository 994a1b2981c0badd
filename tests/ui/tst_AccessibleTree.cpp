#include "InterfaceFixture.h"
#include "appmodel/account/UserAccountSheetState.h"
#include "support/TestRegistry.h"
#include "ui/shell/AccountLayer.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using qb::test::InterfaceFixture;

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    QQuickItem* item;
};

// What assistive tools can reach from the window, depth first.
void collect(QAccessibleInterface* node, QList<Node>& nodes, int depth = 0) {
    if (!node || depth > 64) {
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) {
            continue;
        }
        nodes.append(
            {child->role(), child->text(QAccessible::Name), qobject_cast<QQuickItem*>(child->object())});
        collect(child, nodes, depth + 1);
    }
}

QList<Node> reachable(QQuickWindow* window) {
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

bool isControl(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::Link ||
           role == QAccessible::EditableText || role == QAccessible::PageTab || role == QAccessible::MenuItem;
}

// Names read out that the screen does not show.
QStringList hiddenNames(const QList<Node>& nodes) {
    QStringList names;
    for (const Node& node : nodes) {
        if (node.item && !node.item->isVisible()) {
            names << node.name;
        }
    }
    return names;
}

} // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // Each form of the account dialog is read out as it shows: the fields another form uses, hidden
    // here, are not exposed.
    void aDialogsHiddenFieldsAreNotExposed_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("sign in") << "signIn" << QStringList{"Email address", "Password", "Forgot password?"}
                                 << QStringList{"Confirm password", "Email code", "Send Code",
                                                "Back to Sign In"};
        QTest::newRow("register") << "register"
                                  << QStringList{"Email address", "Confirm password", "Email code",
                                                 "Send Code"}
                                  << QStringList{"Forgot password?", "Back to Sign In"};
    }
    void aDialogsHiddenFieldsAreNotExposed() {
        QFETCH(QString, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        ui.shell().accountLayer()->signInSheet()->chooseMode(mode);
        QCoreApplication::processEvents();

        const QList<Node> nodes = reachable(ui.window());
        QCOMPARE(hiddenNames(nodes), QStringList());
        QStringList names;
        for (const Node& node : nodes) {
            names << node.name;
        }
        for (const QString& name : shown) {
            QVERIFY2(names.contains(name), qPrintable(name));
        }
        for (const QString& name : absent) {
            QVERIFY2(!names.contains(name), qPrintable(name));
        }
    }

    // Every control is named, and by what it does rather than by a heading in capitals.
    void controlsAreNamedByWhatTheyDo() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        QStringList badNames;
        for (const Node& node : reachable(ui.window())) {
            if (!isControl(node.role) || (node.item && !node.item->isVisible())) {
                continue;
            }
            const bool shouting =
                node.name.size() > 3 && node.name == node.name.toUpper() && node.name != node.name.toLower();
            if (node.name.trimmed().isEmpty() || shouting) {
                badNames << QStringLiteral("%1 '%2'").arg(node.item ? node.item->objectName() : QString(),
                                                          node.name);
            }
        }
        QCOMPARE(badNames, QStringList());
    }
};

QB_REGISTER_TEST(AccessibleTreeTest);
#include "tst_AccessibleTree.moc"
