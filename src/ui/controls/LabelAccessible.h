#pragma once

#include "ui/controls/QuickItemAccessible.h"

class QQuickItem;

namespace qb {

// What assistive tools are told of a text shown as a label (a Text item, the static text role unless
// it is given another):
// its name, its place on screen, and its characters through the text interface. Qt 6.4 gives such
// an item a text interface with no characters and reports it focusable, though the keyboard never
// goes to it.
class LabelAccessible : public QuickItemAccessible, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QQuickItem* item);

    // Text items.
    static bool isLabel(const QQuickItem* item);

    QAccessible::State state() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    // The characters the label shows.
    QString shownText() const;
};

} // namespace qb
