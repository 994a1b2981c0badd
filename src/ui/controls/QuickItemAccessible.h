#pragma once

#include <QAccessibleObject>

class QQuickItem;

namespace qb {

// Where an accessible Qt Quick item stands in the tree assistive tools walk: its window, its place on
// screen, its parent and its children as they are exposed (accessibleitems). The interfaces of our
// own kinds of item build on it.
class QuickItemAccessible : public QAccessibleObject {
public:
    explicit QuickItemAccessible(QQuickItem* item);

    QWindow* window() const override;
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    QQuickItem* item() const;
};

} // namespace qb
