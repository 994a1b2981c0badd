#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace qb::test {

// One node of what assistive tools reach from a window.
struct AccessibleNode {
    QAccessible::Role role;
    QString name;
    QQuickItem* item;
    QAccessible::State state;
    int depth;
    QString description;
};

// What assistive tools can reach from the window, depth first.
QList<AccessibleNode> reachableNodes(QQuickWindow* window);
// Roles a person acts on.
bool isControlRole(QAccessible::Role role);
// Reported as showing: neither invisible nor off screen.
bool isShowing(const AccessibleNode& node);
bool isInside(const QQuickItem* item, const QQuickItem* container);
// The node of the item, or of its nearest part that assistive tools see.
const AccessibleNode* nodeOf(const QList<AccessibleNode>& nodes, const QQuickItem* item);
// The first node of that role and name under `node`.
QAccessibleInterface* findNode(QAccessibleInterface* node, QAccessible::Role role, const QString& name);
// The tree as text, one node a line, indented by depth: role, name, the states that matter, and the
// name of the item or of its nearest named parent.
QString describeTree(const QList<AccessibleNode>& nodes);

} // namespace qb::test
