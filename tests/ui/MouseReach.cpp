#include "MouseReach.h"

#include "Scrolling.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

namespace qb::test::mousereach {
namespace {

// Room a person leaves around a control they scroll into sight.
constexpr double kMargin = 6;
constexpr int kMostNotches = 80;
constexpr int kMostDrags = 6;

bool isView(const QQuickItem* item) {
    return item->inherits("QQuickFlickable");
}

double number(const QQuickItem* item, const char* name) {
    return item->property(name).toDouble();
}

QQuickItem* findBar(QQuickItem* item, const QQuickItem* view, bool horizontal) {
    if (!item->isVisible()) {
        return nullptr;
    }
    if (item->inherits("QQuickScrollBar") && item->property("view").value<QQuickItem*>() == view &&
        item->property("horizontal").toBool() == horizontal) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findBar(child, view, horizontal)) {
            return found;
        }
    }
    return nullptr;
}

// Where the view must stand along one axis to show [start, end] of its content, moving as little as
// possible; `position` when it shows it already.
double wantedPosition(double position, double viewSize, double start, double end, double origin,
                      double contentSize) {
    double wanted = position;
    if (end - start + 2 * kMargin > viewSize || start - kMargin < position) {
        wanted = start - kMargin;
    } else if (end + kMargin > position + viewSize) {
        wanted = end + kMargin - viewSize;
    }
    return std::clamp(wanted, origin, std::max(origin, origin + contentSize - viewSize));
}

void slide(QQuickWindow* window, QPointF from, QPointF to) {
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
        QTest::mouseMove(window, (from + (to - from) * step / kSteps).toPoint());
        QTest::qWait(5);
    }
}

// Drags the view's content by `delta` of its scroll position, in steps, and lets go once it stands
// still under the pointer so it does not fly on.
void dragContent(QQuickWindow* window, QQuickItem* view, QPointF delta) {
    const QPointF from = scrolling::shownRect(view).center();
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    slide(window, from, from - delta);
    // Held still a moment before letting go (the events carry the pause in their times).
    QTest::mouseRelease(window, Qt::LeftButton, {}, (from - delta).toPoint(), 400);
    scrolling::waitUntilStill(view);
}

// A point over the view, outside any other view inside it that would take the wheel first.
QList<QPointF> wheelPoints(QQuickItem* view) {
    const QRectF shown = scrolling::shownRect(view);
    QList<QPointF> points{shown.center()};
    for (const double x : {0.1, 0.5, 0.9}) {
        for (const double y : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            points << QPointF(shown.left() + x * shown.width(), shown.top() + y * shown.height());
        }
    }
    return points;
}

// Turns the wheel over the view until it stands at `wanted` or goes no further.
void wheelTowards(QQuickWindow* window, QQuickItem* view, double wanted) {
    const QList<QPointF> points = wheelPoints(view);
    qsizetype point = 0;
    for (int notch = 0; notch < kMostNotches && point < points.size(); ++notch) {
        const double position = number(view, "contentY");
        if (std::abs(position - wanted) < 1) {
            return;
        }
        const bool down = wanted > position;
        scrolling::turnWheel(window, points[point], QPoint(0, down ? -120 : 120));
        scrolling::waitUntilStill(view);
        const double moved = number(view, "contentY");
        if (moved == position) {
            ++point; // another view took the turn, or this one is at its end
        } else if ((moved > wanted) == down && std::abs(moved - wanted) >= 1) {
            return; // past the wanted place: the control is in sight
        }
    }
}

bool holdsViews(const QQuickItem* item) {
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [](const QQuickItem* child) { return isView(child) || holdsViews(child); });
}

// A strip of cards is dragged by its content; a row of panels, whose every spot a press and drag
// would start in a panel, must have a scroll bar.
QString scrollSideways(QQuickWindow* window, QQuickItem* view, double wanted) {
    QQuickItem* bar = scrollBarOf(view, true);
    if (!bar && holdsViews(view)) {
        return QStringLiteral("%1 scrolls sideways without a scroll bar").arg(view->objectName());
    }
    for (int attempt = 0; attempt < kMostDrags; ++attempt) {
        const double delta = wanted - number(view, "contentX");
        if (std::abs(delta) < 1) {
            break;
        }
        if (bar) {
            dragScrollBar(window, bar, delta);
        } else {
            dragContent(window, view, QPointF(delta, 0));
        }
    }
    return {};
}

