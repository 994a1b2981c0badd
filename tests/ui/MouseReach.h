#pragma once

#include <QString>

class QQuickItem;
class QQuickWindow;

namespace qb::test::mousereach {

// The scroll bar that moves the view sideways (or up and down), or none.
QQuickItem* scrollBarOf(QQuickItem* view, bool horizontal);

// Drags the scroll bar's handle with the mouse until its view has moved by `contentDelta` along the
// bar (as near as the handle's pixels allow).
void dragScrollBar(QQuickWindow* window, QQuickItem* bar, double contentDelta);

// Brings the control into sight with a plain mouse alone, as a person does: a view that scrolls
// sideways by dragging its scroll bar, or its content where it has none; a view that scrolls up and
// down by turning the wheel over it. The views around the control are taken outer ones first. A row
// that holds views of its own (panels) and scrolls sideways must have a scroll bar: a press there
// lands in a panel. The empty text when the control's middle then stands in sight, else why not.
QString bringIntoSight(QQuickWindow* window, QQuickItem* control);

// Whether the control shows enough of itself to be seen and clicked: its middle is in sight, and so is
// most of it (or as much as its views can show).
bool isInSight(const QQuickItem* control);

// Presses the mouse in the middle of the control and tells whether the press went to it (or to a part
// of it); the press is then taken back, so nothing is clicked.
bool pressReaches(QQuickWindow* window, QQuickItem* control);

} // namespace qb::test::mousereach
