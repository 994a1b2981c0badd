#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace qb::windowfit {

// What the window asks for before it meets the screens.
struct Wanted {
    // The size of a first start, and the smallest the content is laid out in.
    QSize usualSize;
    QSize minimumSize;
    // As the person left it; the place is that of the area inside the frame.
    std::optional<QSize> keptSize;
    std::optional<QPoint> keptPosition;
};

struct Fitted {
    // The area inside the frame.
    QRect geometry;
    QSize minimumSize;

    friend bool operator==(const Fitted&, const Fitted&) = default;
};

// Where the window goes so that it and its frame lie wholly inside one screen's available area (the
// desktop's panels left free): the kept or usual size where it fits, else as large as fits; the kept
// place, moved just inside, or the middle of the screen when nothing is kept or the kept place is on
// no screen any more. A minimum larger than the screen gives way. `screens` lists the available areas,
// the one the window opens on without a kept place first; `frame` is the window manager's frame.
Fitted fit(const Wanted& wanted, const QList<QRect>& screens, const QMargins& frame);

} // namespace qb::windowfit