// The part of `wanted` that lies in `room`, or where it lies outside, the edge of the room nearest to
// it, as large as `wanted` where the room allows.
QRectF keptInside(const QRectF& wanted, const QRectF& room) {
    const auto along = [](double start, double end, double roomStart, double roomEnd) {
        const double size = std::min(end - start, roomEnd - roomStart);
        if (end <= roomStart) {
            return std::pair(roomStart, roomStart + size);
        }
        if (start >= roomEnd) {
            return std::pair(roomEnd - size, roomEnd);
        }
        return std::pair(std::max(start, roomStart), std::min(end, roomEnd));
    };
    const auto [left, right] = along(wanted.left(), wanted.right(), room.left(), room.right());
    const auto [top, bottom] = along(wanted.top(), wanted.bottom(), room.top(), room.bottom());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Scrolls the view so that it shows the control, or where the control stands in a view inside this
// one that must scroll too, the part of that inner view the control will come to.
QString bringIntoView(QQuickWindow* window, QQuickItem* view, const QList<QQuickItem*>& inner,
                      QQuickItem* control) {
    auto* content = view->property("contentItem").value<QQuickItem*>();
    QRectF rect = control->mapRectToItem(content, control->boundingRect());
    for (QQuickItem* innerView : inner) {
        rect = keptInside(rect, innerView->mapRectToItem(content, innerView->boundingRect()));
    }
    const double x = number(view, "contentX");
    const double wantedX = wantedPosition(x, view->width(), rect.left(), rect.right(),
                                          number(view, "originX"), number(view, "contentWidth"));
    if (std::abs(wantedX - x) >= 1) {
        if (QString why = scrollSideways(window, view, wantedX); !why.isEmpty()) {
            return why;
        }
    }
    const double y = number(view, "contentY");
    const double wantedY = wantedPosition(y, view->height(), rect.top(), rect.bottom(),
                                          number(view, "originY"), number(view, "contentHeight"));
    if (std::abs(wantedY - y) >= 1) {
        wheelTowards(window, view, wantedY);
    }
    return {};
}

} // namespace

QQuickItem* scrollBarOf(QQuickItem* view, bool horizontal) {
    return view->window() ? findBar(view->window()->contentItem(), view, horizontal) : nullptr;
}

void dragScrollBar(QQuickWindow* window, QQuickItem* bar, double contentDelta) {
    const auto* view = bar->property("view").value<QQuickItem*>();
    const auto* handle = bar->property("contentItem").value<QQuickItem*>();
    const bool horizontal = bar->property("horizontal").toBool();
    const double track = horizontal
                             ? bar->width() - number(bar, "leftPadding") - number(bar, "rightPadding")
                             : bar->height() - number(bar, "topPadding") - number(bar, "bottomPadding");
    const double contentSize = number(view, horizontal ? "contentWidth" : "contentHeight");
    const double pixels = contentDelta / contentSize * track;
    const QPointF from = handle->mapToScene(handle->boundingRect().center());
    const QPointF to = from + (horizontal ? QPointF(pixels, 0) : QPointF(0, pixels));
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    slide(window, from, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
    QTest::qWait(20);
}

QString bringIntoSight(QQuickWindow* window, QQuickItem* control) {
    QList<QQuickItem*> views;
    for (QQuickItem* item = control->parentItem(); item; item = item->parentItem()) {
        if (isView(item)) {
            views.prepend(item);
        }
    }
    // A list may let go of the control while it scrolls (it makes a new one when the row comes back):
    // there is nothing left to bring into sight then.
    const QPointer<QQuickItem> guard(control);
    // An inner view that moves its content may take the control out of an outer view's sight again.
    for (int pass = 0; pass < 3 && guard && !isInSight(control); ++pass) {
        for (qsizetype index = 0; index < views.size() && guard; ++index) {
            if (QString why = bringIntoView(window, views[index], views.mid(index + 1), control);
                !why.isEmpty()) {
                return why;
            }
        }
    }
    if (!guard || isInSight(control)) {
        return {};
    }
    const QRectF rect = control->mapRectToScene(control->boundingRect());
    const QRectF shown = scrolling::shownRect(control);
    return QStringLiteral("at %1,%2 %3x%4 shows %5,%6 %7x%8")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(shown.x())
        .arg(shown.y())
        .arg(shown.width())
        .arg(shown.height());
}

bool isInSight(const QQuickItem* control) {
    const QRectF rect = control->mapRectToScene(control->boundingRect());
    const QRectF shown = scrolling::shownRect(control);
    if (!shown.contains(rect.center())) {
        return false;
    }
    // Most of it, or most of the room the clips around it leave where it is larger than that.
    QRectF room = control->window() ? QRectF(QPointF(0, 0), control->window()->size()) : rect;
    for (const QQuickItem* parent = control->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip()) {
            room = room.intersected(parent->mapRectToScene(parent->boundingRect()));
        }
    }
    const auto area = [](const QRectF& r) { return r.width() * r.height(); };
    return area(shown) >= 0.6 * std::min(area(rect), area(room));
}

bool pressReaches(QQuickWindow* window, QQuickItem* control) {
    const QPoint middle = control->mapToScene(control->boundingRect().center()).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, middle);
    QQuickItem* grabber = window->mouseGrabberItem();
    const bool reached = grabber && (grabber == control || control->isAncestorOf(grabber));
    if (grabber) {
        grabber->ungrabMouse();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, middle);
    return reached;
}

} // namespace qb::test::mousereach
