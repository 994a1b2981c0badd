/*
 * Walks up from an item through the flickables that hold it and sets each one's contentX and
 * contentY so that the item comes into view. The geometry is measured in the flickable's content
 * item, and scrolledPosition() works out one axis at a time. The walk goes from the inside out, so
 * an outer flickable measures the item where the inner one has already put it.
 */
#include "ui/controls/FocusReveal.h"

#include <QQuickItem>
#include <algorithm>

namespace qb {

namespace {
// A dynamic property on the flickable itself; where it was never set it reads as 0, meaning no
// inset.
constexpr auto kEndInsetProperty = "qbRevealEndInset";
} // namespace

// With a view of 100 at position 0, a control at 90 of size 20 needs 90 + 20 + 6 = 116 in sight,
// so the position becomes 16.
double FocusReveal::scrolledPosition(double position, double viewSize, double start, double size,
                                     double contentStart, double contentSize, double endInset) {
    double wanted = position;
    if (start + size + kMargin + endInset > position + viewSize) {
        wanted = start + size + kMargin + endInset - viewSize;
    }
    // Where the control is larger than the view, its start wins.
    if (start - kMargin < wanted) {
        wanted = start - kMargin;
    }
    // What is already in sight returns before the clamp, so a position outside the content's
    // bounds is not pulled back here.
    if (wanted == position) {
        return position;
    }
    const double last = std::max(contentStart, contentStart + contentSize - viewSize);
    return std::clamp(wanted, contentStart, last);
}

void FocusReveal::reveal(QQuickItem* item) {
    revealAlongside(item, nullptr);
}

void FocusReveal::revealAlongside(QQuickItem* item, QQuickItem* alongside) {
    if (!item) {
        return;
    }
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable")) {
            continue;
        }
        auto* content = ancestor->property("contentItem").value<QQuickItem*>();
        if (!content || !content->isAncestorOf(item)) {
            continue;
        }
        QRectF rect = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        if (alongside && alongside != item && content->isAncestorOf(alongside)) {
            const QRectF both = rect.united(
                alongside->mapRectToItem(content, QRectF(0, 0, alongside->width(), alongside->height())));
            // The two are shown together only if their union and a margin on both sides fit;
            // otherwise `item` alone counts.
            if (both.width() + 2 * kMargin <= ancestor->width() &&
                both.height() + 2 * kMargin <= ancestor->height()) {
                rect = both;
            }
        }
        const auto follow = [&](const char* positionName, double viewSize, double start, double size,
                                const char* originName, const char* contentSizeName, double endInset = 0) {
            const double position = ancestor->property(positionName).toDouble();
            const double scrolled =
                scrolledPosition(position, viewSize, start, size, ancestor->property(originName).toDouble(),
                                 ancestor->property(contentSizeName).toDouble(), endInset);
            if (scrolled != position) {
                ancestor->setProperty(positionName, scrolled);
            }
        };
        follow("contentX", ancestor->width(), rect.x(), rect.width(), "originX", "contentWidth");
        follow("contentY", ancestor->height(), rect.y(), rect.height(), "originY", "contentHeight",
               ancestor->property(kEndInsetProperty).toDouble());
    }
}

void FocusReveal::keepClearAtEnd(QQuickItem* flickable, double inset) {
    if (flickable) {
        flickable->setProperty(kEndInsetProperty, inset);
    }
}

} // namespace qb
