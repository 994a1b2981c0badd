#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <Qt>

class QQuickItem;
class QQuickWindow;

namespace qb::test {

// Scrolling as a person does it, and the scroll positions of a window's views.
namespace scrolling {

// The part of the item in sight: inside the window and every clipping item around it.
QRectF shownRect(const QQuickItem* item);
// Every view under `root` that can scroll, outer ones first.
QList<QQuickItem*> scrollableViews(QQuickItem* root);
// One notch of the wheel at a point of the window: `angle` is the wheel's turn (0, -120 is one notch
// down). Each notch gets a time of its own, far enough from the last that Flickable counts it alone.
void turnWheel(QQuickWindow* window, QPointF point, QPoint angle,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Waits until the view stands still after a wheel turn or a drag.
void waitUntilStill(QQuickItem* view);
// Turns the mouse wheel `notches` notches over the middle of the part of the view in sight, down
// (or sideways towards the end) for a positive count and back for a negative one, and waits after
// each notch until the view stands still. Nothing happens to a view out of sight.
void wheel(QQuickWindow* window, QQuickItem* view, int notches);
// Turns the mouse wheel `notches` notches down over each scrollable view under `root`, outer ones
// first.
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
