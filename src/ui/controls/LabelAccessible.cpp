/*
 * Presents a text item to assistive tools by reading the item and its attached Accessible object
 * afresh on each call, so no answer is stored that could go stale. The base class supplies its
 * place in the tree. Name and character queries both draw on shownText(), so they follow the same
 * property.
 */
#include "ui/controls/LabelAccessible.h"

#include "ui/controls/AccessibleItems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace qb {
namespace {

namespace ai = accessibleitems;

} // namespace

LabelAccessible::LabelAccessible(QQuickItem* item)
    : QuickItemAccessible(item) {}

bool LabelAccessible::isLabel(const QQuickItem* item) {
    // By type alone: the interface is made once, often while the item's attached properties are
    // still being made.
    return item && item->inherits("QQuickText");
}

QAccessible::Role LabelAccessible::role() const {
    return ai::roleOf(item(), QAccessible::StaticText);
}

QString LabelAccessible::shownText() const {
    return item()->property("text").toString();
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State state;
    const QQuickItem* label = item();
    const QQuickWindow* shownIn = label->window();
    // isVisible() already takes hidden parents into account but not opacity, so a label faded to
    // nothing is tested for separately.
    state.invisible =
        !shownIn || !shownIn->isVisible() || !label->isVisible() || qFuzzyIsNull(label->opacity());
    state.offscreen = ai::isCutOff(label);
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

QString LabelAccessible::text(QAccessible::Text kind) const {
    const QObject* attached = ai::attachedOf(item());
    switch (kind) {
    case QAccessible::Name: {
        const QString name = attached ? attached->property("name").toString() : QString();
        // A name set on the item wins; with none, or an empty one, the label is read out as its
        // own text.
        return name.isEmpty() ? shownText() : name;
    }
    case QAccessible::Description:
        return attached ? attached->property("description").toString() : QString();
    default:
        return {};
    }
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast moves the pointer to the second base class; a bare `this` returned as void*
        // would be read as the wrong interface.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

void LabelAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString LabelAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: on "Label", 1 and 3 give "ab".
    return shownText().mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const {
    return int(shownText().size());
}

// The whole text counts as one run without attributes, whatever offset is asked for.
QString LabelAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace qb
