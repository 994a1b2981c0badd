/*
 * Finds the flickable views below an item, moves them with made-up wheel events or by setting
 * their position, and reads where they stand. Views come from a walk down the item tree that lists
 * a parent before its children; turning outer views first and matching saved positions to views
 * both rest on that order. Wheel turns are sent one at a time, with a wait for the view to settle
 * after each, and they share one running clock for their timestamps.
 */
#include "Scrolling.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

namespace qb::test::scrolling {
namespace {

// Goes by class name, so list and grid views, which derive from Flickable, count too.
bool isView(const QQuickItem* item) {
    return item->inherits("QQuickFlickable");
}

// A faded item (opacity 0) is there all the same; it only does not show.
bool isShown(const QQuickItem* item, bool countsFaded) {
    // Opacity has to be checked on each ancestor: an item keeps its own value of 1 inside a parent
    // faded to 0.
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || (!countsFaded && item->opacity() <= 0)) {
            return false;
        }
    }
    return true;
}

void collectViews(QQuickItem* item, bool countsFaded, QList<QQuickItem*>& views) {
    if (isView(item) && isShown(item, countsFaded)) {
        views << item;
    }
    // Children are walked even when the item itself is left out.
    for (QQuickItem* child : item->childItems()) {
        collectViews(child, countsFaded, views);
    }
}

QList<QQuickItem*> viewsUnder(QQuickItem* root, bool countsFaded = false) {
    QList<QQuickItem*> views;
    if (root) {
        collectViews(root, countsFaded, views);
    }
    return views;
}

bool canScroll(const QQuickItem* view) {
    // A pixel of slack keeps rounding from counting: content 400.6 high in a view of 400 does not
    // scroll.
    return view->property("contentHeight").toReal() > view->height() + 1 ||
           view->property("contentWidth").toReal() > view->width() + 1;
}

quint64 s_wheelTime = 0;

} // namespace

QRectF shownRect(const QQuickItem* item) {
    // Starts from the whole item and cuts it down by each clipping ancestor, then by the window.
    // An item from 0 to 300 under a clip from 100 to 500 shows 100 to 300; the result is empty
    // when nothing is left.
    QRectF shown = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip()) {
            shown = shown.intersected(parent->mapRectToScene(parent->boundingRect()));
        }
    }
    if (item->window()) {
        shown = shown.intersected(QRectF(QPointF(0, 0), item->window()->size()));
    }
    return shown;
}

QList<QQuickItem*> scrollableViews(QQuickItem* root) {
    QList<QQuickItem*> views = viewsUnder(root);
    views.removeIf([](const QQuickItem* view) { return !canScroll(view); });
    return views;
}

void turnWheel(QQuickWindow* window, QPointF point, QPoint angle, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(point, window->mapToGlobal(point), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // Stamps run 400, 800, 1200 and so on, so turns look 400 ms apart however fast they are sent.
    event.setTimestamp(++s_wheelTime * 400);
    QCoreApplication::sendEvent(window, &event);
}

void waitUntilStill(QQuickItem* view) {
    // A timeout only warns, and the caller goes on.
    if (!QTest::qWaitFor([view] { return !view->property("moving").toBool(); })) {
        qWarning("scrolling: a view still moves");
    }
}

void wheel(QQuickWindow* window, QQuickItem* view, int notches) {
    const QRectF shown = shownRect(view);
    if (shown.isEmpty()) {
        return;
    }
    // A view that scrolls both ways is turned up and down only.
    const bool sideways = view->property("contentHeight").toReal() <= view->height() + 1;
    const int step = notches < 0 ? 120 : -120;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        turnWheel(window, shown.center(), sideways ? QPoint(step, 0) : QPoint(0, step));
        waitUntilStill(view);
    }
}

void wheelDown(QQuickWindow* window, QQuickItem* root, int notches) {
    // Outer views first, each standing still before the next is looked for in sight.
    for (QQuickItem* view : scrollableViews(root)) {
        // The shown part is measured at each call, so a view that an outer one has carried out of
        // sight is skipped.
        wheel(window, view, notches);
    }
}

void reveal(QQuickItem* item) {
    for (QQuickItem* view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        if (!isView(view) || view->property("contentHeight").toReal() <= view->height()) {
            continue;
        }
        const auto* content = view->property("contentItem").value<QQuickItem*>();
        const QPointF top = item->mapToItem(content, QPointF(0, 0));
        const qreal y = view->property("contentY").toReal();
        // An item taller than the view always fails this test and is moved to show its top. With
        // the view 400 high at 0, an item 40 high at 900 ends at 940, so contentY becomes 892.
        if (top.y() < y || top.y() + item->height() > y + view->height()) {
            view->setProperty("contentY", top.y() - 8);
            QCoreApplication::processEvents();
        }
    }
}

QList<QPointF> positions(QQuickWindow* window) {
    QList<QPointF> result;
    for (const QQuickItem* view : viewsUnder(window->contentItem(), true)) {
        result << QPointF(view->property("contentX").toReal(), view->property("contentY").toReal());
    }
    return result;
}

QStringList beyondTheirContent(QQuickWindow* window) {
    QStringList views;
    for (const QQuickItem* view : viewsUnder(window->contentItem(), true)) {
        for (const bool vertical : {true, false}) {
            const qreal position = view->property(vertical ? "contentY" : "contentX").toReal();
            const qreal origin = view->property(vertical ? "originY" : "originX").toReal();
            const qreal extent = view->property(vertical ? "contentHeight" : "contentWidth").toReal();
            const qreal size = vertical ? view->height() : view->width();
            // Content 1000 long in a view of 400 with origin 0 may stand from 0 to 600; content
            // shorter than the view may stand only at its origin.
            if (position < origin - 0.5 || position > origin + std::max(0.0, extent - size) + 0.5) {
                views << QStringLiteral("%1 at %2 %3 of %4 in %5")
                             .arg(view->objectName(), vertical ? QStringLiteral("y") : QStringLiteral("x"))
                             .arg(position)
                             .arg(extent)
                             .arg(size);
            }
        }
    }
    return views;
}

bool restore(QQuickWindow* window, const QList<QPointF>& positions) {
    const QList<QQuickItem*> views = viewsUnder(window->contentItem(), true);
    // Views are matched by order alone, and a different count returns before anything is moved.
    if (views.size() != positions.size()) {
        return false;
    }
    for (qsizetype i = 0; i < views.size(); ++i) {
        views[i]->setProperty("contentX", positions[i].x());
        views[i]->setProperty("contentY", positions[i].y());
    }
    return true;
}

} // namespace qb::test::scrolling
