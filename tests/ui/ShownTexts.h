#pragma once

#include "AccessibleNodes.h"

#include <QList>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace qb::test {

// One text drawn in the window, as a sighted person reads it.
struct ShownText {
    QQuickItem* item;
    QString text;
};

// The words drawn in the window: every visible text item with letters or digits, symbols of the
// symbol font aside.
QList<ShownText> shownTexts(QQuickWindow* window);
// Of the shown texts, those that no node of the tree says: none has it as its name or description, or
// holds it in them (in any case, as a title drawn in capitals is named in its own).
QStringList unsaidTexts(const QList<ShownText>& texts, const QList<AccessibleNode>& nodes);

} // namespace qb::test
