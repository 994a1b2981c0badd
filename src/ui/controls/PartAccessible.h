#pragma once

#include "ui/controls/QuickItemAccessible.h"

class QQuickItem;

namespace qb {

// What assistive tools are told of a part of the interface that holds others (a dialog, a menu, an
// alert, a list): the Accessible attached properties' role, name, description and states, its place on
// screen, and its exposed content as children. Focused only while it holds the keyboard focus itself:
// Qt 6.4 reports a dialog focused whenever a control inside it is, so two nodes would say so at once.
class PartAccessible : public QuickItemAccessible {
public:
    explicit PartAccessible(QQuickItem* item);

    // Plain items, not Qt Quick's own controls, that carry the Accessible attached properties.
    static bool isPart(const QQuickItem* item);

    QAccessible::State state() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
};

} // namespace qb
