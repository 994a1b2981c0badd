#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace qb::test {

// Scrolling as a person does it, and the scroll positions of a window's views.
namespace scrolling {

// Every view under `root` that can scroll, outer ones first.
QList<QQuickItem*> scrollableViews(QQuickItem* root);
// Turns the mouse wheel `notches` notches down over the middle of each scrollable view under `root`,
// and waits until they stand still.
void wheelDown(QQuickWindow* window, QQuickItem* root, int notches);
// Scrolls the views around the item just far enough that it is in sight, as a person would before
// clicking it.
void reveal(QQuickItem* item);
// contentX and contentY of every view in the window, in the order they stand in the item tree.
QList<QPointF> positions(QQuickWindow* window);
// The views of the window scrolled past the ends of their content, described.
QStringList beyondTheirContent(QQuickWindow* window);
// Puts the views of the window, in the same order, at those positions; false when the window has
// other views than the one the positions were taken from.
bool restore(QQuickWindow* window, const QList<QPointF>& positions);

} // namespace scrolling
} // namespace qb::test
