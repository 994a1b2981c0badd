#pragma once

#include "ui/controls/QuickItemAccessible.h"

class QQuickItem;

namespace qb {

// What assistive tools are told of a control of the interface: a press area (button, tab, link, check
// box, menu entry) or a text field. Qt 6.4 reports every Qt Quick item as enabled whatever its
// `enabled`, so a control out of use is read out as usable; this reports it disabled, offers no action
// on it, and is otherwise what Qt Quick reports: the Accessible attached properties' role, name,
// description and states, the item's place on screen, and a text field's text, caret and selection
// (a password field's as shown, hidden).
class ControlAccessible : public QuickItemAccessible,
                          public QAccessibleActionInterface,
                          public QAccessibleTextInterface {
public:
    explicit ControlAccessible(QQuickItem* item);

    // Presses and text fields that carry the Accessible attached properties.
    static bool isControl(const QQuickItem* item);

    QAccessible::State state() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    bool isTextField() const;
    // The text as the field shows it.
    QString shownText() const;
};

} // namespace qb
