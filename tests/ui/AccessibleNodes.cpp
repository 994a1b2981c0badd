/*
 * Flattens the accessibility tree under a window into a list that tests can search, filter and
 * print. reachableNodes makes that list, and nodeOf and describeTree read it, while findNode walks
 * the live tree instead and hands back Qt's own interface. Both walks go depth first and stop at
 * the same depth limit.
 */
#include "AccessibleNodes.h"

#include "ui/controls/FocusKeeper.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>

namespace qb::test {
namespace {

// Deeper than any page nests its items: a tree that loops ends here.
constexpr int kDepthLimit = 64;

// A node is appended before its children, so a parent always precedes its descendants. The window
// itself is not listed: its children get depth 0, and the deepest nodes listed have depth 64.
void collectNodes(QAccessibleInterface* node, QList<AccessibleNode>& nodes, int depth) {
    if (!node || depth > kDepthLimit) {
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) {
            continue;
        }
        // The item is null when the accessible object is not a QQuickItem, so readers of the list
        // must allow for that.
        nodes.append({child->role(), child->text(QAccessible::Name),
                      qobject_cast<QQuickItem*>(child->object()), child->state(), depth,
                      child->text(QAccessible::Description)});
        collectNodes(child, nodes, depth + 1);
    }
}

// The start node is never tested, only what lies below it. A null child needs no check of its own
// before the recursion, which returns null for it.
QAccessibleInterface* find(QAccessibleInterface* node, QAccessible::Role role, const QString& name,
                           int depth) {
    if (!node || depth > kDepthLimit) {
        return nullptr;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child && child->role() == role && child->text(QAccessible::Name) == name) {
            return child;
        }
        if (QAccessibleInterface* found = find(child, role, name, depth + 1)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QList<AccessibleNode> reachableNodes(QQuickWindow* window) {
    QList<AccessibleNode> nodes;
    collectNodes(QAccessible::queryAccessibleInterface(window), nodes, 0);
    return nodes;
}

bool isControlRole(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::Link ||
           role == QAccessible::EditableText || role == QAccessible::PageTab ||
           role == QAccessible::MenuItem || role == QAccessible::RadioButton ||
           role == QAccessible::ComboBox || role == QAccessible::ScrollBar || role == QAccessible::Slider;
}

bool isShowing(const AccessibleNode& node) {
    return !node.state.invisible && !node.state.offscreen;
}

bool isInside(const QQuickItem* item, const QQuickItem* container) {
    for (; item; item = item->parentItem()) {
        if (item == container) {
            return true;
        }
    }
    return false;
}

// Takes the first match in list order. The result points into `nodes`, so that list must outlive
// it and stay unchanged. A null item matches nothing, since isInside ends its climb before it
// could compare with null.
const AccessibleNode* nodeOf(const QList<AccessibleNode>& nodes, const QQuickItem* item) {
    for (const AccessibleNode& node : nodes) {
        if (node.item && isInside(node.item, item)) {
            return &node;
        }
    }
    return nullptr;
}

QAccessibleInterface* findNode(QAccessibleInterface* node, QAccessible::Role role, const QString& name) {
    return find(node, role, name, 0);
}

QString describeTree(const QList<AccessibleNode>& nodes) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    QString text;
    for (const AccessibleNode& node : nodes) {
        QStringList states;
        const auto add = [&states](bool on, const char* name) {
            if (on) {
                states << QString::fromLatin1(name);
            }
        };
        add(node.state.invisible, "invisible");
        add(node.state.offscreen, "offscreen");
        add(node.state.disabled, "disabled");
        add(node.state.focusable, "focusable");
        add(node.state.checkable, "checkable");
        add(node.state.checked, "checked");
        add(node.state.selectable, "selectable");
        add(node.state.selected, "selected");
        // A node at depth 3 is indented by six spaces. The four texts go into one arg() call,
        // which fills the places in a single pass, so a "%1" inside a node's name is printed as it
        // is.
        text += QString(2 * node.depth, QLatin1Char(' ')) +
                QStringLiteral("%1 \"%2\" [%3] %4\n")
                    .arg(QString::fromLatin1(roles.valueToKey(node.role)), node.name,
                         states.join(QLatin1Char(' ')), FocusKeeper::controlName(node.item));
    }
    return text;
}

} // namespace qb::test
