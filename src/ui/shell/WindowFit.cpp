/*
 * Computes a window's geometry from rectangles alone, touching no window. The size is settled
 * first, because the kept place can be matched to a screen only as a full framed rectangle. The
 * chosen screen less the frame then bounds size, minimum and position.
 */
#include "ui/shell/WindowFit.h"

#include <algorithm>

namespace qb::windowfit {

namespace {

qint64 area(const QRect& rect) {
    // Rectangles that do not meet intersect to an empty one, which counts as 0; the product is
    // widened before multiplying so it cannot overflow int.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The screen holding most of the kept window, if any of it is on one.
std::optional<QRect> screenOfKeptPlace(const QRect& framed, const QList<QRect>& screens) {
    const auto most = std::max_element(screens.begin(), screens.end(), [&](const QRect& a, const QRect& b) {
        return area(a.intersected(framed)) < area(b.intersected(framed));
    });
    if (most == screens.end() || area(most->intersected(framed)) == 0) {
        return std::nullopt;
    }
    return *most;
}

// Within [low, high]; where the range is empty, its start.
int within(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

} // namespace

Fitted fit(const Wanted& wanted, const QList<QRect>& screens, const QMargins& frame) {
    const QSize asked = wanted.keptSize.value_or(wanted.usualSize).expandedTo(wanted.minimumSize);
    if (screens.isEmpty()) {
        return {QRect(wanted.keptPosition.value_or(QPoint()), asked), wanted.minimumSize};
    }
    std::optional<QPoint> position = wanted.keptPosition;
    QRect screen = screens.first();
    if (position) {
        const auto kept = screenOfKeptPlace(QRect(*position, asked).marginsAdded(frame), screens);
        if (kept) {
            screen = *kept;
        } else {
            position.reset();
        }
    }
    // Where the area inside the frame may lie.
    const QRect room = screen.marginsRemoved(frame);
    // A frame larger than the screen would leave no room, so at least one pixel each way remains.
    const QSize roomSize = room.size().expandedTo(QSize(1, 1));
    const QSize minimum = wanted.minimumSize.boundedTo(roomSize);
    const QSize size = asked.boundedTo(roomSize);
    // With room from x 4, 1912 wide, a 1000 wide window kept at x 1500 moves to 4 + 1912 - 1000 =
    // 916.
    const QPoint topLeft =
        position ? QPoint(within(position->x(), room.left(), room.left() + room.width() - size.width()),
                          within(position->y(), room.top(), room.top() + room.height() - size.height()))
                 : QPoint(room.left() + (room.width() - size.width()) / 2,
                          room.top() + (room.height() - size.height()) / 2);
    return {QRect(topLeft, size), minimum};
}

} // namespace qb::windowfit
