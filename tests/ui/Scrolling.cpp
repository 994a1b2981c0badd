#include "Scrolling.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

namespace qb::test::scrolling {
namespace {

bool isView(const QQuickItem* item) {
    return item->inherits("QQuickFlickable");
}

bool isShown(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

void collectViews(QQuickItem* item, QList<QQuickItem*>& views) {
    if (isView(item) && isShown(item)) {
        views << item;
    }
    for (QQuickItem* child : item->childItems()) {
        collectViews(child, views);
    }
}

QList<QQuickItem*> viewsUnder(QQuickItem* root) {
    QList<QQuickItem*> views;
    if (root) {
        collectViews(root, views);
    }
    return views;
}

bool canScroll(const QQuickItem* view) {
    return view->property("contentHeight").toReal() > view->height() + 1 ||
           view->property("contentWidth").toReal() > view->width() + 1;
}

} // namespace

QList<QQuickItem*> scrollableViews(QQuickItem* root) {
    QList<QQuickItem*> views = viewsUnder(root);
    views.removeIf([](const QQuickItem* view) { return !canScroll(view); });
    return views;
}

void wheelDown(QQuickWindow* window, QQuickItem* root, int notches) {
    const QList<QQuickItem*> views = scrollableViews(root);
    for (QQuickItem* view : views) {
        const QRectF shown =
            view->mapRectToScene(view->boundingRect()).intersected(QRectF(QPointF(0, 0), window->size()));
        if (shown.isEmpty()) {
            continue;
        }
        const QPointF point = shown.center();
        const bool sideways = view->property("contentHeight").toReal() <= view->height() + 1;
        for (int notch = 0; notch < notches; ++notch) {
            QWheelEvent wheel(point, window->mapToGlobal(point), QPoint(),
                              sideways ? QPoint(-120, 0) : QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(window, &wheel);
            QTest::qWait(20);
        }
    }
    const bool still = QTest::qWaitFor([&] {
        return std::none_of(views.begin(), views.end(),
                            [](const QQuickItem* view) { return view->property("moving").toBool(); });
    });
    if (!still) {
        qWarning("scrolling: the views still move");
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
        if (top.y() < y || top.y() + item->height() > y + view->height()) {
            view->setProperty("contentY", top.y() - 8);
            QCoreApplication::processEvents();
        }
        return;
    }
}

QList<QPointF> positions(QQuickWindow* window) {
    QList<QPointF> result;
    for (const QQuickItem* view : viewsUnder(window->contentItem())) {
        result << QPointF(view->property("contentX").toReal(), view->property("contentY").toReal());
    }
    return result;
}

QStringList beyondTheirContent(QQuickWindow* window) {
    QStringList views;
    for (const QQuickItem* view : viewsUnder(window->contentItem())) {
        for (const bool vertical : {true, false}) {
            const qreal position = view->property(vertical ? "contentY" : "contentX").toReal();
            const qreal origin = view->property(vertical ? "originY" : "originX").toReal();
            const qreal extent = view->property(vertical ? "contentHeight" : "contentWidth").toReal();
            const qreal size = vertical ? view->height() : view->width();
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
    const QList<QQuickItem*> views = viewsUnder(window->contentItem());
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
