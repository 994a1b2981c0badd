#pragma once

#include <QQuickItem>

namespace qb {

// A part of the window that assistive tools skip while it is inert: the page behind a dialog, which
// shows dimmed but takes no part while the dialog is open. Give it Accessible attached properties
// (a role) so the tree has it as a node; its content is then the node's children, or none while inert.
class AccessibleRegion : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool inert READ isInert WRITE setInert NOTIFY inertChanged)
public:
    explicit AccessibleRegion(QQuickItem* parent = nullptr);

    bool isInert() const { return m_inert; }
    void setInert(bool inert);

Q_SIGNALS:
    void inertChanged();

private:
    bool m_inert = false;
};

} // namespace qb
