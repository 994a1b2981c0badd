/*
 * Answers assistive tools' questions about a press area or text field by reading the live item,
 * its Accessible attached properties and its KeyGroup. Nothing is cached here, so role, state,
 * text and actions follow the item as it is when asked. Actions go back the other way, as signals
 * invoked on the attached properties or as focus given to the item. The text interface is offered
 * for text fields alone, and its offsets count characters of the displayed text.
 */
#include "ui/controls/ControlAccessible.h"

#include "ui/controls/AccessibleItems.h"
#include "ui/controls/KeyGroup.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

namespace qb {
namespace {

namespace ai = accessibleitems;

bool isTextInput(const QObject* object) {
    return object && object->inherits("QQuickTextInput");
}

bool attachedFlag(const QObject* attached, const char* name) {
    // Missing attached properties, or a property they lack, read as false.
    return attached && attached->property(name).toBool();
}

} // namespace

ControlAccessible::ControlAccessible(QQuickItem* item)
    : QuickItemAccessible(item) {
    // Tools that keep the states they were told hear when a control comes into use or goes out of it.
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
        QAccessible::State changed;
        // Marks which state changed, not its new value; tools read that from state().
        changed.disabled = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    });
}

bool ControlAccessible::isControl(const QQuickItem* item) {
    // Neither kind of item can be a loose label, so isExposed holds here just for those with
    // attached properties that are not ignored.
    return item && (item->inherits("QQuickMouseArea") || isTextInput(item)) && ai::isExposed(item);
}

bool ControlAccessible::isTextField() const {
    return isTextInput(object());
}

QString ControlAccessible::shownText() const {
    // For a password this is the masked text, so no caller here passes on the real one.
    return isTextField() ? item()->property("displayText").toString() : QString();
}

QAccessible::Role ControlAccessible::role() const {
    const QAccessible::Role role =
        ai::roleOf(item(), isTextField() ? QAccessible::EditableText : QAccessible::Button);
    // One of several in a group that the arrow keys move through, of which one is chosen.
    return role == QAccessible::Button && KeyGroup::chosenState(item()) ? QAccessible::RadioButton : role;
}

QAccessible::State ControlAccessible::state() const {
    const QQuickItem* control = item();
    const QObject* attached = ai::attachedOf(control);
    QAccessible::State state;
    const std::optional<bool> chosen = KeyGroup::chosenState(control);
    state.checkable = attachedFlag(attached, "checkable") || chosen.has_value();
    // A group member counts as checked through its group even when its attached properties say
    // nothing of it.
    state.checked = attachedFlag(attached, "checked") || chosen.value_or(false);
    state.selected = attachedFlag(attached, "selected");
    state.selectable = attachedFlag(attached, "selectable");
    state.pressed = attachedFlag(attached, "pressed");
    state.defaultButton = attachedFlag(attached, "defaultButton");
    const QQuickWindow* shownIn = control->window();
    // Looks at the item's own opacity; that of its ancestors is not multiplied in.
    if (!shownIn || !shownIn->isVisible() || !control->isVisible() || qFuzzyIsNull(control->opacity())) {
        state.invisible = true;
    }
    // Kept apart from invisible: an item scrolled out of a clipping list is offscreen but still
    // visible.
    state.offscreen = ai::isCutOff(control);
    state.focusable = control->activeFocusOnTab() || attachedFlag(attached, "focusable") || isTextField();
    state.focused = control->hasActiveFocus();
    if (isTextField()) {
        const bool readOnly = control->property("readOnly").toBool();
        state.readOnly = readOnly;
        state.editable = !readOnly;
        state.selectableText = true;
        // Echo mode 0 is Qt's normal display; the other modes mask or withhold what is typed.
        state.passwordEdit = control->property("echoMode").toInt() != 0;
    }
    // Has to come after focusable is worked out, as it takes that flag back from a disabled
    // control.
    if (!control->isEnabled()) {
        state.disabled = true;
        state.focusable = false;
    }
    return state;
}

