#include "AccessibleNodes.h"
#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "ShownTexts.h"
#include "appmodel/folders/FolderBatchTexts.h"
#include "appmodel/studio/StyleDraft.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/controls/FocusKeeper.h"
#include "ui/controls/KeyGroup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

using qb::KeyGroup;
using qb::test::AccessibleNode;
using qb::test::FilledWindow;
using qb::test::InterfaceFixture;

namespace {

QString describedItem(const AccessibleNode& node) {
    return QStringLiteral("%1 '%2'").arg(qb::FocusKeeper::controlName(node.item), node.name);
}

// The texts that title a section, a panel or a page.
const QSet<QString> kTitleNames{QStringLiteral("sectionTitle"),   QStringLiteral("stageTitle"),
                                QStringLiteral("workbenchTitle"), QStringLiteral("progressTitle"),
                                QStringLiteral("studio.title"),   QStringLiteral("legacyPanelTitle"),
                                QStringLiteral("homeHeadline")};

// A timer's remaining time may be rounded down by a few milliseconds.
constexpr qint64 kTimerRoundingMs = 10;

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

// Nodes in the tree for what does not show: hidden, or inside something hidden. An alert is the
// exception while it renews: it stays in the tree so that its coming back is told.
QStringList hiddenNodes(const QList<AccessibleNode>& nodes) {
    QStringList hidden;
    for (const AccessibleNode& node : nodes) {
        if (node.state.invisible && node.role != QAccessible::AlertMessage) {
            hidden << describedItem(node);
        }
    }
    return hidden;
}

// Texts a screen reader says more often than the window draws them: each node whose name or
// description is the text says it once. A scroll bar is named after what it scrolls, as its
// title is drawn, and says no text of its own.
QStringList saidTwice(const QList<qb::test::ShownText>& texts, const QList<AccessibleNode>& nodes) {
    QHash<QString, int> drawn;
    for (const qb::test::ShownText& shown : texts) {
        ++drawn[shown.text.simplified().toCaseFolded()];
    }
    QHash<QString, QStringList> sayers;
    for (const AccessibleNode& node : nodes) {
        if (!qb::test::isShowing(node) || node.role == QAccessible::ScrollBar) {
            continue;
        }
        QSet<QString> says{node.name.simplified().toCaseFolded()};
        says.insert(node.description.simplified().toCaseFolded());
        for (const QString& text : std::as_const(says)) {
            if (drawn.contains(text)) {
                sayers[text] << describedItem(node);
            }
        }
    }
    QStringList twice;
    for (auto said = sayers.cbegin(); said != sayers.cend(); ++said) {
        if (said->size() > drawn.value(said.key())) {
            twice << said->join(QStringLiteral(" = "));
        }
    }
    return twice;
}

// The first item under `root`, depth first, whose name starts with `prefix`.
QQuickItem* firstNamedLike(QQuickItem* root, const QString& prefix) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName().startsWith(prefix)) {
            return child;
        }
        if (QQuickItem* found = firstNamedLike(child, prefix)) {
            return found;
        }
    }
    return nullptr;
}

// The window's alerts, looked at each time one of them or its accessible properties changes: any
// that is then in the tree and showing with no words is a flash a screen reader would announce
// empty. Watched through the items' own signals: Qt hands accessibility events only to an active
// platform bridge, which the offscreen tests do not have.
class AlertWatch : public QObject {
    Q_OBJECT
public:
    explicit AlertWatch(QQuickWindow* window) { watchWithin(window->contentItem()); }

    bool watches(const QQuickItem* item) const {
        return std::any_of(m_alerts.cbegin(), m_alerts.cend(),
                           [item](const QPointer<QQuickItem>& alert) { return alert == item; });
    }

    // Milliseconds since an alert saying `text` last came into sight; -1 while none has.
    qint64 sinceShown(const QString& text) const {
        const auto seen = m_sightings.constFind(text);
        return seen == m_sightings.cend() ? -1 : seen->elapsed();
    }

