#pragma once

#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTreeView>
#include <QWidget>

namespace qb::test {

// The shown buttons of a widget dialog whose text does not fit, with a frame's room beside it.
inline QStringList cutButtonTexts(const QWidget& dialog) {
    QStringList cut;
    for (const auto* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) {
            continue;
        }
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        if (button->width() < textWidth + 16) {
            cut << QStringLiteral("%1 (%2 for %3)").arg(button->text()).arg(button->width()).arg(textWidth);
        }
    }
    return cut;
}

// The columns after the first (the name, which takes the rest) narrower than what they show.
inline QList<int> narrowColumns(const QTreeView& view) {
    QList<int> narrow;
    const QAbstractItemView& items = view; // the tree view's own measure, public through its base
    for (int column = 1; column < view.header()->count(); ++column) {
        if (!view.isColumnHidden(column) && view.columnWidth(column) < items.sizeHintForColumn(column)) {
            narrow << column;
        }
    }
    return narrow;
}

} // namespace qb::test
