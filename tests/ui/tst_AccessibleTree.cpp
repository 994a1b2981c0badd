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

// A heading in capitals: four Latin letters or more, none in lower case; colour codes aside.
bool isShouted(const QString& name) {
    int letters = 0;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('#'))) {
            continue;
        }
        for (const QChar c : word) {
            if (c.isLower()) {
                return false;
            }
            letters += c.isUpper() ? 1 : 0;
        }
    }
    return letters >= 4;
}

// Chinese in an English window; the language switch names its Chinese choice in Chinese.
bool isInTheOtherLanguage(const QString& name) {
    const bool chinese = std::any_of(name.begin(), name.end(),
                                     [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
    return chinese && name != QStringLiteral("中文");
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
        // A server is set up, so each form can be chosen; nothing listens there.
        InterfaceFixture::Options options;
        options.accountServiceURL = QUrl(QStringLiteral("http://127.0.0.1:9"));
        InterfaceFixture ui(options);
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

    // Every control is named, in the window's language, and by what it does rather than by a heading
    // in capitals.
    void controlsAreNamedByWhatTheyDo_data() {
        QTest::addColumn<QString>("page");
        for (const char* page : {"home", "templates", "styleStudio", "myAssets", "favorites"}) {
            QTest::newRow(page) << QString::fromLatin1(page);
        }
    }
    void controlsAreNamedByWhatTheyDo() {
        QFETCH(QString, page);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        ui.model().navigate(page);
        QTest::qWait(50);
        QStringList badNames;
        for (const Node& node : reachable(ui.window())) {
            if (!isControl(node.role) || (node.item && !node.item->isVisible())) {
                continue;
            }
            if (node.name.trimmed().isEmpty() || isShouted(node.name) || isInTheOtherLanguage(node.name)) {
                badNames << QStringLiteral("%1 '%2'").arg(node.item ? node.item->objectName() : QString(),
                                                          node.name);
            }
        }
        QVERIFY2(badNames.isEmpty(), qPrintable(badNames.join(QStringLiteral(", "))));
    }
};

QB_REGISTER_TEST(AccessibleTreeTest);
#include "tst_AccessibleTree.moc"