    QStringList emptyAlerts;

private Q_SLOTS:
    void look() {
        for (const QPointer<QQuickItem>& alert : std::as_const(m_alerts)) {
            QAccessibleInterface* interface = alert ? QAccessible::queryAccessibleInterface(alert) : nullptr;
            const QObject* attached = alert ? accessibleOf(alert) : nullptr;
            const bool showing = interface && !interface->state().invisible &&
                                 !(attached && attached->property("ignored").toBool());
            const QString says = showing ? interface->text(QAccessible::Name).trimmed() : QString();
            if (showing && says.isEmpty()) {
                const QString name = qb::FocusKeeper::controlName(alert);
                if (!emptyAlerts.contains(name)) {
                    emptyAlerts << name;
                }
            }
            if (says.isEmpty()) {
                m_inSight.remove(alert.data());
            } else if (!m_inSight.contains(alert.data())) {
                m_inSight.insert(alert.data());
                m_sightings[says].start();
            }
        }
    }

private:
    void watchWithin(QQuickItem* item) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(item);
        if (interface && interface->role() == QAccessible::AlertMessage) {
            watch(item);
        }
        for (QQuickItem* child : item->childItems()) {
            watchWithin(child);
        }
    }

    void watch(QQuickItem* alert) {
        m_alerts << alert;
        const QMetaMethod look = metaObject()->method(metaObject()->indexOfSlot("look()"));
        QList<QObject*> senders{alert};
        if (QObject* attached = accessibleOf(alert)) {
            senders << attached;
        }
        for (QObject* sender : senders) {
            const QMetaObject* meta = sender->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                if (meta->method(i).methodType() == QMetaMethod::Signal) {
                    connect(sender, meta->method(i), this, look);
                }
            }
        }
    }

    // The item's `Accessible` attached properties.
    static QObject* accessibleOf(const QQuickItem* item) {
        for (QObject* child : item->children()) {
            if (child->inherits("QQuickAccessibleAttached")) {
                return child;
            }
        }
        return nullptr;
    }

    QList<QPointer<QQuickItem>> m_alerts;
    QSet<const QQuickItem*> m_inSight;
    QHash<QString, QElapsedTimer> m_sightings;
};

// The names of the showing alerts.
QStringList shownAlerts(const QList<AccessibleNode>& nodes) {
    QStringList alerts;
    for (const AccessibleNode& node : nodes) {
        if (node.role == QAccessible::AlertMessage && qb::test::isShowing(node)) {
            alerts << node.name;
        }
    }
    return alerts;
}

