/*
 * Chooses which accessible interface Qt hands to assistive tools for a Qt Quick item and registers
 * that choice with Qt. Qt calls the installed factories with an object; interfaceFor tries region,
 * label, control and part in turn, and null leaves the object to other factories. RegionAccessible
 * keeps no copy of the tree: it reads the region and its exposed children again on each call, so
 * turning a region inert empties its node at once.
 */
#include "ui/controls/AccessibleInterfaces.h"

#include "ui/adapters/AnnouncedLabel.h"
#include "ui/controls/AccessibleItems.h"
#include "ui/controls/AccessibleRegion.h"
#include "ui/controls/ControlAccessible.h"
#include "ui/controls/LabelAccessible.h"
#include "ui/controls/PartAccessible.h"

#include <QAccessibleObject>
#include <QQuickWindow>
#include <mutex>

namespace qb::accessibleinterfaces {
namespace {

namespace ai = accessibleitems;

// A region: its attached role and name, its place on screen, and its content as children unless
// it is inert.
class RegionAccessible : public QAccessibleObject {
public:
    explicit RegionAccessible(AccessibleRegion* region)
        : QAccessibleObject(region) {}

    QWindow* window() const override { return region()->window(); }
    QRect rect() const override { return ai::onScreen(region()); }
    QAccessibleInterface* parent() const override { return ai::parentOf(region()); }
    QAccessibleInterface* child(int index) const override {
        // The list is built anew per call, so an index from an earlier childCount may be out of
        // range by now; that gives null.
        const QList<QQuickItem*> children = content();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int childCount() const override { return int(content().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface whose object is gone or is no Quick item casts to null, which the list does
        // not hold, so the answer is -1.
        return child ? int(content().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = region()->isInert() || !region()->isVisible() || !region()->window() ||
                          !region()->window()->isVisible();
        return state;
    }
    QAccessible::Role role() const override { return ai::roleOf(region(), QAccessible::Grouping); }
    QString text(QAccessible::Text kind) const override {
        const QObject* attached = ai::attachedOf(region());
        return kind == QAccessible::Name && attached ? attached->property("name").toString() : QString();
    }

private:
    AccessibleRegion* region() const { return static_cast<AccessibleRegion*>(object()); }
    QList<QQuickItem*> content() const {
        return region()->isInert() ? QList<QQuickItem*>() : ai::exposedChildren(region());
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    // The static_cast below relies on this check.
    if (!object || !object->isQuickItemType()) {
        return nullptr;
    }
    auto* item = static_cast<QQuickItem*>(object);
    // A region without attached properties, or ignored, is no node; its children then move up to
    // the nearest exposed ancestor.
    if (auto* region = qobject_cast<AccessibleRegion*>(item); region && ai::isExposed(region)) {
        return new RegionAccessible(region);
    }
    if (LabelAccessible::isLabel(item)) {
        return new LabelAccessible(item);
    }
    if (ControlAccessible::isControl(item)) {
        return new ControlAccessible(item);
    }
    return PartAccessible::isPart(item) ? new PartAccessible(item) : nullptr;
}

} // namespace

void install() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        QAccessible::installFactory(interfaceFor);
        QAccessible::installFactory(AnnouncedLabel::accessibleFor);
    });
}

} // namespace qb::accessibleinterfaces
