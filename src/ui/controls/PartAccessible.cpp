/*
 * Describes a containing item to assistive tools from its attached Accessible object, looked up
 * again at each call, while visibility, clipping and focus come from the item and its window. The
 * base class supplies the place in the tree.
 */
#include "ui/controls/PartAccessible.h"

#include "ui/controls/AccessibleItems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace qb {
namespace {

namespace ai = accessibleitems;

// A missing attached object, or a property it does not have, reads as false.
bool attachedFlag(const QObject* attached, const char* name) {
    return attached && attached->property(name).toBool();
}

} // namespace

PartAccessible::PartAccessible(QQuickItem* item)
    : QuickItemAccessible(item) {}

// The attached object must already exist when this is asked, or the item is not taken for a part.
bool PartAccessible::isPart(const QQuickItem* item) {
    // Qt Quick's controls keep the interfaces Qt gives them (a scroll bar's value among them).
    return item && !item->inherits("QQuickControl") && ai::attachedOf(item);
}

QAccessible::Role PartAccessible::role() const {
    // Grouping is passed as the role to fall back on.
    return ai::roleOf(item(), QAccessible::Grouping);
}

QAccessible::State PartAccessible::state() const {
    const QQuickItem* part = item();
    const QObject* attached = ai::attachedOf(part);
    QAccessible::State state;
    const QQuickWindow* shownIn = part->window();
    state.invisible =
        !shownIn || !shownIn->isVisible() || !part->isVisible() || qFuzzyIsNull(part->opacity());
    state.offscreen = ai::isCutOff(part);
    state.focusable = attachedFlag(attached, "focusable");
    // Compared with the exact item, so focus on a control inside leaves this false.
    state.focused = shownIn && shownIn->activeFocusItem() == part;
    state.selectable = attachedFlag(attached, "selectable");
    state.selected = attachedFlag(attached, "selected");
    state.checkable = attachedFlag(attached, "checkable");
    state.checked = attachedFlag(attached, "checked");
    return state;
}

QString PartAccessible::text(QAccessible::Text kind) const {
    const QObject* attached = ai::attachedOf(item());
    if (!attached) {
        return {};
    }
    switch (kind) {
    case QAccessible::Name:
        return attached->property("name").toString();
    case QAccessible::Description:
        return attached->property("description").toString();
    // Other kinds of text, such as a value or help, are empty.
    default:
        return {};
    }
}

} // namespace qb