// Does what a screen reader's "press" does on the item's control.
bool pressByAction(const QList<AccessibleNode>& nodes, const QQuickItem* item) {
    const AccessibleNode* node = qb::test::nodeOf(nodes, item);
    QAccessibleInterface* interface = node ? QAccessible::queryAccessibleInterface(node->item) : nullptr;
    if (!interface || !interface->actionInterface()) {
        return false;
    }
    interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

bool hasChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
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

    // Every page as a screen reader reads it, filled, narrow and wide, in both languages (one window
    // a row: the checks below share it):
    // - each choice of one of several says which one is chosen, the rail which page is open, and no
    //   two showing controls share a role and a name;
    // - each text drawn on the page is in the tree (as a label, or as the name or description of its
    //   control), each section's title is a heading, and names keep their own case rather than the
    //   capitals they are drawn in;
    // - a chosen control is heard as chosen on a role that says it (a check box, a radio button, a
    //   page tab), and nothing is reported focusable that the keyboard never reaches;
    // - what the eye takes for a panel's title (home's headline) is a heading, nothing hidden is in
    //   the tree, and no text is said more often than it is drawn.
    // The tree and the page are saved for a person to read.
    void everyPageReadsAsItIsSeen_data() { FilledWindow::addPageRows(); }
    void everyPageReadsAsItIsSeen() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        // The scroll bars home's panels make once the pointer comes over them.
        for (const QString& panel : {QStringLiteral("workbenchPanel"), QStringLiteral("stagePanel")}) {
            const QPoint inside = ui.sceneRect(panel).center().toPoint();
            if (ui.isShown(panel) && QRect(QPoint(), ui.window()->size()).contains(inside)) {
                QTest::mouseMove(ui.window(), inside);
            }
        }
        const QString name = QStringLiteral("%1-%2-%3x%4")
                                 .arg(page, chinese ? "zh" : "en")
                                 .arg(size.width())
                                 .arg(size.height());
        const QList<AccessibleNode> nodes = qb::test::reachableNodes(ui.window());
        saveTree(nodes, name);
        ui.grab(QStringLiteral("accessible/") + name);

        QStringList problems;
        const auto report = [&problems](const char* what, const QStringList& found) {
            if (!found.isEmpty()) {
                problems << QStringLiteral("%1: %2").arg(QLatin1String(what),
                                                         found.join(QStringLiteral(", ")));
            }
        };

        QStringList wrong = wrongChoices(nodes);
        for (const QString& railPage : FilledWindow::pageNames()) {
            const AccessibleNode* rail = qb::test::nodeOf(nodes, ui.item(QStringLiteral("rail.") + railPage));
            if (rail && (!isChoosable(*rail) || isChosen(*rail) != (railPage == page))) {
                wrong << describedItem(*rail);
            }
        }
        report("wrong choice", wrong);
        report("shared name", sharedNames(nodes));

        const QList<qb::test::ShownText> texts = qb::test::shownTexts(ui.window());
        report("unsaid", qb::test::unsaidTexts(texts, nodes));
        QStringList notHeadings;
        int headings = 0;
        for (const AccessibleNode& node : nodes) {
            headings += node.role == QAccessible::Heading && qb::test::isShowing(node) ? 1 : 0;
        }
        for (const qb::test::ShownText& shown : texts) {
            const AccessibleNode* node = qb::test::nodeOf(nodes, shown.item);
            if (kTitleNames.contains(shown.item->objectName()) &&
                (!node || node->item != shown.item || node->role != QAccessible::Heading)) {
                notHeadings << shown.text;
            }
        }
        report("not a heading", notHeadings);
        report("hidden in the tree", hiddenNodes(nodes));
        report("said twice", saidTwice(texts, nodes));
        if (headings < 2) {
            problems << QStringLiteral("%1 headings").arg(headings);
        }
        QStringList shouted;
        for (const AccessibleNode& node : nodes) {
            if (qb::test::isShowing(node) && hasShoutedWord(node.name)) {
                shouted << node.name;
            }
        }
        report("in capitals", shouted);

        report("state lost on its role", statesLostOnTheirRole(nodes));
        report("focusable out of reach", focusableOutOfReach(nodes));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The gradient stop being edited and the sticker layer selected, as a screen reader hears them:
    // each named apart (by its side or place, and its colour or content, two like stickers too),
    // exactly the chosen one checked, one Tab stop with the arrow keys inside, and the choice made
    // from the keyboard heard.
    void theStopAndLayerBeingEditedAreSaid_data() {
        FilledWindow::addRowsOf("part", {"stops", "layers"}, {QSize(900, 680), QSize(1600, 1020)});
    }
    void theStopAndLayerBeingEditedAreSaid() {
        QFETCH(QString, part);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        const bool stops = part == u"stops";
        const QString flower = QStringLiteral("🌸");
        if (stops) {
            ui.model().useHomeGradientMode(false);
        }
        QVERIFY(filled.showPage(stops ? QStringLiteral("home") : QStringLiteral("styleStudio"), size.width(),
                                size.height()));
        if (!stops) {
            qb::StyleDraft& draft = ui.model().styleDraft();
            draft.setSelectedDecoration(qb::FolderDecorationOption::emoji);
            draft.setStickerSource(qb::StyleStickerSource::systemEmoji);
            QList<qb::EmojiStickerConfiguration> stickers(2);
            for (qb::EmojiStickerConfiguration& sticker : stickers) {
                sticker.systemEmoji = flower;
            }
            draft.setStickers(stickers);
            draft.setSelectedStickerID(stickers[0].id);
            FilledWindow::settle(ui.window());
        }
        // A choice may rebuild the chips: each is looked up anew.
        const QString prefix = stops ? QStringLiteral("stopChip") : QStringLiteral("studioLayerChip.");
        const auto chip = [&](int index) { return ui.item(prefix + QString::number(index)); };
        QVERIFY(chip(0) && chip(1));
        const auto nodeAt = [&](int index) {
            const QList<AccessibleNode> nodes = qb::test::reachableNodes(ui.window());
            const AccessibleNode* node = qb::test::nodeOf(nodes, chip(index));
            return node ? *node : AccessibleNode{};
        };
        const QList<qb::ColorSwatch> swatches = ui.model().home().homeGradientConfiguration().swatches;
        for (int index : {0, 1}) {
            const AccessibleNode node = nodeAt(index);
            QCOMPARE(node.role, QAccessible::RadioButton);
            const QString content = stops ? swatches.value(index).hex.toUpper() : flower;
            QVERIFY2(node.name.contains(content), qPrintable(node.name));
            // The side or place comes first, as the screen shows it above the colour.
            QVERIFY2(!node.name.startsWith(content), qPrintable(node.name));
        }
        QVERIFY(nodeAt(0).name != nodeAt(1).name);
        QVERIFY(!nodeAt(1).state.checked);
        // The layer selected is said; a stop is chosen once the person picks one.
        QVERIFY(stops || nodeAt(0).state.checked);

        // From the first, Tab leaves the group and the arrow moves inside it; Space chooses.
        QQuickItem* firstArea = nodeAt(0).item;
        firstArea->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(!qb::test::isInside(qb::KeyGroup::tabTarget(firstArea, true), chip(1)));
        qb::test::KeyboardDriver keys{ui.window()};
        keys.press(Qt::Key_Right);
        QVERIFY(qb::test::isInside(keys.focused(), chip(1)));
        keys.press(Qt::Key_Space);
        QTRY_VERIFY(nodeAt(1).state.checked);
        QVERIFY(!nodeAt(0).state.checked);
        QVERIFY(nodeAt(1).state.focused);
    }

    // A result that is not a batch's, as a screen reader meets it across a language switch: the alert
    // says it, and says it again in the new language once the language is switched, with no empty
    // alert between.
    void aResultFollowsALanguageSwitch_data() {
        FilledWindow::addRowsOf("control", {"quickSwatch13", "modeToggleButton"},
                                {QSize(900, 680), QSize(1600, 1020)});
    }
    void aResultFollowsALanguageSwitch() {
        QFETCH(QString, control);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("home"), size.width(), size.height()));
        const auto nodes = [&] { return qb::test::reachableNodes(ui.window()); };
        QVERIFY(pressByAction(nodes(), ui.item(control)));
        const QString said = ui.model().statusMessage();
        QVERIFY(!said.isEmpty());
        QTRY_VERIFY2(shownAlerts(nodes()).contains(said), qPrintable(shownAlerts(nodes()).join(u", ")));

        AlertWatch watch(ui.window());
        const QString other =
            chinese ? QStringLiteral("stageLanguage.english") : QStringLiteral("stageLanguage.chinese");
        QVERIFY(pressByAction(nodes(), ui.item(other)));
        const QString again = ui.model().statusMessage();
        QVERIFY2(!again.isEmpty() && again != said && hasChinese(again) != chinese, qPrintable(again));
        QTRY_VERIFY2(shownAlerts(nodes()).contains(again), qPrintable(shownAlerts(nodes()).join(u", ")));
        const auto current = nodes();
        const auto telling = std::find_if(current.cbegin(), current.cend(), [&](const AccessibleNode& node) {
            return node.role == QAccessible::AlertMessage && node.name == again;
        });
        QVERIFY2(telling != current.cend() && watch.watches(telling->item),
                 "the alert telling it was not watched");
        QVERIFY2(watch.emptyAlerts.isEmpty(), qPrintable(watch.emptyAlerts.join(u", ")));
    }

    // A choice among controls made from the model's values (the colour mode, a gradient stop, a
    // template filter) keeps those controls, so the keyboard stays on the one chosen: were they made
    // anew, the focus would pass through the page, heard as an unnamed panel, on its way back.
    void aChoiceKeepsItsControls_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("colour mode") << QStringLiteral("home") << QStringLiteral("modeTile.gradient");
        QTest::newRow("gradient stop") << QStringLiteral("home") << QStringLiteral("stopChip1");
        QTest::newRow("template filter")
            << QStringLiteral("templates") << QStringLiteral("templateFilter.warm");
    }
    void aChoiceKeepsItsControls() {
        QFETCH(QString, page);
        QFETCH(QString, control);
        FilledWindow filled(false);
        InterfaceFixture& ui = filled.ui();
        if (control.startsWith(u"stopChip")) {
            ui.model().useHomeGradientMode(false);
        }
        QVERIFY(filled.showPage(page, 1600, 1020));
        const QPointer<QQuickItem> chosen = ui.item(control);
        QVERIFY(chosen);
        const QList<AccessibleNode> before = qb::test::reachableNodes(ui.window());
        QVERIFY(!isChosen(*qb::test::nodeOf(before, chosen)));
        qb::test::nodeOf(before, chosen)->item->forceActiveFocus(Qt::TabFocusReason);
        qb::test::KeyboardDriver keys{ui.window()};
        keys.press(Qt::Key_Space);
        FilledWindow::settle(ui.window());
        QVERIFY2(chosen && chosen == ui.item(control), "made anew");
        QVERIFY(qb::test::isInside(keys.focused(), chosen));
        QVERIFY(isChosen(*qb::test::nodeOf(qb::test::reachableNodes(ui.window()), chosen)));
    }

    // Sticker layers of different pictures, as the eye and a screen reader meet them: each chip
    // shows what its layer holds (an icon's or an imported picture's title) and is named by it
    // after its place, and the chosen one is heard as chosen and marked on screen.
    void stickerLayersSayWhatTheyHold_data() {
        FilledWindow::addRowsOf("page", {"styleStudio"}, {QSize(900, 680), QSize(1600, 1020)});
    }
    void stickerLayersSayWhatTheyHold() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("styleStudio"), size.width(), size.height()));
        const QList<qb::EmojiThemeCategory>& themes = ui.model().themes().emojiThemes();
        QVERIFY(!themes.isEmpty() && themes.first().items.size() >= 2);
        QStringList held;
        for (const qb::EmojiThemeIcon& icon : themes.first().items.mid(0, 2)) {
            ui.model().selectStyleEmojiIcon(icon);
            held << icon.title;
        }
        const QList<qb::CustomAssetRecord>& assets = ui.model().favorites().customAssets();
        QVERIFY(!assets.isEmpty());
        ui.model().favorites().setSelectedCustomAssetID(assets.first().id);
        ui.model().addSelectedCustomAssetToStyleStudio();
        held << ui.language().localizedAssetTitle(assets.first().title);
        QCOMPARE(QSet<QString>(held.begin(), held.end()).size(), held.size());
        FilledWindow::settle(ui.window());

        const QList<AccessibleNode> nodes = qb::test::reachableNodes(ui.window());
        const QList<qb::test::ShownText> texts = qb::test::shownTexts(ui.window());
        QStringList names;
        for (int index = 0; index < held.size(); ++index) {
            QQuickItem* chip = ui.item(QStringLiteral("studioLayerChip.") + QString::number(index));
            QVERIFY(chip);
            QStringList shown;
            for (const qb::test::ShownText& text : texts) {
                if (qb::test::isInside(text.item, chip)) {
                    shown << text.item->property("text").toString();
                }
            }
            QVERIFY2(shown.contains(held[index]), qPrintable(shown.join(u", ")));
            const AccessibleNode* node = qb::test::nodeOf(nodes, chip);
            QVERIFY(node);
            QVERIFY2(node->name.endsWith(held[index]) && !node->name.startsWith(held[index]),
                     qPrintable(node->name));
            names << node->name;
            // The layer just added is the chosen one.
            const bool chosen = index == held.size() - 1;
            QCOMPARE(bool(node->state.checked), chosen);
            const QQuickItem* mark = chip->findChild<QQuickItem*>(QStringLiteral("layerChosenMark"));
            QVERIFY2(mark && mark->isVisible() == chosen, qPrintable(held[index]));
        }
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // Brought into sight as the keyboard brings it.
        qb::test::nodeOf(nodes,
                         ui.item(QStringLiteral("studioLayerChip.") + QString::number(held.size() - 1)))
            ->item->forceActiveFocus(Qt::TabFocusReason);
        FilledWindow::settle(ui.window());
        ui.grab(QStringLiteral("accessible/layers-%1-%2x%3")
                    .arg(chinese ? "zh" : "en")
                    .arg(size.width())
                    .arg(size.height()));
    }

    // A result is told for at least its reading time (never under 5 s) from when its alert comes
    // into sight, however long the page takes to show it: a gradient loaded from the
    // recommendations, a kit saved, home back to a solid colour.
    void everyResultIsToldForItsTime_data() {
        FilledWindow::addRowsOf("result", {"gradientTemplate", "styleKit", "solidAgain"},
                                {QSize(900, 680), QSize(1600, 1020)});
    }
    void everyResultIsToldForItsTime() {
        QFETCH(QString, result);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        const bool studio = result == u"styleKit";
        if (!studio) {
            ui.model().useHomeGradientMode(false);
        }
        QVERIFY(filled.showPage(studio ? QStringLiteral("styleStudio") : QStringLiteral("home"), size.width(),
                                size.height()));
        QQuickItem* control =
            result == u"gradientTemplate"
                ? firstNamedLike(ui.window()->contentItem(), QStringLiteral("templateCard_"))
                : ui.item(studio ? QStringLiteral("studio.saveKit") : QStringLiteral("modeTile.solid"));
        QVERIFY(control);
        AlertWatch watch(ui.window());
        QVERIFY(pressByAction(qb::test::reachableNodes(ui.window()), control));
        const QString said = ui.model().statusMessage();
        QVERIFY(!said.isEmpty());
        QTRY_VERIFY2(watch.sinceShown(said) >= 0, qPrintable(said));
        // Read in this order, the sum can only grow with any delay between the two reads.
        const int remaining = ui.model().statusLine().clearRemainingMilliseconds();
        const qint64 told = remaining + watch.sinceShown(said);
        const qint64 reading = qRound64(qb::folderbatch::resultSeconds(said) * 1000);
        QVERIFY2(remaining >= 0 && told >= reading - kTimerRoundingMs,
                 qPrintable(QStringLiteral("%1: %2 of %3 ms").arg(said).arg(told).arg(reading)));
    }

    // The Style Studio has one name wherever the eye or a screen reader meets it on its page: the
    // rail, the header and the page's own eyebrow; the rail shows it whole.
    void theStudioHasOneName_data() {
        FilledWindow::addRowsOf("page", {"styleStudio"}, {QSize(900, 680), QSize(1600, 1020)});
    }
    void theStudioHasOneName() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("styleStudio"), size.width(), size.height()));
        const QList<AccessibleNode> nodes = qb::test::reachableNodes(ui.window());
        QQuickItem* rail = ui.item(QStringLiteral("rail.styleStudio"));
        const AccessibleNode* railNode = qb::test::nodeOf(nodes, rail);
        QVERIFY(railNode);
        const QSet<QString> names{railNode->name, ui.text(QStringLiteral("pageTitle")),
                                  ui.text(QStringLiteral("studio.eyebrow"))};
        QVERIFY2(names.size() == 1, qPrintable(names.values().join(u" / ")));
        for (const qb::test::ShownText& shown : qb::test::shownTexts(ui.window())) {
            if (qb::test::isInside(shown.item, rail)) {
                QCOMPARE(shown.text, railNode->name);
                QVERIFY(!shown.item->property("truncated").toBool());
                QVERIFY2(
                    shown.item->property("fontInfo").toMap().value(QStringLiteral("pixelSize")).toInt() >= 10,
                    "squeezed to fit");
            }
        }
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

QB_REGISTER_TEST(AccessiblePagesTest, 4);
#include "tst_AccessiblePages.moc"