QString ControlAccessible::text(QAccessible::Text kind) const {
    const QObject* attached = ai::attachedOf(item());
    switch (kind) {
    case QAccessible::Name:
        return attached ? attached->property("name").toString() : QString();
    case QAccessible::Description: {
        // A control Tab passes by says how it is reached.
        const QString own = attached ? attached->property("description").toString() : QString();
        const QString hint = KeyGroup::arrowKeysHint(item());
        // The line break goes in just when both parts have text; with one empty, the sum is the
        // other part alone.
        return own.isEmpty() || hint.isEmpty() ? own + hint : own + QLatin1Char('\n') + hint;
    }
    case QAccessible::Value:
        return shownText();
    default:
        return {};
    }
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface) {
        // The cast matters: each base sits at its own address in the object, and the caller turns
        // the void pointer straight back into the interface type it asked for.
        return static_cast<QAccessibleActionInterface*>(this);
    }
    if (type == QAccessible::TextInterface && isTextField()) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleObject::interface_cast(type);
}

QStringList ControlAccessible::actionNames() const {
    if (!item()->isEnabled()) {
        return {};
    }
    QStringList names;
    // Goes by the reported role, so a button in a choosing group offers toggle as well as press,
    // and a text field offers neither.
    switch (role()) {
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        names << toggleAction() << pressAction();
        break;
    case QAccessible::EditableText:
        break;
    default:
        names << pressAction();
        break;
    }
    if (state().focusable) {
        names << setFocusAction();
    }
    return names;
}

void ControlAccessible::doAction(const QString& actionName) {
    QQuickItem* control = item();
    // Checked again here, since a tool may act on names it fetched before the control was
    // disabled.
    if (!control->isEnabled()) {
        return;
    }
    // Handled before the attached properties are looked up because focus does not need them.
    if (actionName == setFocusAction()) {
        control->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    QObject* attached = ai::attachedOf(control);
    if (!attached) {
        return;
    }
    // The attached properties' signals, which the control's Accessible.onPressAction handles.
    if (actionName == pressAction()) {
        QMetaObject::invokeMethod(attached, "pressAction");
    } else if (actionName == toggleAction()) {
        QMetaObject::invokeMethod(attached, "toggleAction");
    }
}

QStringList ControlAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

void ControlAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    // The offsets stay 0 and 0 for an index other than 0 or when nothing is selected, so callers
    // get defined values.
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = item()->property("selectionStart").toInt();
        *endOffset = item()->property("selectionEnd").toInt();
    }
}

int ControlAccessible::selectionCount() const {
    // Equal ends mean a bare caret. The field holds one range at most, so the count is 0 or 1.
    return item()->property("selectionStart").toInt() != item()->property("selectionEnd").toInt() ? 1 : 0;
}

void ControlAccessible::addSelection(int startOffset, int endOffset) {
    // With a single range to hold, adding a selection replaces the present one.
    setSelection(0, startOffset, endOffset);
}

void ControlAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        QMetaObject::invokeMethod(item(), "deselect");
    }
}

void ControlAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        QMetaObject::invokeMethod(item(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
    }
}

int ControlAccessible::cursorPosition() const {
    return item()->property("cursorPosition").toInt();
}

void ControlAccessible::setCursorPosition(int position) {
    item()->setProperty("cursorPosition", position);
}

QString ControlAccessible::text(int startOffset, int endOffset) const {
    // The end is exclusive: offsets 1 and 3 of "hello" give "el".
    return shownText().mid(startOffset, endOffset - startOffset);
}

int ControlAccessible::characterCount() const {
    return int(shownText().size());
}

QRect ControlAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    // A character's width is the distance between the caret places before and after it: x of 10
    // and 18 gives 8. For the last character, offset + 1 is the place after the text, which is a
    // valid position. The minimum of 1 keeps a character without advance from having an empty
    // rectangle.
    QRectF at;
    QRectF next;
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, at), Q_ARG(int, offset));
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, next),
                              Q_ARG(int, offset + 1));
    return ai::onScreen(item(), QRectF(at.x(), at.y(), std::max(next.x() - at.x(), 1.0), at.height()));
}

int ControlAccessible::offsetAtPoint(const QPoint& point) const {
    // Both the point and characterRect are in screen coordinates. The scan returns the first hit,
    // and -1 for a point beside the text or in an empty field.
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point)) {
            return offset;
        }
    }
    return -1;
}

void ControlAccessible::scrollToSubstring(int, int) {}

// Reports the whole text as one run without attributes, whatever offset is asked for.
QString ControlAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace qb
